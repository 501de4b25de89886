#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener.h"

namespace game {

class ARPombleTargetsController;

// The one thing the pet throws in the targets game. A shot ends on its first contact, or when
// it has flown for a while.
class ARPombleTargetProjectile final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float FlightSeconds = 4.0f;

    engine::Handle<ARPombleTargetsController> aRPombleTargetsController;
    float killTimer = 0.0f;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetController(ARPombleTargetsController& controller);
    void WasShot() { killTimer = FlightSeconds; }

private:
    void EndShot();
};

} // namespace game
