#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Picture;

// A picture made at run time (a screenshot, a camera frame) over the element's rectangle,
// optionally kept at its aspect ratio inside it.
class RawImage final : public Graphic {
public:
    std::shared_ptr<const Picture> texture;
    bool preserveAspect = true;

    void Paint(UiPainter& painter, const glm::mat4& toScreen) override;
};

} // namespace engine
