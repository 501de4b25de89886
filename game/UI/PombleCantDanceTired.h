#pragma once

#include "engine/core/Component.h"

namespace game {

class UIManager;

// Explains that the pet is too tired to dance and offers to take it where it can recover.
class PombleCantDanceTired final : public engine::Component {
public:
    void Awake() override;
    void OnGoToBedroom();
    void OnClose();

private:
    UIManager* uiManager = nullptr;
};

} // namespace game
