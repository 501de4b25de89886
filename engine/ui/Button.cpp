/*
 * Routes pointer clicks through Press, so both paths share one active-and-interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

} // namespace engine
