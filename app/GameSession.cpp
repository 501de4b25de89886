/*
 * Turns launch options into a running game. Create fills an application config step by step (log
 * level, clock, seed, paths, settings), lets the caller adjust it, moves it into the application
 * and loads the first scene. A step that fails fills the error text and returns null, so a caller
 * gets a whole session or none. In a headless run the application owns the manual clock while the
 * session keeps a plain pointer to it, through which time is moved later.
 */
#include "app/GameSession.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/app/Presentation.h"
#include "engine/clock/ManualClock.h"
#include "engine/clock/SystemClock.h"
#include "game/Misc/RequiredData.h"
#include "game/Scenes/GameRegistry.h"
#include "game/Scenes/SceneNames.h"

namespace app {
namespace {

// "YYYY-MM-DD HH:MM:SS"
std::optional<engine::DateTime> ParseClockOption(const std::string& text) {
    engine::DateTime local;
    char tail = 0;
    // The last %c catches text after the seconds: "2024-01-02 03:04:05" fills six fields and
    // passes, while the same text with an "x" at its end fills seven and is refused. The widths
    // are upper limits, so a one-digit month is read too.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.year, &local.month, &local.day,
                    &local.hour, &local.minute, &local.second, &tail) != 6) {
        return std::nullopt;
    }
    // The store's date reader checks the calendar.
    return engine::DateTime::Parse(local.ToText());
}

std::unique_ptr<engine::ManualClock> MakeManualClock(const LaunchOptions& options, std::string& error) {
    const engine::SystemClock system;
    // A given offset wins. A clock given without one is read at offset 0, so such a run does not
    // depend on the machine's time zone; with neither, the machine's present offset is taken.
    const int offset = options.utcOffsetGiven
                           ? options.utcOffsetSeconds
                           : (options.clock ? 0 : system.UtcOffsetSeconds(system.NowUnixPrecise()));
    if (!options.clock) {
        return std::make_unique<engine::ManualClock>(static_cast<double>(system.NowUnixSeconds()), offset);
    }
    const std::optional<engine::DateTime> local = ParseClockOption(*options.clock);
    if (!local) {
        error = "--clock wants \"YYYY-MM-DD HH:MM:SS\", not \"" + *options.clock + "\"";
        return nullptr;
    }
    return std::make_unique<engine::ManualClock>(engine::ManualClock::AtLocal(*local, offset));
}

// Files it does not hold come from the build, so a folder the system cannot use leaves the
// game on its shipped data: that is said once, as no file of it will be.
void ReportUnusableAssetFolder(engine::Log& log) {
    const char* folder = std::getenv("POMBLE_ASSET_DIR");
    if (folder == nullptr) {
        return;
    }
    std::error_code error;
    // The error_code form reports a failed lookup through `error` instead of throwing, so a bad
    // variable leads to a log line and not to a failed launch.
    if (!std::filesystem::is_directory(folder, error)) {
        log.Write(std::string("[data] POMBLE_ASSET_DIR ") + folder + " is not a folder the game can read (" +
                  (error ? error.message() : "no such folder") + "); the shipped data files are used");
    }
}

} // namespace

std::filesystem::path GameSession::DefaultDataDir() {
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is
    // /home/a/.local/share/pomble; without HOME either, the path is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "pomble";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "pomble";
}

std::unique_ptr<GameSession> GameSession::Create(const LaunchOptions& options, std::string& error,
                                                 const ConfigAdjustment& adjust) {
    if (const std::optional<std::string> missing = game::RequiredData::FindMissing()) {
        error = *missing;
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession());
    engine::ApplicationConfig config;
    config.headless = options.headless;
    // The window's terminal shows what went wrong; headless, standard error is the driver's.
    if (options.verbose) {
        config.terminalLogLevel = engine::LogLevel::Debug;
    } else if (!options.headless) {
        config.terminalLogLevel = engine::LogLevel::Warning;
    }
    if (options.headless) {
        auto clock = MakeManualClock(options, error);
        if (!clock) {
            return nullptr;
        }
        clock->SetTicksPerSecond(options.fps);
        // The pointer is taken before the move below. Moving the unique_ptr leaves the clock at
        // the same address, so the pointer stays good as long as the application keeps that clock.
        session->_manualClock = clock.get();
        config.clock = std::move(clock);
    } else {
        config.clock = std::make_unique<engine::SystemClock>();
    }
    config.seed = options.seed.value_or(std::random_device{}());
    const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    config.storeFile = dataDir / "store.db";
    config.logFile = dataDir / LogFileName;
    // The application's log does not exist yet, so what the settings report is held here and
    // copied over once it does.
    engine::Log settingsLog;
    config.settings.LoadDefaults(engine::Application::AssetPath("settings.json"), settingsLog);
    config.settings.Declare("version", engine::Settings::Kind::Text);
    config.settings.Declare("language", engine::Settings::Kind::Text);
    // Values go in as defaults, then the environment, then each --set in the order given. The
    // first one refused ends the launch with its text.
    if (std::optional<std::string> fault = config.settings.ApplyEnvironment()) {
        error = *fault;
        return nullptr;
    }
    for (const std::string& assignment : options.settingOverrides) {
        if (std::optional<std::string> fault = config.settings.ParseOverride(assignment)) {
            error = *fault;
            return nullptr;
        }
    }
    // The manual clock's tick rate comes from the same fps, so a frame and a tick cover the same
    // time: 1/60 s at 60. The fps must be above zero here, which ParseCommandLine ensures for its
    // own input.
    session->_frameSeconds = 1.0f / static_cast<float>(options.fps);
    // The caller sees the finished config. In a headless session it must leave config.clock in
    // place, as _manualClock already points to it.
    if (adjust) {
        adjust(config);
    }
    // A file-size limit makes a write fail like a full disk, reported where it happens, instead
    // of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    session->_application = std::make_unique<engine::Application>(std::move(config));
    // The store can be asked only once the application exists. Returning here destroys the session
    // and the application with it, so the problem text is copied out first.
    if (session->_application->GetStore().GetAccess() == engine::Store::Access::None) {
        error = session->_application->GetStore().GetProblem();
        return nullptr;
    }
    // The settings speak only of a defaults file that cannot be used.
    for (const std::string& line : settingsLog.GetLines()) {
        session->_application->GetLog().Error(line);
    }
    ReportUnusableAssetFolder(session->_application->GetLog());
    engine::InstallPresentation(*session->_application);
    game::RegisterGame(*session->_application);
    session->_application->GetSceneManager().LoadSceneNow(game::SceneNames::Splash);
    return session;
}

GameSession::~GameSession() = default;

} // namespace app
