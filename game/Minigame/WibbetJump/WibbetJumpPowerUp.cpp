/*
 * Circles a power-up round the spot where it was placed and gives its effect to a player that
 * touches it during a run. SetType has to come after the piece is positioned, since it takes the
 * current position as the centre.
 */
#include "game/Minigame/WibbetJump/WibbetJumpPowerUp.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"

namespace game {

void WibbetJumpPowerUp::Awake() {
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void WibbetJumpPowerUp::SetType(const std::string& s) {
    type = s;
    _centre = glm::vec2(GetTransform().GetPosition());
    // From angle 0 the first step lands about Radius to the right of the centre: a piece placed at
    // x = 1 goes to about 1.5.
    _angle = 0.0f;
    if (spriteRenderer != nullptr) {
        spriteRenderer->sprite = type == "shield" ? spriteVariationShield : spriteVariationJetpack;
    }
}

void WibbetJumpPowerUp::Update() {
    // A taken piece rests at this height. Without the check, the circle would carry it straight
    // back to its old centre.
    if (GetTransform().GetPosition().y == WibbetJumpGameController::OutOfPlay.y) {
        return;
    }
    _angle += RotateSpeed * App().GetTime().DeltaTime();
    glm::vec3 position = GetTransform().GetPosition();
    position.x = _centre.x + Radius * std::cos(_angle);
    position.y = _centre.y + Radius * std::sin(_angle);
    GetTransform().SetPosition(position);
}

void WibbetJumpPowerUp::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* player = other.GetGameObject().GetComponent<WibbetJumpPlayer>();
    if (player == nullptr || !player->GetIsInGame()) {
        return;
    }
    // Any type but "shield" gives the jetpack, matching the sprite chosen in SetType.
    type == "shield" ? player->StartShield() : player->StartJetpack();
    if (auto* sounds = player->GetGameObject().GetComponent<WibbetJumpSounds>()) {
        sounds->PowerUp();
    }
    GetTransform().SetPosition(WibbetJumpGameController::OutOfPlay);
}

} // namespace game
