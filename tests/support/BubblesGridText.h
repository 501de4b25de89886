#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/Minigame/Bubbles/BubblesCell.h"
#include "game/Minigame/Bubbles/BubblesGrid.h"

namespace game {

// Lets failures print cells as (row, column).
inline void PrintTo(const BubblesCell& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.column << ")";
}

} // namespace game

namespace testing_support {

// Bubble grids written as text: one string per row from the top, one character per column, '.'
// for an empty cell and a digit for a bubble of that colour. Rows left out are empty. Even
// columns hang half a cell lower than odd ones, so (r, c) of an odd column touches (r - 1, c ± 1).
game::BubblesGrid GridFromText(const std::vector<std::string>& rows);
// All ROWS rows.
std::vector<std::string> GridToText(const game::BubblesGrid& grid);
// The same rows, padded to all ROWS rows, for comparing with GridToText.
std::vector<std::string> PaddedRows(const std::vector<std::string>& rows);
// The cells marked 'x' in rows of the same form, top row first.
std::vector<game::BubblesCell> CellsFromMask(const std::vector<std::string>& rows);

} // namespace testing_support
