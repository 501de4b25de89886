#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its listeners when clicked while interactable. A button marked as the back button is
// also clicked by the device's back key (Esc on a desktop) when it is the topmost one shown.
class Button final : public Selectable {
public:
    UiEvent<> onClick;
    bool isBackButton = false;

    // As a click would, when interactable.
    void Press();
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine
