/*
 * Translates boards between text and tiles, so that tests can write a position down and read one
 * back. Parse and Render visit the cells in the same flipped row order, and the two string tables
 * give each letter its value by its position. An empty cell can only be rendered: Parse throws on
 * it, as on other text it does not know.
 */
#include "game/Minigame/Match3/Match3BoardText.h"

#include <stdexcept>
#include <string_view>

namespace match3_test {
namespace {

using game::Match3Board;
using game::Match3Cell;
using game::Match3Tile;
using Kind = Match3Tile::Kind;

constexpr std::string_view Colours = "rgbyp";
// The position found here is cast straight to the tile's kind, so the order must follow the enum.
constexpr std::string_view Kinds = ".-|o";
constexpr int OwnColours = 100; // beyond the game's colours, one per cell

Match3Tile ParseCell(std::string_view text, int index) {
    if (text == "..") {
        // Cell (2, 0) has index 14 and gets colour 114, which no other parsed cell shares.
        return {OwnColours + index};
    }
    if (text == "**") {
        return {-1, Kind::Star};
    }
    const auto colour = Colours.find(text[0]);
    const auto kind = Kinds.find(text[1]);
    if (colour == std::string_view::npos || kind == std::string_view::npos) {
        throw std::invalid_argument("not a cell: " + std::string(text));
    }
    return {static_cast<int>(colour), static_cast<Kind>(kind)};
}

std::string RenderCell(const std::optional<Match3Tile>& tile) {
    if (!tile) {
        return "__";
    }
    // Must come before the table lookups: a parsed star has colour -1, which is no index into
    // Colours.
    if (tile->IsStar()) {
        return "**";
    }
    if (tile->pieceColor >= OwnColours) {
        return "..";
    }
    return {Colours[static_cast<std::size_t>(tile->pieceColor)], Kinds[static_cast<std::size_t>(tile->kind)]};
}

} // namespace

Match3Board::Tiles Parse(const Rows& rows) {
    Match3Board::Tiles tiles;
    for (int row = 0; row < Match3Board::ySize; ++row) {
        const std::string& line = rows[static_cast<std::size_t>(Match3Board::ySize - 1 - row)];
        for (int column = 0; column < Match3Board::xSize; ++column) {
            const int index = column * Match3Board::ySize + row;
            // A cell takes two characters and a space, so column 2 starts at character 6.
            tiles[static_cast<std::size_t>(index)] =
                ParseCell(std::string_view(line).substr(static_cast<std::size_t>(column) * 3, 2), index);
        }
    }
    return tiles;
}

Rows Render(const Match3Board& board) {
    Rows rows;
    for (int row = 0; row < Match3Board::ySize; ++row) {
        std::string& line = rows[static_cast<std::size_t>(Match3Board::ySize - 1 - row)];
        for (int column = 0; column < Match3Board::xSize; ++column) {
            line += (column > 0 ? " " : "") + RenderCell(board.GetTile(Match3Cell{column, row}));
        }
    }
    return rows;
}

std::string Show(const Rows& rows) {
    std::string text;
    for (const std::string& line : rows) {
        text += "\n  " + line;
    }
    return text;
}

} // namespace match3_test
