#pragma once

namespace game {

// A cell of the match-three board: column 0 at the left, row 0 at the bottom. Cells above the
// board (row 7 and up) are where new pieces come from.
struct Match3Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Match3Cell&) const = default;
};

} // namespace game
