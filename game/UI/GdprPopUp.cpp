/*
 * Stores the player's consent answer as the text "true" or "false", then closes and moves the
 * tutorial on. Both answers end in Close, so a no advances the tutorial just as a yes does; only a
 * yes also notifies the analytics manager.
 */
#include "game/UI/GdprPopUp.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {

void GdprPopUp::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void GdprPopUp::YesButtonPressed() {
    App().GetStore().SetString(Constants::GDPR, "true");
    AppManager::instance->GetAnalyticsManager().OnConsentGiven();
    Close();
}

void GdprPopUp::NoButtonPressed() {
    App().GetStore().SetString(Constants::GDPR, "false");
    Close();
}

void GdprPopUp::Close() {
    // Flushed before the tutorial continues, so the answer is written out first.
    App().GetStore().Flush();
    if (uiManager != nullptr) {
        if (auto* tutorial = uiManager->GetGameObject().GetComponent<TutorialManager>()) {
            tutorial->NextTutorialStep();
        }
    }
    GetGameObject().SetActive(false);
}

} // namespace game
