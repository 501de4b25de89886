#pragma once

#include "engine/core/Component.h"

namespace game {

// Asks before a run is left half-way: yes goes home, no carries on.
class MinigameQuitScreen final : public engine::Component {
public:
    void OnEnable() override;
    void Confirm();
    void Cancel();
};

} // namespace game
