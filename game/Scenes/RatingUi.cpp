/*
 * Connects the rating dialog's three buttons to a controller added on the UI manager's object, and
 * lists the dialog among the pop-ups. A screen without the dialog gets neither.
 */
#include "game/Scenes/RatingUi.h"

#include "engine/ui/ScreenBinding.h"
#include "game/Misc/RateMyAppControllerPomble.h"
#include "game/UI/UIManager.h"

namespace game {

void BindRatingPrompt(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* dialog = screen.Find("rateMyAppDialog");
    if (dialog == nullptr) {
        return;
    }
    RateMyAppControllerPomble& controller = ui.GetGameObject().AddComponent<RateMyAppControllerPomble>();
    controller._dialog = dialog;
    // Each handler copies this pointer, so the controller must live as long as the buttons.
    RateMyAppControllerPomble* bound = &controller;
    screen.OnClick("rateMyAppDialogOk", [bound] { bound->DidClickOnOkButton(); });
    screen.OnClick("rateMyAppDialogCancel", [bound] { bound->DidClickOnCancelButton(); });
    screen.OnClick("rateMyAppDialogLater", [bound] { bound->DidClickOnRemindLaterButton(); });
    ui.popUps.push_back(dialog);
}

} // namespace game
