#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/app/Application.h"

namespace engine {
class ManualClock;
}

namespace app {

// One run of the game: the application with its settings, store and clock, the game's scenes
// registered and the first scene loaded.
class GameSession {
public:
    // Lets a caller put its own platform services into the application before the game starts.
    using ConfigAdjustment = std::function<void(engine::ApplicationConfig&)>;

    // Nothing (and `error` filled) when the options cannot make a session.
    static std::unique_ptr<GameSession> Create(const LaunchOptions& options, std::string& error,
                                               const ConfigAdjustment& adjust = {});
    ~GameSession();

    engine::Application& GetApplication() { return *_application; }
    // The clock of a headless session; nullptr in the window, where the real clock runs.
    engine::ManualClock* GetManualClock() const { return _manualClock; }
    float GetFrameSeconds() const { return _frameSeconds; }

    static constexpr const char* LogFileName = "pomble.log";

    static std::filesystem::path DefaultDataDir();

private:
    GameSession() = default;

    std::unique_ptr<engine::Application> _application;
    engine::ManualClock* _manualClock = nullptr;
    float _frameSeconds = 1.0f / 60.0f;
};

} // namespace app
