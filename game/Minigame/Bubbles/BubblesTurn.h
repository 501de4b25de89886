#pragma once

#include <vector>

#include "game/Minigame/Bubbles/BubblesCell.h"

namespace game {

// What follows a settled or lost shot.
struct BubblesTurn {
    enum class Outcome {
        // A new bubble is loaded; lineAdded tells whether a new top row came in with it.
        NextBubble,
        // The level's target was reached: cleared lists the bubbles that fall; a new grid
        // follows once the transition is over.
        LevelUp,
        // No shots are left: the run ends.
        GameOver,
    };

    Outcome outcome = Outcome::NextBubble;
    bool lineAdded = false;
    std::vector<BubblesCell> cleared;
};

} // namespace game
