#pragma once

#include <string_view>

#include "engine/anim/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// What a dream bubble shows, switched by its animator's events: the whole bubble while it floats,
// the burst when it pops ("Pop"), then only its little star flying to the gauge ("Spark").
class BubbleLook final : public engine::Component, public engine::AnimationEventListener {
public:
    static constexpr const char* PopEvent = "Pop";
    static constexpr const char* SparkEvent = "Spark";

    void OnEnable() override;
    void OnAnimationEvent(std::string_view eventName) override;

    engine::Handle<engine::GameObject> shell;
    engine::Handle<engine::GameObject> burst;
    engine::Handle<engine::GameObject> spark;

private:
    void Show(bool shell, bool burst, bool spark);
};

} // namespace game
