#pragma once

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/clock/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/UrlOpener.h"
#include "engine/random/Random.h"
#include "engine/settings/Settings.h"
#include "engine/store/Store.h"
#include "engine/time/Invoker.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

struct ApplicationConfig {
    std::unique_ptr<Clock> clock;
    std::filesystem::path storeFile; // empty: a store kept in memory only
    std::uint64_t seed = 0;
    Settings settings;
    bool headless = true;
    std::unique_ptr<RewardedAds> rewardedAds = nullptr; // none: the desktop's house ads
    // None: the desktop's notifications and browser in the window, recording ones headless.
    std::unique_ptr<LocalNotifications> notifications = nullptr;
    std::unique_ptr<UrlOpener> urlOpener = nullptr;
    std::optional<LogLevel> terminalLogLevel = std::nullopt; // none: nothing on standard error
    std::filesystem::path logFile = {};                      // empty: the log is kept in memory only
};

// Owns the subsystems and runs one frame at a time. It is also the service locator: the live
// application is reached through Current().
class Application {
public:
    static constexpr const char* SoundVolumeParameter = "SoundVol";
    static constexpr const char* MusicVolumeParameter = "MusicVol";

    explicit Application(ApplicationConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Inline: components reach the application through it many times a frame.
    static Application& Current() {
        assert(_current != nullptr);
        return *_current;
    }
    static bool HasCurrent() { return _current != nullptr; }

    // Runs the frame's nine steps with the given real frame time; out of focus it only draws.
    void RunFrame(float unscaledSeconds);
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    // The application-quit event: components hear it, systems finish, the store is flushed.
    void Quit();
    // Asked by the game (for example the developer reset); the loop then quits.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    Log& GetLog() { return _log; }
    Settings& GetSettings() { return _settings; }
    const Settings& GetSettings() const { return _settings; }
    Clock& GetClock() { return *_clock; }
    Random& GetRandom() { return _random; }
    Time& GetTime() { return _time; }
    Invoker& GetInvoker() { return _invoker; }
    RoutineScheduler& GetRoutines() { return _routines; }
    SceneManager& GetSceneManager() { return *_sceneManager; }
    Store& GetStore() { return *_store; }
    Input& GetInput() { return _input; }
    AudioMixer& GetAudioMixer() { return _audio->GetMixer(); }
    AudioSystem& GetAudio() { return *_audio; }
    GameServices& GetGameServices() { return *_gameServices; }
    void SetGameServices(std::unique_ptr<GameServices> services) { _gameServices = std::move(services); }
    RewardedAds& GetRewardedAds() { return *_rewardedAds; }
    LocalNotifications& GetLocalNotifications() { return *_notifications; }
    UrlOpener& GetUrlOpener() { return *_urlOpener; }
    bool IsHeadless() const { return _headless; }
    // The folder of the store file, where the game keeps its own files; empty for a store kept
    // in memory only.
    const std::filesystem::path& GetDataFolder() const { return _dataFolder; }

    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        for (std::vector<FrameSystem*>* step :
             {&_beginFrameSystems, &_fixedStepSystems, &_renderSystems, &_endFrameSystems}) {
            step->push_back(&added);
        }
        _systems.push_back(std::move(system));
        return added;
    }
    template <class T> T* GetSystem() const {
        for (const auto& system : _systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) {
                return found;
            }
        }
        return nullptr;
    }

    int GetTargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool IsScreenSleepDisabled() const { return _screenSleepDisabled; }
    void SetScreenSleepDisabled(bool disabled) { _screenSleepDisabled = disabled; }
    std::string GetVersion() const;

    // A data file: from $POMBLE_ASSET_DIR when it has it; then an installed program's data folder
    // (<prefix>/share/pomble), or else the build's generated assets first, then the source tree's.
    static std::filesystem::path AssetPath(const std::filesystem::path& relative);
    // The installed program's data folder; nothing for a program run from its build tree.
    static const std::optional<std::filesystem::path>& InstalledAssetDir();

private:
    void OpenLogFile(const std::filesystem::path& file);
    std::unique_ptr<LocalNotifications> DefaultNotifications();
    std::unique_ptr<UrlOpener> DefaultUrlOpener() const;
    // By index: a system may be added while the others run (a physics world made by the first
    // collider that a click or a contact creates).
    template <class Call> void ForEachSystem(const Call& call) {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            call(*_systems[i]);
        }
    }
    // One per-frame step of the systems that take it, then drops those whose step turned out
    // to be the empty base version.
    template <bool FrameSystem::Steps::*Taken, class Call>
    static void RunStep(std::vector<FrameSystem*>& systems, const Call& call) {
        bool someAreEmpty = false;
        for (std::size_t i = 0; i < systems.size(); ++i) {
            call(*systems[i]);
            someAreEmpty = someAreEmpty || !(systems[i]->GetSteps().*Taken);
        }
        if (someAreEmpty) {
            std::erase_if(systems, [](const FrameSystem* system) { return !(system->GetSteps().*Taken); });
        }
    }

    static inline Application* _current = nullptr;

    Log _log;
    Settings _settings;
    std::unique_ptr<Clock> _clock;
    Random _random;
    Time _time;
    Invoker _invoker;
    RoutineScheduler _routines;
    Input _input;
    std::unique_ptr<Store> _store;
    std::unique_ptr<GameServices> _gameServices;
    std::unique_ptr<RewardedAds> _rewardedAds;
    std::unique_ptr<LocalNotifications> _notifications;
    std::unique_ptr<UrlOpener> _urlOpener;
    std::unique_ptr<SceneManager> _sceneManager;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    // Those of `_systems` that take each step, in the same order.
    std::vector<FrameSystem*> _beginFrameSystems;
    std::vector<FrameSystem*> _fixedStepSystems;
    std::vector<FrameSystem*> _renderSystems;
    std::vector<FrameSystem*> _endFrameSystems;
    AudioSystem* _audio = nullptr; // one of the systems
    double _fixedAccumulator = 0.0;
    int _targetFrameRate = -1;
    bool _screenSleepDisabled = false;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _quitDelivered = false;
    bool _headless;
    std::filesystem::path _dataFolder;
};

} // namespace engine
