#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CollisionListener.h"

namespace game {

class WibbetMazeController;

// The maze's goal: the walker reaching it scores, and it moves on to another spawn point.
class WibbetMazeObjective final : public engine::Component, public engine::CollisionListener {
public:
    engine::Handle<WibbetMazeController> gc;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
