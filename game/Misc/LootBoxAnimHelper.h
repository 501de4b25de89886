#pragma once

#include <string_view>

#include "engine/anim/AnimationEventListener.h"
#include "engine/core/Component.h"

namespace game {

// On the reveal box's model: the opening animation's event shakes the box with its sound.
class LootBoxAnimHelper final : public engine::Component, public engine::AnimationEventListener {
public:
    static constexpr const char* ShakeEvent = "ShakeTheBox";

    void ShakeTheBox();
    void OnAnimationEvent(std::string_view eventName) override;
};

} // namespace game
