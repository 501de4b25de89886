/*
 * Moves an enemy along one of two paths and handles its touch with the player. Awake finds the
 * components and draws the slide's limits; SetType then fixes the path, sprite and collider
 * offset. Update moves the enemy only while canMove is set, which the game controller turns on at
 * placing and off at recycling.
 */
#include "game/Minigame/WibbetJump/WibbetJumpEnemy.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpRules.h"

namespace game {
namespace {

constexpr glm::vec2 CircleColliderOffset{0.7f, 0.1f};

} // namespace

void WibbetJumpEnemy::Awake() {
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    circleCollider2D = GetGameObject().GetComponent<engine::CircleCollider2D>();
    engine::Random& random = App().GetRandom();
    min = random.Range(-2.0f, -1.0f);
    max = random.Range(1.0f, 2.0f);
}

// A new type starts from where the enemy now stands.
void WibbetJumpEnemy::SetType(int type) {
    isCircle = type == 1;
    _centre = glm::vec2(GetTransform().GetPosition());
    _angle = 0.0f;
    if (spriteRenderer != nullptr && spriteVariations.size() > static_cast<std::size_t>(type)) {
        spriteRenderer->sprite = spriteVariations[static_cast<std::size_t>(type)];
    }
    if (circleCollider2D != nullptr) {
        circleCollider2D->SetOffset(isCircle ? CircleColliderOffset : glm::vec2(0.0f));
    }
}

void WibbetJumpEnemy::Update() {
    if (!canMove) {
        return;
    }
    glm::vec3 position = GetTransform().GetPosition();
    if (isCircle) {
        _angle += RotateSpeed * App().GetTime().DeltaTime();
        // At angle 0 the enemy stands Radius to the right of its centre: a centre at (0, 5) starts
        // it near (1, 5).
        position.x = _centre.x + Radius * std::cos(_angle);
        position.y = _centre.y + Radius * std::sin(_angle);
    } else {
        const float time = static_cast<float>(App().GetTime().TotalTime());
        // Driven by total time, so the x given at placing is replaced on the first move; y stays.
        position.x = min + WibbetJumpRules::PingPong(slideRate * time, max - min);
    }
    GetTransform().SetPosition(position);
}

void WibbetJumpEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* player = other.GetGameObject().GetComponent<WibbetJumpPlayer>();
    if (player == nullptr || !player->GetIsInGame()) {
        return;
    }
    if (player->TakeDamage()) {
        // Without the stop, the next Update would overwrite the position set here.
        canMove = false;
        GetTransform().SetPosition(WibbetJumpGameController::OutOfPlay);
    }
}

} // namespace game
