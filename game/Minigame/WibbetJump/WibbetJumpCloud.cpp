/*
 * Start gives the cloud a random sprite and notes the camera's height; Update compares that height
 * with the current one and lifts the cloud in frames where it changed.
 */
#include "game/Minigame/WibbetJump/WibbetJumpCloud.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void WibbetJumpCloud::Start() {
    auto* renderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    if (renderer != nullptr && !spriteVariations.empty()) {
        const int look = App().GetRandom().Range(0, static_cast<int>(spriteVariations.size()));
        renderer->sprite = spriteVariations[static_cast<std::size_t>(look)];
    }
    if (camera != nullptr) {
        lastCamPos = camera->GetTransform().GetPosition().y;
    }
}

void WibbetJumpCloud::Update() {
    if (camera == nullptr) {
        return;
    }
    const float cameraY = camera->GetTransform().GetPosition().y;
    // A camera moving down counts too, and the step depends on frame time alone: 0.1 s adds 0.2
    // units.
    if (cameraY != lastCamPos) {
        glm::vec3 position = GetTransform().GetPosition();
        position.y += driftSpeed * App().GetTime().DeltaTime();
        GetTransform().SetPosition(position);
    }
    lastCamPos = cameraY;
}

} // namespace game
