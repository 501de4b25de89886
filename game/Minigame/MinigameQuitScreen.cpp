/*
 * Plays a sound when the quit question opens, then either loads the master scene on Confirm or
 * just hides the popup on Cancel.
 */
#include "game/Minigame/MinigameQuitScreen.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/SceneNames.h"

namespace game {

void MinigameQuitScreen::OnEnable() {
    AppManager::instance->GetUISoundsPlayer().ButtonClicked();
}

void MinigameQuitScreen::Confirm() {
    AppManager& hub = *AppManager::instance;
    // The meter manager hears that the minigame is over before the next scene is requested.
    hub.GetMeterManager().UpdatePlayingMinigame(false);
    App().GetSceneManager().LoadScene(SceneNames::Master);
    hub.GetUISoundsPlayer().PopUpClosed();
}

void MinigameQuitScreen::Cancel() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
