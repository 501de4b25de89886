#pragma once

#include <string_view>

#include "engine/anim/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PombleWibbet;

// Hears the events that the pet's animation clips fire, on the model below the pet's root.
class AnimationEvent final : public engine::Component, public engine::AnimationEventListener {
public:
    void Start() override;
    void OnAnimationEvent(std::string_view eventName) override;

    void TongueOut();
    void TongueIn();

private:
    engine::Handle<PombleWibbet> pombleWibbet;
};

} // namespace game
