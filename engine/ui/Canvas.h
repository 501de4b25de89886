#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Camera;

// The root of a UI tree, drawn over the world on the logical screen (1080x1920). Canvases draw
// in order of their sorting order; inside one canvas later siblings draw on top.
class Canvas final : public Component {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    int sortingOrder = 0;
    // The camera the canvas belongs to; it is still drawn over the whole screen.
    Handle<Camera> worldCamera;

    // Enabled canvases, bottom first.
    static std::vector<Canvas*> InDrawOrder();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
