/*
 * Converts between bubble grids and rows of text, so tests can write and compare boards as
 * pictures. Input rows first go through PaddedRows, which lets the loops index every cell of the
 * full board. GridToText writes the same form back, so its result can be compared with the padded
 * input.
 */
#include "support/BubblesGridText.h"

#include <cassert>

namespace testing_support {

using game::BubblesCell;
using game::BubblesGrid;

BubblesGrid GridFromText(const std::vector<std::string>& rows) {
    BubblesGrid grid;
    const std::vector<std::string> padded = PaddedRows(rows);
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            const char mark = padded[row][column];
            const bool shown = mark != '.';
            // '3' becomes a shown bubble of type 3, while '.' becomes type 0 and not shown. The
            // flag is what tells an empty cell from a bubble written '0'.
            grid.Set({row, column}, shown ? mark - '0' : 0, shown);
        }
    }
    return grid;
}

std::vector<std::string> GridToText(const BubblesGrid& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        std::string text;
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            const BubblesCell cell{row, column};
            text += grid.HoldsBubble(cell) ? static_cast<char>('0' + grid.GetType(cell)) : '.';
        }
        rows.push_back(text);
    }
    return rows;
}

// Short rows are filled with dots on the right and absent rows are added at the bottom, so "12"
// keeps its bubbles in columns 0 and 1. Too many rows or columns trip an assert instead of being
// cut.
std::vector<std::string> PaddedRows(const std::vector<std::string>& rows) {
    assert(static_cast<int>(rows.size()) <= BubblesGrid::ROWS);
    std::vector<std::string> padded = rows;
    for (std::string& row : padded) {
        assert(static_cast<int>(row.size()) <= BubblesGrid::COLUMNS);
        row.resize(BubblesGrid::COLUMNS, '.');
    }
    padded.resize(BubblesGrid::ROWS, std::string(BubblesGrid::COLUMNS, '.'));
    return padded;
}

std::vector<BubblesCell> CellsFromMask(const std::vector<std::string>& rows) {
    std::vector<BubblesCell> cells;
    const std::vector<std::string> padded = PaddedRows(rows);
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            if (padded[row][column] == 'x') {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

} // namespace testing_support
