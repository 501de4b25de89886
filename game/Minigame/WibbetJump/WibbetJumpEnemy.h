#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener2D.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
} // namespace engine

namespace game {

// A foe in the way up: type 0 slides from side to side, type 1 circles where it was placed.
// Touching it ends the run unless the shield is on, which throws it out of play.
class WibbetJumpEnemy final : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr float RotateSpeed = 1.5f; // radians per second
    static constexpr float Radius = 1.0f;
    static constexpr float slideRate = 2.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetType(int type);
    void SetCanMove(bool b) { canMove = b; }

    std::vector<std::string> spriteVariations;

private:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::CircleCollider2D> circleCollider2D;
    float min = 0.0f;
    float max = 0.0f;
    glm::vec2 _centre{0.0f};
    float _angle = 0.0f;
    bool canMove = false;
    bool isCircle = false;
};

} // namespace game
