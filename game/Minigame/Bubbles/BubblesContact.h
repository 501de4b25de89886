#pragma once

#include "game/Minigame/Bubbles/BubblesCell.h"

namespace game {

// What stopped a shot, if anything: a grid bubble (cell) or the top wall.
struct BubblesContact {
    enum class Kind {
        None,
        Bubble,
        TopWall,
    };

    Kind kind = Kind::None;
    BubblesCell cell;
};

} // namespace game
