#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
} // namespace engine

namespace game {

class TacoTossGameController;

// One taco of the pool: it rests in hand, held by code, until a swipe throws it; then it flies
// under physics, pushed by the wind until it touches anything, scores once if it drops onto the
// basket's bottom, and ends its toss once it lies still or its flight time runs out.
class TacoTossGameTaco final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr const char* Tag = "Taco";
    static constexpr const char* BasketSoundCheck = "BasketSoundCheck"; // the basket's rim trigger
    static constexpr const char* HitChecker = "HitChecker";             // the basket's bottom
    static constexpr float FlightSeconds = 5.0f;
    // With less time left than this a taco that has landed somewhere and lies still is done.
    static constexpr float SettleSecondsLeft = 4.0f;
    static constexpr float StillSpeed = 0.025f;
    static constexpr int TopSortingOrder = 5;
    static constexpr int BottomSortingOrder = -3;

    // Whether a flight with that much time left, after a touch or not, at that speed, is over.
    static bool TossIsOver(float timeLeft, bool hasHitSomething, float speed);

    // Remembers its body, picture, controller and resting place.
    void SetControllerAndInit(TacoTossGameController& owner);
    // Back in hand, hidden, ready for a new flight.
    void Reset();
    void Show();
    void ToBottomSortingOrder();
    void ToTopSortingOrder();
    // Hands the taco to physics and pushes it.
    void AddForce(const glm::vec3& force);

    bool InPlay() const { return inPlay; }
    bool HasScored() const { return scored; }
    bool IsKinematic() const;
    bool HasStopped() const { return isSleeping; }
    float GetTimeLeft() const { return timeLeft; }

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void EndToss();

    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::SpriteRenderer> sr;
    bool inPlay = true;
    bool scored = false;
    bool hasHitSomething = false;
    bool isSleeping = false;
    engine::Handle<TacoTossGameController> controller;
    glm::vec3 startPos{0.0f};
    float timeLeft = FlightSeconds;
};

} // namespace game
