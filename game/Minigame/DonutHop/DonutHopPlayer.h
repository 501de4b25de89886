#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Rigidbody;
}

namespace game {

class DonutHopPlanet;

// The hopper: pulled by the nearest donut while in the air and turned to stand up away from it;
// it lands on whatever it falls onto and rides along, and a press makes it jump off again.
class DonutHopPlayer final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float JumpForce = 500.0f;
    static constexpr float TurnRate = 50.0f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool IsAirborne() const { return airborne; }
    // The donut whose centre is nearest; null when there is none.
    DonutHopPlanet* NearestPlanet() const;

    std::vector<engine::Handle<DonutHopPlanet>> planets;

private:
    void Jump();
    void Land(engine::Transform& ground);
    void TurnAwayFrom(const DonutHopPlanet& planet, float deltaTime);

    engine::Handle<engine::Rigidbody> body;
    bool airborne = true;
};

} // namespace game
