#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/GameData/Config/SleepConfig.h"

namespace game {

class AnalyticsManager;
class BestieManager;
class CostumeManager;
class DanceManager;
class LevelManager;
class LocalisationManager;
class MeterManager;
class PlayerDataManager;
class PombleManager;
class TimeManager;
class UIManager;
class UISoundsPlayer;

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
    PombleManager& GetPombleManager() const { return *pombleManager; }
    BestieManager& GetBestieManager() const { return *bestieManager; }
    CostumeManager& GetCostumeManager() const { return *costumeManager; }
    DanceManager& GetDanceManager() const { return *danceManager; }
    MeterManager& GetMeterManager() const { return *meterManager; }
    LevelManager& GetLevelManager() const { return *levelManager; }
    AnalyticsManager& GetAnalyticsManager() const { return *analyticsManager; }
    TimeManager& GetTimeManager() const { return *timeManager; }
    LocalisationManager& GetLocalisationManager() const { return *localisationManager; }
    UISoundsPlayer& GetUISoundsPlayer() const { return *uiSoundsPlayer; }
    const SleepConfig& GetSleepConfig() const { return sleepConfig; }
    // The home's screen manager while the home scene is loaded, else nullptr.
    UIManager* GetUIManager() const { return _uiManager; }
    void SetUIManager(UIManager* uiManager) { _uiManager = uiManager; }

    std::string Localise(std::string_view id) const;
    void SetSoundMixerOn(bool on);
    void SetMusicMixerOn(bool on);
    bool PayCandyForEnergy();
    void SignInGameServices();

private:
    void EstablishIdentity();
    void WriteSettingDefaults();
    void ChooseLanguage();
    void InitialiseManagers();
    void ApplySoundSettings();

    PlayerDataManager* _playerDataManager = nullptr;
    PombleManager* pombleManager = nullptr;
    BestieManager* bestieManager = nullptr;
    MeterManager* meterManager = nullptr;
    CostumeManager* costumeManager = nullptr;
    LevelManager* levelManager = nullptr;
    UISoundsPlayer* uiSoundsPlayer = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    TimeManager* timeManager = nullptr;
    LocalisationManager* localisationManager = nullptr;
    DanceManager* danceManager = nullptr;
    SleepConfig sleepConfig;
    UIManager* _uiManager = nullptr;
};

} // namespace game
