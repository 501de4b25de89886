/*
 * Turns two-finger pinches into scale changes on the target. Update follows the gesture frame by
 * frame: BeganOnTarget's raycast decides whether a pinch may count, canZoom remembers that between
 * frames, and Zoom applies the change in finger distance.
 */
#include "game/Characters/PinchZoom.h"

#include <glm/geometric.hpp>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"

namespace game {

void PinchZoom::Update() {
    const engine::Input& input = App().GetInput();
    const int touches = input.GetTouchCount();
    // Three or more touches match no branch, so canZoom keeps its value while the scale stands
    // still.
    if (touches == 0) {
        canZoom = false;
    } else if (touches == 1) {
        canZoom = BeganOnTarget(input.GetTouch(0));
    } else if (touches == 2) {
        const engine::Touch& first = input.GetTouch(0);
        const engine::Touch& second = input.GetTouch(1);
        // With two fingers down canZoom is set but not cleared, because a touch reports Began just
        // at its start and the pinch must outlive that frame.
        if (BeganOnTarget(first) || BeganOnTarget(second)) {
            canZoom = true;
        }
        if (targetObject != nullptr && canZoom) {
            Zoom(first, second);
        }
    }
}

bool PinchZoom::BeganOnTarget(const engine::Touch& touch) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (touch.phase != engine::TouchPhase::Began || targetObject == nullptr || camera == nullptr) {
        return false;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::PhysicsWorld3D::For(App()).Raycast(camera->ScreenPointToRay(touch.position));
    // Names are compared, not objects, so the object that was hit must bear the target's name.
    return hit && hit->GetGameObject().GetName() == targetObject->GetName();
}

// Spreading the fingers enlarges the target; the limits hold all three axes alike.
void PinchZoom::Zoom(const engine::Touch& first, const engine::Touch& second) {
    const float now = glm::distance(first.position, second.position);
    const float before =
        glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    engine::Transform& target = targetObject->GetTransform();
    // Fingers moving 40 units apart in a 0.02 s frame at zoomSpeed 0.5 add 0.4 to each axis.
    glm::vec3 scale =
        target.GetLocalScale() - glm::vec3((before - now) * zoomSpeed * App().GetTime().DeltaTime());
    if (scale.x > maxScale) {
        scale = glm::vec3(maxScale);
    }
    if (scale.x < minScale) {
        scale = glm::vec3(minScale);
    }
    target.SetLocalScale(scale);
}

} // namespace game
