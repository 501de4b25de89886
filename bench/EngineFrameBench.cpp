#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class Counter final : public engine::Component {
public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }

    int updates = 0;
};

// One engine frame of a scene whose few live components sit among many that are built but
// hidden, as a home's closed popups and other rooms are: what the frame's walk costs.
void BM_FrameAmongHiddenComponents(benchmark::State& state) {
    constexpr int LiveCount = 20;
    const auto hiddenCount = static_cast<int>(state.range(0));
    EngineFixture engine;
    engine.Load("bench", [&](engine::SceneManager& scenes) {
        for (int i = 0; i < LiveCount + hiddenCount; ++i) {
            engine::GameObject& object = scenes.CreateObject("o" + std::to_string(i));
            object.AddComponent<Counter>();
            // Spread the live ones out, as in a real scene's creation order.
            object.SetActive(i % (1 + hiddenCount / LiveCount) == 0);
        }
    });
    engine.RunFrames(2);
    for (auto _ : state) {
        engine.RunFrames(1);
    }
}
BENCHMARK(BM_FrameAmongHiddenComponents)->Arg(0)->Arg(500);

// A frame of six animators: all looping a plain state (as idle gauges do), or all playing a
// state with position and rotation keys (as a shaking gauge or the bestie does).
void BM_FrameOfAnimators(benchmark::State& state) {
    constexpr int AnimatorCount = 6;
    const bool moving = state.range(0) != 0;
    EngineFixture engine;
    const auto table = engine::AnimatorController::Parse(
        R"({"states": [{"name": "calm", "length": 1, "loop": true},
                       {"name": "shake", "length": 0.8, "loop": true,
                        "motion": {"position": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 4, 0]},
                                                {"time": 1, "value": [0, 0, 0]}],
                                   "rotation": [{"time": 0, "value": [0, 0, -8]}, {"time": 0.25, "value": [0, 0, 8]},
                                                {"time": 0.5, "value": [0, 0, -8]}, {"time": 0.75, "value": [0, 0, 8]},
                                                {"time": 1, "value": [0, 0, -8]}]}}],
            "transitions": [{"from": "calm", "to": "shake", "trigger": "StartWarning", "fade": 0.1}]})",
        "bench", engine.App().GetLog());
    engine.Load("bench", [&](engine::SceneManager& scenes) {
        for (int i = 0; i < AnimatorCount; ++i) {
            auto& animator =
                scenes.CreateObject("gauge" + std::to_string(i)).AddComponent<engine::Animator>();
            animator.SetController(table);
            if (moving) {
                animator.Play("shake");
            }
        }
    });
    engine.RunFrames(2);
    for (auto _ : state) {
        engine.RunFrames(1);
    }
}
BENCHMARK(BM_FrameOfAnimators)->ArgName("moving")->Arg(0)->Arg(1);

} // namespace
