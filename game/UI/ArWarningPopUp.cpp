/*
 * Closes the warning with a log line and a sound, and on the way home loads the home scene as
 * well. Close builds on ARModeClose, so both buttons share the same clean-up.
 */
#include "game/UI/ArWarningPopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/SceneNames.h"

namespace game {

void ArWarningPopUp::Close() {
    ARModeClose();
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

void ArWarningPopUp::ARModeClose() {
    App().GetLog().Write("close");
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
