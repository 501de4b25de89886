/*
 * Moves a target along one of three paths while keeping it turned like the camera. SetPatrolType
 * fixes the path's bounds from the current local position, and Update then works out each new
 * position from accumulated time or angle.
 */
#include "game/ARPomble/ARPombleTarget.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

// Place the target first, as the bounds are taken from where it stands: at x = 2, horizontal runs
// from -2 to 6.
void ARPombleTarget::SetPatrolType(const std::string& type) {
    patrolType = type;
    const glm::vec3 at = GetTransform().GetLocalPosition();
    if (type == "horizontal") {
        minX = at.x - 4.0f;
        maxX = at.x + 4.0f;
    } else if (type == "vertical") {
        minY = at.y + 1.0f;
        maxY = at.y + 3.0f;
    } else if (type == "circular") {
        centre = {at.x, at.y};
    }
}

void ARPombleTarget::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    seconds += deltaTime;
    FaceTheCamera();
    Patrol();
}

// Turned as the view is, the target's picture lies square to it.
void ARPombleTarget::FaceTheCamera() const {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
    }
}

void ARPombleTarget::Patrol() {
    engine::Transform& transform = GetTransform();
    glm::vec3 at = transform.GetLocalPosition();
    if (patrolType == "horizontal") {
        at.x = minX + PingPong(seconds, maxX - minX);
    } else if (patrolType == "vertical") {
        at.y = minY + PingPong(seconds, maxY - minY);
    } else if (patrolType == "circular") {
        angle += rotateSpeed * App().GetTime().DeltaTime();
        at.x = centre.x + radius * std::sin(angle);
        at.y = centre.y + radius * std::cos(angle);
    } else {
        // An unknown or unset type leaves the target where it is.
        return;
    }
    transform.SetLocalPosition(at);
}

float ARPombleTarget::PingPong(float t, float length) {
    // A zero length would make fmod return NaN.
    if (length <= 0.0f) {
        return 0.0f;
    }
    // With length 8, t = 3 gives 8 - |3 - 8| = 3 and t = 10 gives 8 - |10 - 8| = 6, on the way
    // back.
    return length - std::abs(std::fmod(t, 2.0f * length) - length);
}

} // namespace game
