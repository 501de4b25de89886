/*
 * Runs the tip's two ways out. Pressing the box leaves the closing to UIManager, and does nothing
 * if none was found at start; the close button plays its sound through AppManager and hides the
 * tip directly.
 */
#include "game/UI/PombleTipScreen.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"

namespace game {

void PombleTipScreen::Start() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void PombleTipScreen::OnBoxPressed() {
    if (uiManager != nullptr) {
        uiManager->ClosePombleTipScreen();
    }
}

void PombleTipScreen::OnClosePressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    Hide();
}

void PombleTipScreen::Hide() {
    GetGameObject().SetActive(false);
}

} // namespace game
