#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// The costume tip shown at start: it leads to the wardrobe.
class CustomizationPopUp final : public engine::Component {
public:
    void Start() override;

    void OnGoButtonPressed();
    void OnCloseButtonPressed();

    engine::Handle<UIManager> uiManager;

private:
    void Hide();
};

} // namespace game
