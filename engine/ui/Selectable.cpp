/*
 * Turns the interactable and pressed flags into one tint on the target graphic, by calling
 * ApplyTint after each change. Disabled ranks above pressed, and pressed above normal.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (targetGraphic == nullptr) {
        targetGraphic = GetGameObject().GetComponent<Graphic>();
    }
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press on a disabled control leaves the flag false, so enabling it later does not show a
    // stale press.
    _pressed = _interactable;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (targetGraphic != nullptr) {
        targetGraphic->SetTint(!_interactable ? disabledTint : _pressed ? pressedTint : normalTint);
    }
}

} // namespace engine
