#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// Explains that the pet is too tired to dance and offers to take it where it can recover.
class PombleCantDanceTired final : public engine::Component {
public:
    void Awake() override;
    void OnGoToBedroom();
    void OnClose();

private:
    engine::Handle<UIManager> uiManager;
};

} // namespace game
