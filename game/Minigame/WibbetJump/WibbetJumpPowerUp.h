#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener2D.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A jetpack or a shield circling where it was placed; the player takes it by touching it.
class WibbetJumpPowerUp final : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr float RotateSpeed = 0.5f; // radians per second
    static constexpr float Radius = 0.5f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // "jetpack" or "shield"; it circles from where it now stands.
    void SetType(const std::string& s);

    std::string spriteVariationJetpack;
    std::string spriteVariationShield;

private:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::string type = "jetpack";
    glm::vec2 _centre{0.0f};
    float _angle = 0.0f;
};

} // namespace game
