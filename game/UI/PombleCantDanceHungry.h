#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// Explains that the pet is too hungry to dance and offers to take it where it can recover.
class PombleCantDanceHungry final : public engine::Component {
public:
    void Awake() override;
    void OnGoToKitchen();
    void OnClose();

private:
    engine::Handle<UIManager> uiManager;
};

} // namespace game
