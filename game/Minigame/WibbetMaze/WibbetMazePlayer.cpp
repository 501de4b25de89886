/*
 * Steers a rigid body toward one stored point: MoveTowards just replaces the point, and the next
 * physics step turns it into a velocity and a heading.
 */
#include "game/Minigame/WibbetMaze/WibbetMazePlayer.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void WibbetMazePlayer::Start() {
    rigidBody = GetGameObject().GetComponent<engine::Rigidbody>();
    // Overwrites the origin the field starts with, which the walker would otherwise set off for.
    target = GetTransform().GetPosition();
}

void WibbetMazePlayer::MoveTowards(const glm::vec3& targetPoint) {
    target = targetPoint;
}

void WibbetMazePlayer::FixedUpdate() {
    engine::Rigidbody* body = rigidBody.Get();
    if (body == nullptr) {
        return;
    }
    const glm::vec3 toTarget = target - GetTransform().GetPosition();
    const float distance = glm::length(toTarget);
    // Dividing by the distance gives a unit direction, so the pace does not depend on how far the
    // target is; the threshold also keeps a zero distance out of the division.
    body->SetVelocity(distance > ArrivedWithin ? toTarget / distance * speed : glm::vec3(0.0f));
    FaceTarget();
}

// Turns about the world's up only: the walker never tips toward a target above or below it.
void WibbetMazePlayer::FaceTarget() {
    const glm::vec3 at = GetTransform().GetPosition();
    const glm::vec3 flat{target.x - at.x, 0.0f, target.z - at.z};
    if (glm::length(flat) <= ArrivedWithin) {
        return;
    }
    // The angle runs from +Z toward +X: a target straight along +X gives a quarter turn, one along
    // +Z gives zero.
    const float yaw = std::atan2(flat.x, flat.z);
    rigidBody->MoveRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

} // namespace game
