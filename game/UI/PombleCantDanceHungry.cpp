/*
 * Handles the two buttons of a popup: one switches the home to the hunger screen and then hides
 * the popup, the other only hides it, as does the first when no UIManager was found.
 */
#include "game/UI/PombleCantDanceHungry.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/UI/UIManager.h"

namespace game {

void PombleCantDanceHungry::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void PombleCantDanceHungry::OnGoToKitchen() {
    if (uiManager != nullptr) {
        uiManager->SwitchMainScreen(UIManager::HungerScreen);
    }
    GetGameObject().SetActive(false);
}

void PombleCantDanceHungry::OnClose() {
    GetGameObject().SetActive(false);
}

} // namespace game
