#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// The pet tip shown at start: its box leads to the pet page of the shop.
class PombleTipScreen final : public engine::Component {
public:
    void Start() override;

    void OnBoxPressed();
    void OnClosePressed();

    engine::Handle<UIManager> uiManager;

private:
    void Hide();
};

} // namespace game
