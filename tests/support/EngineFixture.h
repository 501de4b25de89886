#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/clock/ManualClock.h"

namespace testing_support {

// An engine application with a manual clock and an in-memory store, for engine-level tests.
// Scenes are registered by the test; frames run with a fixed frame time.
class EngineFixture {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    EngineFixture() {
        engine::ApplicationConfig config;
        auto clock = std::make_unique<engine::ManualClock>(1767603600.0, 0);
        clock_ = clock.get();
        config.clock = std::move(clock);
        config.seed = 1;
        app_ = std::make_unique<engine::Application>(std::move(config));
    }

    engine::Application& App() { return *app_; }
    engine::SceneManager& Scenes() { return app_->GetSceneManager(); }
    engine::ManualClock& Clock() { return *clock_; }

    void Load(const std::string& name, engine::SceneManager::SceneBuilder builder) {
        Scenes().RegisterScene(name, std::move(builder));
        Scenes().LoadSceneNow(name);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->GetInput().BeginFrame();
            app_->RunFrame(FrameSeconds);
            clock_->Tick();
        }
    }
    void Wait(double seconds) { RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

private:
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Application> app_;
};

} // namespace testing_support
