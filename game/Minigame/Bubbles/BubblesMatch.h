#pragma once

#include <vector>

#include "game/Minigame/Bubbles/BubblesCell.h"

namespace game {

// What one match check took off the grid: the like-coloured group that popped and the bubbles
// that dropped because nothing held them to the top row any more. Both empty when nothing
// popped. The cells are empty by now but keep their colours for the falling effects.
struct BubblesMatch {
    std::vector<BubblesCell> popped;
    std::vector<BubblesCell> dropped;

    int Count() const { return static_cast<int>(popped.size() + dropped.size()); }
};

} // namespace game
