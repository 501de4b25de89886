#pragma once

namespace game {

// One place of the bubble grid: row 0 at the top, column 0 at the left. Row and column -1 stand
// for a bubble outside the grid.
struct BubblesCell {
    int row = -1;
    int column = -1;

    bool operator==(const BubblesCell&) const = default;
};

} // namespace game
