/*
 * Lets a single touch drag this object across the screen. The start of a touch casts a ray and
 * stores the transform it hits, later phases move that transform, and the end forgets it. Because
 * the phases share touchedObject, a touch that began elsewhere moves nothing.
 */
#include "game/Characters/TouchAndDrag.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"

namespace game {

void TouchAndDrag::Update() {
    // A touch that begins in the skipped frame is never picked up, since its Began phase is not
    // looked at again.
    if (skipFrame) {
        skipFrame = false;
        return;
    }
    const engine::Input& input = App().GetInput();
    if (input.GetTouchCount() != 1) {
        return;
    }
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        PickUp(touch);
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        touchedObject = nullptr;
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        Carry(touch);
        break;
    }
}

void TouchAndDrag::PickUp(const engine::Touch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || App().GetInput().IsPointerTakenByUi()) {
        return;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::PhysicsWorld3D::For(App()).Raycast(camera->ScreenPointToRay(touch.position));
    if (hit && hit->GetGameObject().GetName() == GetGameObject().GetName()) {
        touchedObject = &hit->GetTransform();
    }
}

void TouchAndDrag::Carry(const engine::Touch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (touchedObject == nullptr || camera == nullptr) {
        return;
    }
    // The offset between finger and object is not kept, so the object's origin goes to the
    // finger's x and y: from (0, 0, 3) with the finger at (1, 2, -4) it moves to (1, 2, 3).
    const glm::vec3 underFinger = camera->ScreenToWorldPoint({touch.position, FingerDepth});
    const glm::vec3 current = touchedObject->GetPosition();
    touchedObject->SetPosition({underFinger.x, underFinger.y, current.z});
}

} // namespace game
