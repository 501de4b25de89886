#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FrameSystem.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// Takes some of the steps only, and may add another system from its first BeginFrame.
class StepRecorder final : public engine::FrameSystem {
public:
    StepRecorder(std::vector<std::string>& steps, std::string name, bool takesBeginFrame)
        : _steps(steps)
        , _name(std::move(name))
        , _takesBeginFrame(takesBeginFrame) {}

    void BeginFrame() override {
        if (!_takesBeginFrame) {
            FrameSystem::BeginFrame();
            return;
        }
        Note("BeginFrame");
        if (addOnBeginFrame) {
            std::exchange(addOnBeginFrame, nullptr)();
        }
    }
    void FixedStep(float seconds) override { Note("FixedStep " + std::to_string(seconds)); }
    void EndFrame() override { Note("EndFrame"); }

    std::function<void()> addOnBeginFrame;

private:
    void Note(const std::string& step) { _steps.push_back(_name + "." + step); }

    std::vector<std::string>& _steps;
    std::string _name;
    bool _takesBeginFrame;
};

// Steps that a system leaves to the base are no longer called; the others keep their order,
// and a system added during a step takes that step in the same frame.
TEST(FrameSystemSteps, EachStepReachesTheSystemsThatTakeItInTheOrderAdded) {
    std::vector<std::string> steps; // outlives the engine
    EngineFixture engine;
    engine.App().GetTime().SetFixedDeltaTime(EngineFixture::FrameSeconds);
    auto& first = engine.App().AddSystem(std::make_unique<StepRecorder>(steps, "first", true));
    engine.App().AddSystem(std::make_unique<engine::FrameSystem>());
    engine.App().AddSystem(std::make_unique<StepRecorder>(steps, "quiet", false));
    first.addOnBeginFrame = [&] {
        engine.App().AddSystem(std::make_unique<StepRecorder>(steps, "late", true));
    };
    engine.RunFrames(2);
    const std::string fixed = "FixedStep " + std::to_string(EngineFixture::FrameSeconds);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "first.BeginFrame", "late.BeginFrame", "first." + fixed, "quiet." + fixed,
                         "late." + fixed, "first.EndFrame", "quiet.EndFrame", "late.EndFrame",
                         "first.BeginFrame", "late.BeginFrame", "first." + fixed, "quiet." + fixed,
                         "late." + fixed, "first.EndFrame", "quiet.EndFrame", "late.EndFrame"}));
}

} // namespace
