/*
 * Turns a landing into a bounce and slides the moving platforms. SetType gives the piece its kind
 * and its sprite, and Update and the trigger callback then act on the flags it set. The bounce
 * itself is the player's work: the platform only chooses the speed.
 */
#include "game/Minigame/WibbetJump/WibbetJumpPlatform.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpRules.h"

namespace game {

// The slide's ends are drawn once, when the platform is first used.
void WibbetJumpPlatform::Awake() {
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    engine::Random& random = App().GetRandom();
    min = random.Range(-2.0f, -1.0f);
    max = random.Range(1.0f, 2.0f);
}

void WibbetJumpPlatform::Update() {
    if (!isMoving) {
        return;
    }
    glm::vec3 position = GetTransform().GetPosition();
    const float time = static_cast<float>(App().GetTime().TotalTime());
    // The place comes from the total time, not from steps added up, so it can't drift past the
    // ends. With min -1.5 and max 1.5, at 2 seconds PingPong(4, 3) gives 2 and x is 0.5.
    position.x = min + WibbetJumpRules::PingPong(slideRate * time, max - min);
    GetTransform().SetPosition(position);
}

// Only a player on its way down (or at rest) bounces; rising through does nothing.
void WibbetJumpPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* player = other.GetGameObject().GetComponent<WibbetJumpPlayer>();
    if (player == nullptr || !player->GetIsInGame() || player->GetRigidBody() == nullptr) {
        return;
    }
    if (player->GetRigidBody()->GetVelocity().y > 0.0f) {
        return;
    }
    player->Bounce(isBouncy ? bouncyJumpSpeed : jumpSpeed);
    if (isCloud) {
        GetGameObject().SetActive(false);
    }
}

void WibbetJumpPlatform::SetType(const std::string& type) {
    // A piece may have had another kind before; an old flag left set would let a plain platform
    // slide or break.
    isBouncy = false;
    isMoving = false;
    isCloud = false;
    if (type == "bouncy") {
        isBouncy = true;
        SetLook(spriteVariationBouncy);
    } else if (type == "moving") {
        isMoving = true;
        SetLook(spriteVariationMoving);
    } else if (type == "cloud") {
        isCloud = true;
        SetLook(spriteVariationCloud);
    } else if (!spriteVariations.empty()) {
        // Any other name, "normal" included, draws one of the plain looks. The draw is used as an
        // index, so an empty list is ruled out first.
        const int look = App().GetRandom().Range(0, static_cast<int>(spriteVariations.size()));
        SetLook(spriteVariations[static_cast<std::size_t>(look)]);
    }
}

void WibbetJumpPlatform::SetLook(const std::string& sprite) {
    if (spriteRenderer != nullptr) {
        spriteRenderer->sprite = sprite;
    }
}

} // namespace game
