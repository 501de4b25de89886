#pragma once

#include <array>
#include <string>

#include "game/Minigame/Match3/Match3Board.h"

// Boards written as text, the top row (row 6) first, seven cells a row of two characters each:
// a colour (r g b y p) and a kind (. regular, - horizontal line, | vertical line, o bomb); "**" is
// the star, ".." a piece of a colour of its own, which matches nothing, and "__" an empty cell.
namespace match3_test {

using Rows = std::array<std::string, game::Match3Board::ySize>;

game::Match3Board::Tiles Parse(const Rows& rows);
Rows Render(const game::Match3Board& board);
// The same rows, one a line, for a readable failure.
std::string Show(const Rows& rows);

} // namespace match3_test
