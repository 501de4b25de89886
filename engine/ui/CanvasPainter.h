#pragma once

#include "engine/ui/UiPainter.h"

namespace engine {

class Renderer;

// Draws every enabled canvas over the world.
class CanvasPainter {
public:
    void Paint(Renderer& renderer);

private:
    UiPainter _painter;
};

} // namespace engine
