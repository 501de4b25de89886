#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/GameData/Config/SleepConfig.h"

namespace game {

class AdManager;
class AnalyticsManager;
class BestieManager;
class CandyShopManager;
class CostumeManager;
class DanceManager;
class FoodManager;
class LevelManager;
class LocalisationManager;
class MeterManager;
class MiniGameManager;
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

    // Defined with the managers: reading a handle needs its target's definition.
    PlayerDataManager& GetPlayerDataManager() const;
    PombleManager& GetPombleManager() const;
    BestieManager& GetBestieManager() const;
    CostumeManager& GetCostumeManager() const;
    DanceManager& GetDanceManager() const;
    FoodManager& GetFoodManager() const;
    MeterManager& GetMeterManager() const;
    LevelManager& GetLevelManager() const;
    AnalyticsManager& GetAnalyticsManager() const;
    TimeManager& GetTimeManager() const;
    LocalisationManager& GetLocalisationManager() const;
    UISoundsPlayer& GetUISoundsPlayer() const;
    AdManager& GetAdManager() const;
    MiniGameManager& GetMiniGameManager() const;
    CandyShopManager& GetCandyShopManager() const;
    const SleepConfig& GetSleepConfig() const { return sleepConfig; }
    // The home's screen manager while the home scene is loaded, else nullptr.
    UIManager* GetUIManager() const;
    void SetUIManager(UIManager* uiManager);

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

    engine::Handle<PlayerDataManager> _playerDataManager;
    engine::Handle<PombleManager> pombleManager;
    engine::Handle<BestieManager> bestieManager;
    engine::Handle<FoodManager> foodManager;
    engine::Handle<MeterManager> meterManager;
    engine::Handle<CostumeManager> costumeManager;
    engine::Handle<LevelManager> levelManager;
    engine::Handle<UISoundsPlayer> uiSoundsPlayer;
    engine::Handle<AnalyticsManager> analyticsManager;
    engine::Handle<TimeManager> timeManager;
    engine::Handle<LocalisationManager> localisationManager;
    engine::Handle<AdManager> adManager;
    engine::Handle<DanceManager> danceManager;
    engine::Handle<MiniGameManager> miniGameManager;
    SleepConfig sleepConfig;
    engine::Handle<UIManager> _uiManager;
};

} // namespace game
