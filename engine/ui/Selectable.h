#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

// What buttons, toggles and dropdowns share: they can be switched off (interactable), and they
// tint their target graphic while pressed or not interactable.
class Selectable : public Component, public PressHandler {
public:
    Handle<Graphic> targetGraphic;
    Color normalTint = Color::White();
    Color pressedTint{0.82f, 0.78f, 0.82f, 1.0f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.55f};

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
