/*
 * Owns the services of the running program and drives them one frame at a time. The constructor
 * builds them in dependency order, and RunFrame passes control through systems, scenes, timers and
 * routines in a fixed sequence. Quit tells scenes, systems and notifications once and then flushes
 * the store; the destructor takes the scenes down before the systems. Asset names are also turned
 * into paths here, by trying a short list of folders in order.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <cassert>
#include <cstdlib>
#include <system_error>

#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/HouseAds.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/RatingService.h"
#include "engine/platform/RecordingNotifications.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/SdlUrlOpener.h"

namespace engine {
namespace {

// Bounds the catch-up work of one frame, so that a slow frame does not make the following ones
// slower still.
constexpr int MaxFixedStepsPerFrame = 8;

} // namespace

Application::Application(ApplicationConfig config)
    : _settings(std::move(config.settings))
    , _clock(std::move(config.clock))
    , _random(config.seed)
    , _routines(_time)
    , _headless(config.headless)
    , _dataFolder(config.storeFile.parent_path()) {
    assert(_current == nullptr && "one application at a time");
    _current = this;
    _log.SetTerminalLevel(config.terminalLogLevel);
    // The log gets its file before the store is opened, so that what Store::Open logs can reach
    // it.
    OpenLogFile(config.logFile);
    _store = Store::Open(config.storeFile, _log);
    _gameServices = std::make_unique<LocalGameServices>(_log);
    // HouseAds receives the application half built: the scene manager and the audio system do not
    // exist yet, so its constructor must not use them.
    _rewardedAds = config.rewardedAds ? std::move(config.rewardedAds) : std::make_unique<HouseAds>(*this);
    _notifications = config.notifications ? std::move(config.notifications) : DefaultNotifications();
    _urlOpener = config.urlOpener ? std::move(config.urlOpener) : DefaultUrlOpener();
    _sceneManager = std::make_unique<SceneManager>(_invoker, _routines, _log);
    _audio = &AddSystem(std::make_unique<AudioSystem>(_time, _log, !_headless));
    AddSystem(std::make_unique<HttpClient>(
        _settings.GetDouble("http_timeout_seconds", HttpClient::DefaultTimeoutSeconds)));
    // The opener is dereferenced here, so _urlOpener must be set before this line.
    AddSystem(std::make_unique<RatingService>(_settings, _time, *_urlOpener, _log));
}

// Headless, nothing reaches the desktop.
std::unique_ptr<LocalNotifications> Application::DefaultNotifications() {
    if (_headless) {
        return std::make_unique<RecordingNotifications>();
    }
    return std::make_unique<DesktopNotifications>(_log, *_clock);
}

std::unique_ptr<UrlOpener> Application::DefaultUrlOpener() const {
    if (_headless) {
        return std::make_unique<RecordingUrlOpener>();
    }
    return std::make_unique<SdlUrlOpener>();
}

void Application::OpenLogFile(const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    std::string error;
    if (std::unique_ptr<LogFile> opened = LogFile::Open(file, error)) {
        _log.SetFile(std::move(opened));
    } else {
        // A log file that cannot be opened costs only the file: start-up goes on and the reason is
        // logged as a warning.
        _log.Warn("[log] " + error);
    }
}

Application::~Application() {
    // Scenes go first, while the systems, the store and _current still exist, since components may
    // reach for them as they are torn down.
    _sceneManager->UnloadAll();
    _sceneManager.reset();
    _systems.clear();
    _current = nullptr;
}

void Application::RunFrame(float unscaledSeconds) {
    if (!_hasFocus) {
        // Out of focus the game is paused, as a phone pauses an app in the background: no game
        // time passes (no updates, timers or routines) and the still frame is only drawn again.
        _notifications->Poll();
        RunStep<&FrameSystem::Steps::render>(_renderSystems, [](FrameSystem& system) { system.Render(); });
        return;
    }
    _time.BeginFrame(unscaledSeconds);
    _notifications->Poll();
    RunStep<&FrameSystem::Steps::beginFrame>(_beginFrameSystems,
                                             [](FrameSystem& system) { system.BeginFrame(); });
    // Frame time is saved up and spent in whole fixed steps: with a step of 0.02, a frame of 0.05
    // runs two and carries 0.01 into the next frame.
    _fixedAccumulator += _time.DeltaTime();
    const double fixedStep = _time.FixedDeltaTime();
    for (int step = 0; step < MaxFixedStepsPerFrame && _fixedAccumulator >= fixedStep && fixedStep > 0.0;
         ++step) {
        _time.EnterFixedStep();
        _sceneManager->RunFixedUpdate();
        RunStep<&FrameSystem::Steps::fixedStep>(
            _fixedStepSystems, [this](FrameSystem& system) { system.FixedStep(_time.DeltaTime()); });
        _time.LeaveFixedStep();
        _fixedAccumulator -= fixedStep;
    }
    // After a long stall the backlog is dropped, not replayed: with a step of 0.02, a delta of 1
    // second leaves 0.84 after eight steps, above the limit of 0.16, and is cleared. A smaller
    // rest, such as 0.14 from 0.3 seconds, is kept for the next frame.
    if (_fixedAccumulator > fixedStep * MaxFixedStepsPerFrame) {
        _fixedAccumulator = 0.0;
    }
    _sceneManager->RunUpdate();
    _invoker.RunDue(_time.TotalTime());
    _routines.ResumeDue();
    // Runs after updates, timers and routines, so it sees what they changed; clips advance here
    // too, in time for the render step below.
    _sceneManager->RunLateUpdate();
    RunStep<&FrameSystem::Steps::render>(_renderSystems, [](FrameSystem& system) { system.Render(); });
    // These routines resume once the frame has been drawn, so what they change shows in the next
    // one at the earliest.
    _routines.ResumeEndOfFrame();
    RunStep<&FrameSystem::Steps::endFrame>(_endFrameSystems, [](FrameSystem& system) { system.EndFrame(); });
    _sceneManager->ProcessEndOfFrame();
}

void Application::SetFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) {
        return;
    }
    // The flag changes before the delivery, so a handler that calls SetFocus with the same value
    // returns at once.
    _hasFocus = hasFocus;
    _sceneManager->DeliverFocus(hasFocus);
}

void Application::Quit() {
    if (_quitDelivered) {
        return;
    }
    // Set before anyone is told, so that a quit handler calling Quit again stops at the guard
    // above.
    _quitDelivered = true;
    _quitRequested = true;
    _sceneManager->DeliverQuit();
    ForEachSystem([&](FrameSystem& system) { system.OnQuit(); });
    _notifications->OnQuit();
    // Comes last, so that what the quit handlers put into the store is written too.
    _store->Flush();
}

std::string Application::GetVersion() const {
    return _settings.GetString("version", POMBLE_VERSION);
}

// An installed program keeps its data beside its bin folder; a program run from its build tree
// has no such folder and reads the build's and the source tree's data.
const std::optional<std::filesystem::path>& Application::InstalledAssetDir() {
    // Worked out on the first call and kept for the whole run, including the answer that there is
    // no such folder.
    static const std::optional<std::filesystem::path> folder = []() -> std::optional<std::filesystem::path> {
        char* const programFolder = SDL_GetBasePath();
        if (programFolder == nullptr) {
            return std::nullopt;
        }
        const std::filesystem::path candidate =
            (std::filesystem::path(programFolder) / POMBLE_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal();
        // SDL leaves the string to the caller to free; the path above has already copied it.
        SDL_free(programFolder);
        std::error_code ignored;
        if (!std::filesystem::is_directory(candidate, ignored)) {
            return std::nullopt;
        }
        return candidate;
    }();
    return folder;
}

std::filesystem::path Application::AssetPath(const std::filesystem::path& relative) {
    // A name the system refuses (too long, say) is a file that is not there, not an exception.
    std::error_code refused;
    if (const char* overridden = std::getenv("POMBLE_ASSET_DIR")) {
        const std::filesystem::path candidate = std::filesystem::path(overridden) / relative;
        // The override works file by file: a file absent there falls through to the usual folders.
        if (std::filesystem::exists(candidate, refused)) {
            return candidate;
        }
    }
    if (const std::optional<std::filesystem::path>& installed = InstalledAssetDir()) {
        // With an installed folder the path is returned unchecked, and the build and source trees
        // are not tried.
        return *installed / relative;
    }
    const std::filesystem::path built = std::filesystem::path(POMBLE_ASSET_BUILD_DIR) / relative;
    if (std::filesystem::exists(built, refused)) {
        return built;
    }
    // This last choice is returned whether or not the file exists, so callers must be ready for a
    // failed open.
    return std::filesystem::path(POMBLE_ASSET_SOURCE_DIR) / relative;
}

} // namespace engine
