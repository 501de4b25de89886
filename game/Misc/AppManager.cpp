/*
 * Brings the game's services up in a fixed sequence when the hub wakes and puts the process-wide
 * values back when it goes. Waking claims the single instance, reads the settings, settles the
 * player's id, which may wipe the store, then writes missing defaults, picks the language and
 * initialises the managers that sit on the same object. The getters hand those managers out
 * through handles filled along the way, so they can be used only after the step that fills them.
 */
#include "game/Misc/AppManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/Food/FoodManager.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/CandyShopManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {

// These values belong to the process and outlive a hub. OnDestroy sets them back to what is given
// here, so a change to a starting value has to be made in both places.
AppManager* AppManager::instance = nullptr;
std::string AppManager::user_id;
bool AppManager::devMode = false;
bool AppManager::pointAtARButton = false;
bool AppManager::hasShownPombleTipScreen = false;
bool AppManager::hasShownDanceTipScreen = false;
bool AppManager::hasShownCostumeTipScreen = false;
std::string AppManager::language = "en-US";

void AppManager::Awake() {
    engine::Application& app = App();
    // A second hub removes its own object and leaves before touching the shared values, so the
    // first one's state stands.
    if (instance != nullptr) {
        app.GetSceneManager().Destroy(GetGameObject());
        return;
    }
    instance = this;
    app.GetSceneManager().MarkPersistent(GetGameObject());
    devMode = app.GetSettings().GetBool("dev_mode", false);
    // The fallback of 10800 seconds is three hours.
    sleepConfig.IdleSecondsUntilSleep = app.GetSettings().GetInt("idle_seconds_until_sleep", 10800);

    // Looked up first because EstablishIdentity asks it about the tutorial. That question comes
    // before its Initialize, so GetIsTutorialCompleted must not depend on Initialize having run.
    _playerDataManager = GetGameObject().GetComponent<PlayerDataManager>();
    // Comes before anything that writes defaults: an unfinished tutorial wipes the store here, and
    // keys created earlier would be lost with it.
    EstablishIdentity();
    _playerDataManager->Initialize();
    WriteSettingDefaults();
    ChooseLanguage();
    InitialiseManagers();
    app.GetStore().Flush();
    // WriteSettingDefaults touches the mixer just when a switch's key is missing, so a stored
    // "off" from an earlier start takes effect through this delayed call.
    Invoke("ApplySoundSettings", 0.01f, [this] { ApplySoundSettings(); });
}

void AppManager::Start() {
    App().SetTargetFrameRate(60);
    App().SetScreenSleepDisabled(true);
}

// The hub lives as long as the process; tests that run several sessions in one process start
// each with the process-wide values of a fresh launch.
void AppManager::OnDestroy() {
    // A duplicate that destroyed itself in Awake passes through here as well; resetting for it
    // would clear the live hub's instance and user id.
    if (instance != this) {
        return;
    }
    instance = nullptr;
    user_id.clear();
    devMode = false;
    pointAtARButton = false;
    hasShownPombleTipScreen = false;
    hasShownDanceTipScreen = false;
    hasShownCostumeTipScreen = false;
    language = "en-US";
}

// Without a stored id, a new one is made and saved. With one, the store is kept if the tutorial
// key is missing or the tutorial is finished; otherwise the store is emptied and the id written
// back, so the player stays the same one to analytics.
void AppManager::EstablishIdentity() {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    engine::Log& log = app.GetLog();
    const std::string storedId = store.GetString(Constants::USER_ID);
    if (storedId.empty()) {
        log.Write("[init] 4");
        user_id = engine::NewGuidText(app.GetRandom());
        store.SetString(Constants::USER_ID, user_id);
        return;
    }
    user_id = storedId;
    log.Write("[init] 1");
    if (!store.HasKey(Constants::TUTORIAL_COMPLETED)) {
        return;
    }
    log.Write("[init] 2");
    if (!_playerDataManager->GetIsTutorialCompleted()) {
        log.Write("[init] 3");
        // The player's answer on data collection outlives the reset: a "no" must not turn into
        // play data sent before the question comes again.
        const bool consentAnswered = store.HasKey(Constants::GDPR);
        // Read ahead of DeleteAll, which removes this key with the rest.
        const std::string consent = store.GetString(Constants::GDPR);
        store.DeleteAll();
        store.SetString(Constants::USER_ID, user_id);
        // A missing answer must stay missing: AnalyticsManager takes the key's presence for an
        // answer, and an empty text would count there as a refusal.
        if (consentAnswered) {
            store.SetString(Constants::GDPR, consent);
        }
    }
}

