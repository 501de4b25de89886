/*
 * Clears the click listeners of the popup's exit, buy and swap buttons, passing over unset ones.
 */
#include "game/UI/ItemSelectionPopupScript.h"

#include "engine/ui/Button.h"

namespace game {

void ItemSelectionPopupScript::RemoveHandlers() const {
    for (engine::Button* button : {ExitButton.Get(), BuyButton.Get(), SwapButton.Get()}) {
        if (button != nullptr) {
            button->onClick.RemoveAllListeners();
        }
    }
}

} // namespace game
