#pragma once

#include <optional>

#include "game/Minigame/Bubbles/BubblesCell.h"
#include "game/Minigame/Bubbles/BubblesMatch.h"

namespace game {

// How a shot settled: the cell it now fills, or none when no cell took it (the shot then falls
// as an effect of its own colour), and what its match check took off the grid.
struct BubblesShot {
    std::optional<BubblesCell> stuckCell;
    BubblesMatch match;
};

} // namespace game
