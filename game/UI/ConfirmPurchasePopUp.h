#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

class UIManager;

// Asks before the wardrobe buys a costume with candy.
class ConfirmPurchasePopUp final : public engine::Component {
public:
    void Start() override;

    void SetCostumeId(int id);
    void OnYesPressed();
    void OnNoPressed();

    engine::Handle<engine::Text> costLabel;
    engine::Handle<UIManager> uiManager;
    int costumeId = 0;
};

} // namespace game
