/*
 * Handles the two buttons of a popup: one switches the home to the sleep screen and then hides the
 * popup, the other only hides it, as does the first without a UIManager.
 */
#include "game/UI/PombleCantDanceTired.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/UI/UIManager.h"

namespace game {

void PombleCantDanceTired::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void PombleCantDanceTired::OnGoToBedroom() {
    if (uiManager != nullptr) {
        uiManager->SwitchMainScreen(UIManager::SleepScreen);
    }
    GetGameObject().SetActive(false);
}

void PombleCantDanceTired::OnClose() {
    GetGameObject().SetActive(false);
}

} // namespace game
