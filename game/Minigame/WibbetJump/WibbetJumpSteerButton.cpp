/*
 * Passes presses and releases on to the callbacks; one that isn't set is skipped, not called.
 */
#include "game/Minigame/WibbetJump/WibbetJumpSteerButton.h"

namespace game {

void WibbetJumpSteerButton::OnPointerDown(const engine::PointerEvent&) {
    if (onPressed) {
        onPressed();
    }
}

void WibbetJumpSteerButton::OnPointerUp(const engine::PointerEvent&) {
    if (onReleased) {
        onReleased();
    }
}

} // namespace game
