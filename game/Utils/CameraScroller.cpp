/*
 * Turns each frame's touch or pointer input into a pan or a zoom of the camera on the same object.
 * Update picks one handler, and both handlers work through PanCamera and ZoomCamera, which apply
 * the limits and do nothing without a camera. Panning is relative to lastPanPosition, so a press
 * or a new touch records it before any movement is applied.
 */
#include "game/Utils/CameraScroller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void CameraScroller::Awake() {
    cam = GetGameObject().GetComponent<engine::Camera>();
}

void CameraScroller::Update() {
    if (App().GetInput().GetTouchCount() > 0 && !App().GetInput().IsPointerHeld()) {
        HandleTouch();
    } else {
        HandleMouse();
    }
}

void CameraScroller::HandleTouch() {
    const engine::Input& input = App().GetInput();
    if (input.GetTouchCount() == 2) {
        const std::array<glm::vec2, 2> positions{input.GetTouch(0).position, input.GetTouch(1).position};
        // The first frame of a pinch only records the fingers, as there is no earlier gap to
        // compare with. After that, a gap growing from 200 to 250 gives 50 * 0.1, a field of view
        // 5 narrower.
        if (wasZoomingLastFrame) {
            const float now = glm::distance(positions[0], positions[1]);
            const float before = glm::distance(lastZoomPositions[0], lastZoomPositions[1]);
            ZoomCamera(now - before, ZoomSpeedTouch);
        }
        lastZoomPositions = positions;
        wasZoomingLastFrame = true;
        return;
    }
    // Clearing the flag makes the next pinch start from a fresh pair of positions.
    wasZoomingLastFrame = false;
    if (input.GetTouchCount() != 1) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        lastPanPosition = touch.position;
        panFingerId = touch.fingerId;
    } else if (touch.fingerId == panFingerId && touch.phase == engine::TouchPhase::Moved) {
        PanCamera(touch.position);
    }
}

void CameraScroller::HandleMouse() {
    const engine::Input& input = App().GetInput();
    if (input.WasPointerPressed()) {
        lastPanPosition = input.GetPointerPosition();
    } else if (input.IsPointerHeld()) {
        PanCamera(input.GetPointerPosition());
    }
    ZoomCamera(input.GetScrollDelta(), ZoomSpeedMouse);
}

void CameraScroller::PanCamera(glm::vec2 newPanPosition) {
    if (cam == nullptr) {
        return;
    }
    // Dragging right by 100 on a screen 1000 wide makes offset.x -0.1, which asks for 1 unit along
    // the camera's own x axis.
    const glm::vec2 offset =
        (lastPanPosition - newPanPosition) /
        glm::vec2(static_cast<float>(engine::Screen::Width), static_cast<float>(engine::Screen::Height));
    engine::Transform& transform = cam->GetTransform();
    glm::vec3 position = transform.GetPosition() +
                         transform.TransformDirection({-offset.x * PanSpeed, 0.0f, offset.y * PanSpeed});
    position.x = std::clamp(position.x, BoundsX[0], BoundsX[1]);
    // Both Z bounds are 5, so z is 5 after every pan.
    position.z = std::clamp(position.z, BoundsZ[0], BoundsZ[1]);
    transform.SetPosition(position);
    lastPanPosition = newPanPosition;
}

void CameraScroller::ZoomCamera(float offset, float speed) {
    if (offset == 0.0f || cam == nullptr) {
        return;
    }
    cam->fieldOfView = std::clamp(cam->fieldOfView - offset * speed, ZoomBounds[0], ZoomBounds[1]);
}

} // namespace game
