/*
 * Runs a headless game session against a data folder and can tear it down and build another on the
 * same folder, so a test can see what survives from one run to the next. Construction and both
 * ways of starting again go through Start, which builds the session and then the driver that
 * refers to it; teardown takes the driver first. The options are kept between starts, so a change
 * to them takes effect at the next one.
 */
#include "support/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace testing_support {

GameHarness::GameHarness()
    : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : _options(std::move(options)) {
    if (_options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomble-test-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _dataDir = pattern;
        _ownsDataDir = true;
    } else {
        _dataDir = _options.dataDir;
    }
    Start(_options.clock);
}

GameHarness::~GameHarness() {
    _driver.reset();
    _session.reset();
    if (_ownsDataDir) {
        // With an error_code the removal reports failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
}

void GameHarness::Start(const std::string& clockText) {
    app::LaunchOptions launch;
    launch.headless = true;
    launch.dataDir = _dataDir;
    launch.clock = clockText;
    launch.utcOffsetSeconds = _options.utcOffsetSeconds;
    launch.utcOffsetGiven = true;
    launch.seed = _options.seed;
    // Tests read English texts whatever the machine's locale, and a test that does not point the
    // analytics client at a collector sends nowhere: port 1 on this machine refuses at once.
    launch.settingOverrides = {"language=en-US", "analytics_url=http://127.0.0.1:1"};
    launch.settingOverrides.insert(launch.settingOverrides.end(), _options.settings.begin(),
                                   _options.settings.end());
    std::string error;
    const auto adjust = [this](engine::ApplicationConfig& config) {
        if (_options.rewardedAds) {
            config.rewardedAds = _options.rewardedAds();
        }
        if (_options.notifications) {
            config.notifications = _options.notifications();
        }
    };
    _session = app::GameSession::Create(launch, error, adjust);
    if (!_session) {
        throw std::runtime_error(error);
    }
    _driver = std::make_unique<app::HeadlessDriver>(*_session, _out, _errors);
}

std::string GameHarness::ClockText(double unixSeconds) const {
    // The fraction is dropped: with offset 0, 1767603600.9 gives "2026-01-05 09:00:00", so a
    // restart can begin up to a second early.
    const engine::DateTime local = engine::DateTime::FromUnixSeconds(
        static_cast<std::int64_t>(std::floor(unixSeconds)), _options.utcOffsetSeconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second);
    return buffer;
}

void GameHarness::Wait(double seconds) {
    // Rounds to the nearest whole frame: at 1/60 s a frame, 0.5 s is 30 frames and 0.005 s is
    // none.
    RunFrames(std::lround(seconds / _session->GetFrameSeconds()));
}

std::string GameHarness::Command(const std::string& line) {
    // Cleared first, so that the answer and the error check cover this command alone.
    _out.str("");
    _errors.str("");
    _driver->Execute(line);
    EXPECT_EQ(_errors.str(), "") << "command: " << line;
    return _out.str();
}

void GameHarness::AnswerFirstRunQuestions() {
    Command("click gdprPopUpYes");
    RunFrames(10);
    Command("click agePopUpOk");
    RunFrames(1);
}

void GameHarness::Restart(double secondsLater, const std::vector<std::string>& extraSettings) {
    App().Quit();
    // Read before the reset, because the clock is reached through the session.
    const double stoppedAt = Clock().NowUnixPrecise();
    _driver.reset();
    _session.reset();
    // These stay in the options, so later starts get them too.
    _options.settings.insert(_options.settings.end(), extraSettings.begin(), extraSettings.end());
    Start(ClockText(stoppedAt + secondsLater));
}

void GameHarness::Crash() {
    _stoppedAt = Clock().NowUnixPrecise();
    _driver.reset();
    _session.reset();
}

void GameHarness::StartAgain(double secondsLater) {
    Start(ClockText(_stoppedAt + secondsLater));
}

} // namespace testing_support
