/*
 * Closes the costume tip and, when the player accepts it, switches the home to the wardrobe
 * screen. The screen manager is found by tag at start.
 */
#include "game/UI/CustomizationPopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"

namespace game {

void CustomizationPopUp::Start() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void CustomizationPopUp::OnGoButtonPressed() {
    Hide();
    // With no tagged home found, the go button only closes the tip.
    if (uiManager != nullptr) {
        uiManager->SwitchMainScreen(UIManager::CustomizationScreen);
    }
}

void CustomizationPopUp::OnCloseButtonPressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    Hide();
}

void CustomizationPopUp::Hide() {
    GetGameObject().SetActive(false);
}

} // namespace game
