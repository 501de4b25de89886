#pragma once

#include "game/Minigame/MiniGameController.h"

namespace game {

// The donut hop prototype: no score, no end and no rewards; the shared screens only offer the
// way home. The player and the donuts do the rest.
class DonutHopGameController final : public MiniGameController {
public:
    void Start() override;
};

} // namespace game
