#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// An effect of a game scene that plays whenever it is shown and hides itself when done: after
// `timeToDisable` seconds, or, with none set, once its particles have all gone.
class MiniGameParticle final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float timeToDisable = 0.0f;

private:
    engine::Handle<engine::ParticleSystem> ps;
    float disableTimer = 0.0f;
};

} // namespace game
