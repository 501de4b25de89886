#pragma once

#include <vector>

#include "game/Minigame/Match3/Match3Cell.h"

namespace game {

// What one operation of the match-three board did, for its controller to show: the effects that
// fired, each with the sound it makes; the pieces that burst, whose cells are now empty; the
// pieces that move to another cell; and whether a cascade pass began, the level was won or the run
// ended. Pieces may change their picture in any operation: the board's tiles say what each shows.
struct Match3Step {
    enum class Sound { None, Line, Bomb, Combination, Star };

    struct Effect {
        // Row and Column: the line through the cell; Bomb: the cell and its eight neighbours;
        // BigBomb: the large bomb effect (two bombs swapped); Star: a star at the cell.
        enum class Kind { Row, Column, Bomb, BigBomb, Star };
        Kind kind = Kind::Row;
        Match3Cell cell;
        Sound sound = Sound::None;

        bool operator==(const Effect&) const = default;
    };

    struct Move {
        Match3Cell from; // a new piece comes from above the board, row 7 and up
        Match3Cell to;
        bool isNew = false;

        bool operator==(const Move&) const = default;
    };

    std::vector<Effect> effects;
    std::vector<Match3Cell> bursts;
    std::vector<Move> moves;
    int comboCounter = 0; // the cascade pass that began (1 for the first after a swap), 0 for none
    bool leveledUp = false;
    bool gameOver = false;
};

} // namespace game
