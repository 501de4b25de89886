#pragma once

namespace game {

// What the deck's look at the board found in a frame.
enum class MemoryBoardCheck {
    Nothing,
    BoardCleared, // every pair found: the board ends
    OutOfChances, // the run stopped
};

} // namespace game
