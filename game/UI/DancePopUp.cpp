/*
 * Offers a way to the dance shop and hides itself on either button. Start looks up the UIManager
 * by its tag; if none is found, the go button only closes the popup. The close sound belongs to
 * the close button alone.
 */
#include "game/UI/DancePopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"

namespace game {

void DancePopUp::Start() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void DancePopUp::OnGoButtonPressed() {
    Hide();
    if (uiManager != nullptr) {
        uiManager->SwicthToDanceShop();
    }
}

void DancePopUp::OnCloseButtonPressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    Hide();
}

void DancePopUp::Hide() {
    GetGameObject().SetActive(false);
}

} // namespace game
