#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace game {

// The pet's side of the trampoline game, on the pet while the game is set up: a landing on the
// trampoline bounces it up again and scores, touching the ground ends the game. The controller
// is the one on the pet's parent, the AR root.
class ARPombleTrampolineBounce final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr const char* GroundName = "GroundPlane";
    static constexpr const char* TrampolineTag = "Trampoline";
    static constexpr float BounceUp = 2.5f;
    static constexpr float CentreReach = 2.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Bounce() const;
};

} // namespace game
