#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "engine/clock/ManualClock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/RewardedAds.h"

namespace testing_support {

// Boots the whole game headless on a manual clock and a store in a temporary folder, and drives
// it like the headless driver does: frames, waits, time in the background, restarts.
class GameHarness {
public:
    struct Options {
        std::string clock = "2026-01-05 09:00:00";
        int utcOffsetSeconds = 0;
        std::uint64_t seed = 1;
        std::vector<std::string> settings; // "name=value"
        std::filesystem::path dataDir;     // empty: a fresh temporary folder, removed afterwards
        // Makes the ad service of each start; empty: the desktop's house ads.
        std::function<std::unique_ptr<engine::RewardedAds>()> rewardedAds;
        // Makes the notification service of each start; empty: the headless recording one.
        std::function<std::unique_ptr<engine::LocalNotifications>()> notifications;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::Application& App() { return _session->GetApplication(); }
    engine::Store& Store() { return App().GetStore(); }
    engine::ManualClock& Clock() { return *_session->GetManualClock(); }
    engine::Log& Log() { return App().GetLog(); }
    app::HeadlessDriver& Driver() { return *_driver; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    float FrameSeconds() const { return _session->GetFrameSeconds(); }

    void RunFrames(long count) { _driver->RunFrames(count); }
    void Wait(double seconds);
    // A driver command; returns what it printed. Failing commands fail the test.
    std::string Command(const std::string& line);
    // Says yes to data collection and gives a birth year: the first run's two questions.
    void AnswerFirstRunQuestions();
    // Quits (the quit event), then starts again on the same store `secondsLater` on the clock.
    void Restart(double secondsLater, const std::vector<std::string>& extraSettings = {});
    // The device's time zone from the next start on, as after travelling.
    void SetUtcOffsetForNextStart(int utcOffsetSeconds) { _options.utcOffsetSeconds = utcOffsetSeconds; }
    // Drops the running game without the quit event, as if the process died.
    void Crash();
    // Starts a new game on the same folder after a crash; the clock goes on from where it was.
    void StartAgain(double secondsLater);

private:
    void Start(const std::string& clockText);
    std::string ClockText(double unixSeconds) const;

    Options _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    double _stoppedAt = 0.0;
    std::unique_ptr<app::GameSession> _session;
    std::ostringstream _out;
    std::ostringstream _errors;
    std::unique_ptr<app::HeadlessDriver> _driver;
};

} // namespace testing_support
