#pragma once

#include "engine/core/Component.h"

namespace game {

// A donut the player hops between: it pulls the player toward its centre and spins about its own
// y axis at a speed drawn once, carrying along a player standing on it.
class DonutHopPlanet final : public engine::Component {
public:
    static constexpr int MinSpin = 20; // whole degrees per second, either way round
    static constexpr int MaxSpin = 40;

    void Start() override;
    void Update() override;

    float GetRotationSpeed() const { return rotationSpeed; }

    float gravitationalForce = 15.0f;

private:
    float rotationSpeed = 0.0f;
};

} // namespace game
