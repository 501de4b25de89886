#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener2D.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A platform the player bounces off when it lands on it: higher off a bouncy one; a moving one
// slides from side to side; a cloud breaks after one bounce.
class WibbetJumpPlatform final : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr float jumpSpeed = 10.0f;
    static constexpr float bouncyJumpSpeed = 20.0f;
    static constexpr float slideRate = 2.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetType(const std::string& type);

    std::vector<std::string> spriteVariations;
    std::string spriteVariationBouncy;
    std::string spriteVariationMoving;
    std::string spriteVariationCloud;

private:
    void SetLook(const std::string& sprite);

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    bool isBouncy = false;
    bool isMoving = false;
    bool isCloud = false;
    float min = 0.0f;
    float max = 0.0f;
};

} // namespace game
