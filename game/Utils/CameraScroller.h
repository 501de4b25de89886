#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

// Pans a camera with one finger or the mouse and zooms it with two fingers or the wheel, within
// fixed bounds.
class CameraScroller final : public engine::Component {
public:
    static constexpr float PanSpeed = 10.0f;
    static constexpr float ZoomSpeedTouch = 0.1f;
    static constexpr float ZoomSpeedMouse = 0.5f;
    static constexpr glm::vec2 BoundsX{-12.0f, 12.0f};
    static constexpr glm::vec2 BoundsZ{5.0f, 5.0f};
    static constexpr glm::vec2 ZoomBounds{40.0f, 70.0f};

    void Awake() override;
    void Update() override;

private:
    void HandleTouch();
    void HandleMouse();
    void PanCamera(glm::vec2 newPanPosition);
    void ZoomCamera(float offset, float speed);

    engine::Handle<engine::Camera> cam;
    glm::vec2 lastPanPosition{0.0f};
    int panFingerId = -1;
    bool wasZoomingLastFrame = false;
    std::array<glm::vec2, 2> lastZoomPositions{};
};

} // namespace game
