/*
 * Connects the settings overlay to the store and the sound mixer. Start copies the stored values
 * into the toggles; from then on each toggle handler goes through SaveToggle, which writes the
 * store and, for sound and music, switches the mixer as well. The remaining buttons reset or fill
 * the player's data, open the credits or close the overlay.
 */
#include "game/UI/SettingsScreen.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {

void SettingsScreen::Start() {
    engine::Application& app = App();
    const engine::Store& store = app.GetStore();
    engine::GameObject* home = app.GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
    if (versionText != nullptr) {
        versionText->SetText(VersionText());
    }
    const auto show = [&](engine::Toggle* toggle, const char* key) {
        if (toggle != nullptr) {
            // Set without notifying, so that showing a stored value does not count as a change by
            // the player. Only a stored 1 shows as on.
            toggle->SetIsOnWithoutNotify(store.GetInt(key) == 1);
        }
    };
    show(notificationsToggle, Constants::NOTIFICATIONS_ON);
    show(soundToggle, Constants::SOUNDS_ON);
    show(musicToggle, Constants::MUSIC_ON);
    // Set both ways, so the buttons are hidden outside developer mode even if the scene has them
    // active.
    for (engine::GameObject* developerButton : {resetButton, unlockButton}) {
        if (developerButton != nullptr) {
            developerButton->SetActive(AppManager::devMode);
        }
    }
}

// The localised "version" prefix joins here once the game has its localisation tables.
std::string SettingsScreen::VersionText() const {
    return AppManager::instance->Localise("version") + ": " + App().GetVersion();
}

void SettingsScreen::SaveToggle(const engine::Toggle* toggle, const char* key, const char* logName,
                                MixerSwitch mixerSwitch) {
    if (toggle == nullptr) {
        return;
    }
    engine::Application& app = App();
    const int value = toggle->IsOn() ? 1 : 0;
    app.GetStore().SetInt(key, value);
    // Notifications pass no switch, as they have no mixer channel; their value is only stored and
    // logged.
    if (mixerSwitch != nullptr && AppManager::instance != nullptr) {
        (AppManager::instance->*mixerSwitch)(value == 1);
    }
    app.GetLog().Write(std::string("[settings] ") + logName + " " + std::to_string(value));
    app.GetStore().Flush();
}

void SettingsScreen::ToggleNotifications() {
    SaveToggle(notificationsToggle, Constants::NOTIFICATIONS_ON, "notificationsOn", nullptr);
}

void SettingsScreen::ToggleSound() {
    SaveToggle(soundToggle, Constants::SOUNDS_ON, "soundOn", &AppManager::SetSoundMixerOn);
}

void SettingsScreen::ToggleMusic() {
    SaveToggle(musicToggle, Constants::MUSIC_ON, "musicOn", &AppManager::SetMusicMixerOn);
}

void SettingsScreen::OnResetButtonPressed() {
    engine::Application& app = App();
    app.GetStore().DeleteAll();
    // Quitting right after the wipe keeps the running game from carrying on with progress it had
    // already loaded.
    app.RequestQuit();
}

// Writes the values straight to the store, not through the managers that own them, and flushes
// once after the last one.
void SettingsScreen::OnUnlockAllButtonPressed() {
    engine::Store& store = App().GetStore();
    for (const char* meter :
         {Constants::HAPPY_METER, Constants::SLEEP_METER, Constants::BESTIE_METER, Constants::HUNGER_METER}) {
        store.SetInt(meter, UnlockedMeter);
    }
    store.SetInt(Constants::ICECREAM, UnlockedCurrency);
    store.SetInt(Constants::CANDY, UnlockedCurrency);
    store.SetInt(Constants::PLAYER_LEVEL, UnlockedLevel);
    store.Flush();
}

void SettingsScreen::OpenCredits() {
    AppManager::instance->GetUISoundsPlayer().ButtonClicked();
    App().GetSceneManager().LoadScene(SceneNames::Credits);
}

void SettingsScreen::Close() {
    if (uiManager != nullptr) {
        uiManager->ClosePopUpUI(true);
        // The UIManager does the closing, so the overlay hides itself only where there is none.
        return;
    }
    GetGameObject().SetActive(false);
}

} // namespace game