// Writes a key just where it is missing, so choices from earlier starts survive. After
// EstablishIdentity has emptied the store, the tutorial flag returns to "false" and the three
// switches to on.
void AppManager::WriteSettingDefaults() {
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::TUTORIAL_COMPLETED)) {
        store.SetString(Constants::TUTORIAL_COMPLETED, "false");
    }
    if (!store.HasKey(Constants::NOTIFICATIONS_ON)) {
        store.SetInt(Constants::NOTIFICATIONS_ON, 1);
    }
    if (!store.HasKey(Constants::SOUNDS_ON)) {
        store.SetInt(Constants::SOUNDS_ON, 1);
        SetSoundMixerOn(true);
    }
    if (!store.HasKey(Constants::MUSIC_ON)) {
        store.SetInt(Constants::MUSIC_ON, 1);
        SetMusicMixerOn(true);
    }
}

// The device's language picks the table; a language without a table of its own takes the
// table of the same language in another country before falling back to English.
void AppManager::ChooseLanguage() {
    engine::Application& app = App();
    localisationManager = GetGameObject().GetComponent<LocalisationManager>();
    const std::string device = engine::DeviceLanguage(app.GetSettings());
    // An empty device language leaves the starting "en-US" in place.
    if (!device.empty()) {
        language = localisationManager->ClosestLanguage(device);
    }
    localisationManager->InitLanguages();
    // Takes the part before the hyphen: "fr-CA" gives "fr". Without a hyphen, find returns npos
    // and the whole text is taken. The result serves the log lines below and does not affect the
    // chosen table.
    const std::string_view spoken = std::string_view(device).substr(0, device.find('-'));
    if (spoken == "fr") {
        app.GetLog().Write("This system is in French. ");
    } else if (spoken == "en") {
        app.GetLog().Write("This system is in English. ");
    }
}

// The order is relied on: later steps read the first-login flag and the previous login date.
void AppManager::InitialiseManagers() {
    engine::GameObject& self = GetGameObject();
    pombleManager = self.GetComponent<PombleManager>();
    pombleManager->InitialisePombleKeys();
    bestieManager = self.GetComponent<BestieManager>();
    bestieManager->InitialiseBestieKeys();
    foodManager = self.GetComponent<FoodManager>();
    foodManager->Initialize();
    meterManager = self.GetComponent<MeterManager>();
    meterManager->InitializeMeterKeys();
    costumeManager = self.GetComponent<CostumeManager>();
    costumeManager->InitialiseCostumeKeys();
    levelManager = self.GetComponent<LevelManager>();
    levelManager->InitialiseLevelKeys();
    uiSoundsPlayer = self.GetComponent<UISoundsPlayer>();
    adManager = self.GetComponent<AdManager>();
    adManager->Initialize();
    // Merely looked up here, since it reads its settings and sends its init in its own Awake.
    analyticsManager = self.GetComponent<AnalyticsManager>();
    timeManager = self.GetComponent<TimeManager>();
    danceManager = self.GetComponent<DanceManager>();
    danceManager->InitialiseDanceKeys();
    miniGameManager = self.GetComponent<MiniGameManager>();
}

// The handle is dereferenced without a check, so the component must be on the hub's object and
// Awake must have filled the handle. The same holds for the getters below that return a reference
// from a handle.
PlayerDataManager& AppManager::GetPlayerDataManager() const {
    return *_playerDataManager;
}

