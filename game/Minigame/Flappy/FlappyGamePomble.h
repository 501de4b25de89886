#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace engine

namespace game {

class FlappyGameController;

// The flying pet: it floats until a run starts, then falls under gravity and flaps up at every
// press; touching anything, or leaving the screen at the top or bottom, ends the run.
class FlappyGamePomble final : public engine::Component, public engine::CollisionListener2D {
public:
    static constexpr float alternativeGravityScale = 0.2f; // after a second chance, until the first flap
    static constexpr float leftEdgeFactor = 0.85f;
    static constexpr float tiltPerSpeed = 5.0f; // degrees of the picture's tilt per unit of vertical speed
    static constexpr float maxTiltUp = 30.0f;
    static constexpr float maxTiltDown = -60.0f;

    bool isAlive = false;
    float flapStr = 350.0f;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<FlappyGameController> controller;
    engine::Handle<engine::Transform> spriteRenderer; // the picture (body, eyes, wings)
    engine::Handle<engine::GameObject> ps;            // the burst, a MiniGameParticle shown to play
    float maxY = 0.0f;                                // the screen's top edge
    float minY = 0.0f;                                // the screen's bottom edge
    float startingGravityScale = 1.0f;

    void Start() override;

    void SetController(FlappyGameController& c) { controller = &c; }
    // One running frame: a press flaps; leaving the screen collides.
    void DoUpdate();
    void SetAlternativeGravityScale();
    void ResetPomble();
    void StartGame();
    // Frozen in place while the quit question is shown, and back.
    void SetKinematic();
    void UnsetKinematic();
    void Flap();
    void Collided();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Tilt();
};

} // namespace game
