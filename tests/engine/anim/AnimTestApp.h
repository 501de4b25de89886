#pragma once

#include <memory>

#include "engine/app/Application.h"
#include "engine/clock/ManualClock.h"

namespace anim_test {

// An engine with nothing in it but a manual clock, a store kept in memory and one scene object,
// run at a frame time that binary fractions hold exactly.
struct AnimTestApp {
    static constexpr float FrameSeconds = 1.0f / 64.0f;

    engine::Application app{
        engine::ApplicationConfig{std::make_unique<engine::ManualClock>(0.0, 0), {}, 1, {}}};
    engine::GameObject& object = app.GetSceneManager().CreateObject("model");

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(FrameSeconds);
        }
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5f)); }
};

} // namespace anim_test
