/*
 * Lifts its own object to the player's height in LateUpdate whenever the player is higher, leaving
 * x and z as they were.
 */
#include "game/Minigame/WibbetJump/WibbetJumpCameraFollow.h"

#include "engine/core/GameObject.h"

namespace game {

void WibbetJumpCameraFollow::LateUpdate() {
    if (player == nullptr) {
        return;
    }
    const float playerY = player->GetTransform().GetPosition().y;
    glm::vec3 position = GetTransform().GetPosition();
    if (playerY > position.y) {
        position.y = playerY;
        GetTransform().SetPosition(position);
    }
}

} // namespace game
