/*
 * Shows a costume's price and, on yes, passes the remembered id to the costume manager for
 * purchase.
 */
#include "game/UI/ConfirmPurchasePopUp.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"

namespace game {

void ConfirmPurchasePopUp::Start() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

// Must be called for each offer, since OnYesPressed buys whichever id was set last. The price
// label is optional.
void ConfirmPurchasePopUp::SetCostumeId(int id) {
    costumeId = id;
    if (costLabel != nullptr) {
        costLabel->SetText(std::to_string(AppManager::instance->GetCostumeManager().GetPrice(id)));
    }
}

void ConfirmPurchasePopUp::OnYesPressed() {
    // The pop-up closes whatever comes of the purchase; the result is not looked at here.
    GetGameObject().SetActive(false);
    AppManager::instance->GetCostumeManager().TryToPurchaseCostume(costumeId);
}

void ConfirmPurchasePopUp::OnNoPressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