PombleManager& AppManager::GetPombleManager() const {
    return *pombleManager;
}

BestieManager& AppManager::GetBestieManager() const {
    return *bestieManager;
}

CostumeManager& AppManager::GetCostumeManager() const {
    return *costumeManager;
}

DanceManager& AppManager::GetDanceManager() const {
    return *danceManager;
}

FoodManager& AppManager::GetFoodManager() const {
    return *foodManager;
}

MeterManager& AppManager::GetMeterManager() const {
    return *meterManager;
}

LevelManager& AppManager::GetLevelManager() const {
    return *levelManager;
}

AnalyticsManager& AppManager::GetAnalyticsManager() const {
    return *analyticsManager;
}

TimeManager& AppManager::GetTimeManager() const {
    return *timeManager;
}

LocalisationManager& AppManager::GetLocalisationManager() const {
    return *localisationManager;
}

UISoundsPlayer& AppManager::GetUISoundsPlayer() const {
    return *uiSoundsPlayer;
}

AdManager& AppManager::GetAdManager() const {
    return *adManager;
}

MiniGameManager& AppManager::GetMiniGameManager() const {
    return *miniGameManager;
}

// No handle is kept for this manager, so each call looks the component up again.
CandyShopManager& AppManager::GetCandyShopManager() const {
    return *GetGameObject().GetComponent<CandyShopManager>();
}

UIManager* AppManager::GetUIManager() const {
    return _uiManager;
}

void AppManager::SetUIManager(UIManager* uiManager) {
    _uiManager = uiManager;
}

std::string AppManager::Localise(std::string_view id) const {
    return localisationManager->GetText(id);
}

// A switch counts as on when its stored value is exactly 1; any other number silences that mixer
// channel.
void AppManager::ApplySoundSettings() {
    const engine::Store& store = App().GetStore();
    SetSoundMixerOn(store.GetInt(Constants::SOUNDS_ON) == 1);
    SetMusicMixerOn(store.GetInt(Constants::MUSIC_ON) == 1);
}

void AppManager::SetSoundMixerOn(bool on) {
    engine::Application& app = App();
    // The volume is in decibels, where 0 means an unchanged level rather than silence.
    app.GetAudioMixer().SetFloat(engine::Application::SoundVolumeParameter,
                                 on ? 0.0f : engine::AudioMixer::SilentDecibels);
    app.GetLog().Write(on ? "[sound on]" : "[sound off]");
}

void AppManager::SetMusicMixerOn(bool on) {
    App().GetAudioMixer().SetFloat(engine::Application::MusicVolumeParameter,
                                   on ? 0.0f : engine::AudioMixer::SilentDecibels);
}

// The price is three candies: a player with 3 can pay and is left with 0, while one with 2 is
// refused and gets false with the store unchanged. The click sounds in both cases.
bool AppManager::PayCandyForEnergy() {
    uiSoundsPlayer->ButtonClicked();
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::CANDY) || store.GetInt(Constants::CANDY) <= 2) {
        return false;
    }
    // Until the tutorial is completed, the three candies must be there but are not taken, and no
    // use is reported. The sleep meter rises by the same 50 either way.
    if (_playerDataManager->GetIsTutorialCompleted()) {
        store.SetInt(Constants::CANDY, store.GetInt(Constants::CANDY) - 3);
        analyticsManager->ReportCandyUsed("sleep");
    }
    meterManager->IncreaseSleep(50);
    return true;
}

// For a player already signed in this just writes log lines. Otherwise it asks for authentication
// and returns without looking at the outcome.
void AppManager::SignInGameServices() {
    engine::Application& app = App();
    engine::GameServices& services = app.GetGameServices();
    engine::Log& log = app.GetLog();
    if (services.IsLocalPlayerAuthenticated()) {
        log.Write("already Signed-In");
        log.Write("Local User Details : " + services.DescribeLocalPlayer());
        log.Write("InitCloudServices");
        return;
    }
    log.Write("start sign-in");
    services.AuthenticateLocalPlayer();
}

} // namespace game
