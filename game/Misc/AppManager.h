#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/GameData/Config/SleepConfig.h"

namespace game {

class AnalyticsManager;
class LevelManager;
class MeterManager;
class PlayerDataManager;
class TimeManager;

// The service hub: one per process, on the long-lived application object. It establishes the
// player's identity, wipes a store left by an unfinished tutorial, creates the store's defaults
// through the managers in a fixed order, and hands the managers out.
class AppManager final : public engine::Component {
public:
    static AppManager* instance;
    static std::string user_id;
    static bool devMode;
    static bool pointAtARButton;
    static bool hasShownPombleTipScreen;
    static bool hasShownDanceTipScreen;
    static bool hasShownCostumeTipScreen;
    static std::string language;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    PlayerDataManager& GetPlayerDataManager() const { return *_playerDataManager; }
    MeterManager& GetMeterManager() const { return *meterManager; }
    LevelManager& GetLevelManager() const { return *levelManager; }
    AnalyticsManager& GetAnalyticsManager() const { return *analyticsManager; }
    TimeManager& GetTimeManager() const { return *timeManager; }
    const SleepConfig& GetSleepConfig() const { return sleepConfig; }

    void SetSoundMixerOn(bool on);
    void SetMusicMixerOn(bool on);
    bool PayCandyForEnergy();
    void SignInGameServices();

private:
    void EstablishIdentity();
    void WriteSettingDefaults();
    void InitialiseManagers();
    void ApplySoundSettings();

    PlayerDataManager* _playerDataManager = nullptr;
    MeterManager* meterManager = nullptr;
    LevelManager* levelManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    TimeManager* timeManager = nullptr;
    SleepConfig sleepConfig;
};

} // namespace game
