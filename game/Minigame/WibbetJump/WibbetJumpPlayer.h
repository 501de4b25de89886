#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Rigidbody2D;
} // namespace engine

namespace game {

class WibbetJumpGameController;
class WibbetJumpSounds;

// The jumper: falls, bounces off platforms, is steered by the two buttons, wraps round the
// screen's sides and flies or is shielded for a while after taking a power-up.
class WibbetJumpPlayer final : public engine::Component {
public:
    static constexpr const char* Tag = "Player";
    static constexpr float movementSpeed = 20.0f;
    static constexpr float jetpackSpeed = 10.0f;
    static constexpr float maxSteerSpeed = 10.0f;
    static constexpr float runGravityScale = 1.5f;
    static constexpr float jetpackSeconds = 10.0f;
    static constexpr float shieldSeconds = 20.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnLeftButtonPressed();
    void OnLeftButtonReleased() { moveLeft = false; }
    void OnRightButtonPressed();
    void OnRightButtonReleased() { moveRight = false; }
    bool GetIsInGame() const;
    // Sent up at that speed off a platform, with a puff and a sound.
    void Bounce(float speed);
    // Whether the shield took the hit; without one the run ends.
    bool TakeDamage();
    void OnStartGame();
    void OnEndGame();
    void StartJetpack();
    void StartShield();

    bool IsJetpacking() const { return isJetpacking; }
    bool IsShielding() const { return isShielding; }
    engine::Rigidbody2D* GetRigidBody() const;

    engine::Handle<engine::GameObject> jetpackSprite;
    engine::Handle<engine::GameObject> shieldSprite;
    engine::Handle<engine::GameObject> bounceEffect;

private:
    void WrapAroundTheView();
    void Steer();
    void StopJetpack();
    void StopShield();

    engine::Handle<engine::Rigidbody2D> rigidBody;
    engine::Handle<WibbetJumpSounds> sounds;
    engine::Handle<WibbetJumpGameController> gc;
    glm::vec3 startPos{0.0f};
    bool moveRight = false;
    bool moveLeft = false;
    bool isJetpacking = false;
    bool isShielding = false;
    float jetpackPowerUpTimer = 0.0f;
    float shieldPowerUpTimer = 0.0f;
};

} // namespace game
