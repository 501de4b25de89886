/*
 * Decides where a stopped shot sticks and which bubbles then leave the grid, by following
 * neighbour links over one flat array of slots. A shot enters at AddBubble, which fills the
 * nearest free cell and hands it to CheckMatchesForBall. That floods the like-coloured group,
 * empties it, then floods again from the top row to find what lost its support. Build, AddLine and
 * Clear rewrite the same slots outside a shot.
 */
#include "game/Minigame/Bubbles/BubblesGrid.h"

#include <cassert>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/random/Random.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"

namespace game {

namespace {

constexpr int CellCount = BubblesGrid::ROWS * BubblesGrid::COLUMNS;

// Strictly nearer only: on a tie the first cell keeps the place.
template <typename Cells>
std::optional<BubblesCell> NearestTo(const Cells& cells, const glm::vec2 position,
                                     const BubblesGridLayout& layout) {
    // Squared distances order the cells just as true distances would, without a square root. An
    // empty list leaves this unset, which is how callers learn that no cell is free.
    std::optional<BubblesCell> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const BubblesCell cell : cells) {
        const glm::vec2 offset = layout.CellPosition(cell) - position;
        const float distance = glm::dot(offset, offset);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = cell;
        }
    }
    return nearest;
}

} // namespace

bool BubblesGrid::IsOnGrid(const BubblesCell cell) {
    return cell.row >= 0 && cell.row < ROWS && cell.column >= 0 && cell.column < COLUMNS;
}

BubblesNeighbours BubblesGrid::GetNeighbours(const BubblesCell cell) {
    const int r = cell.row;
    const int c = cell.column;
    // Odd columns sit half a cell higher, so their diagonal neighbours are in the row above.
    const int diagonalRow = c % 2 == 1 ? r - 1 : r + 1;
    // For {2, 3} the diagonals are {1, 2} and {1, 4}; for {2, 4} they are {3, 3} and {3, 5}. The
    // corner {0, 0} keeps three neighbours: {0, 1}, {1, 0} and {1, 1}.
    const BubblesCell candidates[] = {{r, c + 1}, {r, c - 1},           {r - 1, c},
                                      {r + 1, c}, {diagonalRow, c - 1}, {diagonalRow, c + 1}};
    BubblesNeighbours neighbours;
    for (const BubblesCell candidate : candidates) {
        if (IsOnGrid(candidate)) {
            neighbours.Add(candidate);
        }
    }
    return neighbours;
}

void BubblesGrid::Build(engine::Random& random, const int colourCount) {
    const int firstEmptyRow = ROWS - STARTING_EMPTY_LINES;
    for (int index = 0; index < CellCount; ++index) {
        // Hidden cells draw a colour too, so the number of draws does not depend on how many rows
        // start empty. With 7 rows and 4 empty ones, rows 0 to 2 show 27 bubbles.
        _slots[index].type = random.Range(0, colourCount);
        _slots[index].shown = CellAt(index).row < firstEmptyRow;
    }
}

void BubblesGrid::Set(const BubblesCell cell, const int type, const bool shown) {
    _slots[IndexOf(cell)] = {type, shown};
}

bool BubblesGrid::HoldsBubble(const BubblesCell cell) const {
    return _slots[IndexOf(cell)].shown;
}

int BubblesGrid::GetType(const BubblesCell cell) const {
    return _slots[IndexOf(cell)].type;
}

int BubblesGrid::CountBubbles() const {
    int count = 0;
    for (const Slot& slot : _slots) {
        count += slot.shown ? 1 : 0;
    }
    return count;
}

BubblesNeighbours BubblesGrid::GetPresentNeighbours(const BubblesCell cell) const {
    BubblesNeighbours present;
    for (const BubblesCell neighbour : GetNeighbours(cell)) {
        if (HoldsBubble(neighbour)) {
            present.Add(neighbour);
        }
    }
    return present;
}

BubblesNeighbours BubblesGrid::GetEmptyNeighbours(const BubblesCell cell) const {
    BubblesNeighbours empty;
    for (const BubblesCell neighbour : GetNeighbours(cell)) {
        if (!HoldsBubble(neighbour)) {
            empty.Add(neighbour);
        }
    }
    return empty;
}

BubblesShot BubblesGrid::AddBubble(const int type, const std::optional<BubblesCell> hit,
                                   const glm::vec2 bulletPosition, const BubblesGridLayout& layout) {
    BubblesShot shot;
    shot.stuckCell = FindStickingCell(hit, bulletPosition, layout);
    if (shot.stuckCell) {
        // The shot must be in its cell before the match check, because FindGroup answers an empty
        // group for a cell that holds no bubble.
        Set(*shot.stuckCell, type, true);
        shot.match = CheckMatchesForBall(*shot.stuckCell, false);
    } else if (hit && HoldsBubble(*hit) && GetType(*hit) == type) {
        // The shot has no cell here, so the group grows from the struck bubble and does not count
        // the shot itself.
        shot.match = CheckMatchesForBall(*hit, true);
    }
    return shot;
}

BubblesMatch BubblesGrid::CheckMatchesForBall(const BubblesCell ball, const bool lastOne) {
    BubblesMatch match;
    std::vector<BubblesCell> group = FindGroup(ball);
    const int minimum = lastOne ? MinGroupSizeForLastOne : MinGroupSize;
    // Too small a group returns before the search for hanging bubbles, so a shot that pops nothing
    // drops nothing.
    if (static_cast<int>(group.size()) < minimum) {
        return match;
    }
    match.popped = std::move(group);
    Empty(match.popped);
    // The popped cells must be empty by now, or they would still link the bubbles below them to
    // row 0.
    match.dropped = FindHangingBubbles();
    Empty(match.dropped);
    return match;
}

std::vector<BubblesCell> BubblesGrid::FindGroup(const BubblesCell ball) const {
    std::vector<BubblesCell> group;
    if (!HoldsBubble(ball)) {
        return group;
    }
    const int type = GetType(ball);
    // Cells are marked when queued, not when visited, so a bubble reached from two sides enters
    // the group once. Walking by index also stays valid when push_back reallocates the vector.
    std::array<bool, CellCount> inGroup{};
    inGroup[IndexOf(ball)] = true;
    group.push_back(ball);
    // The group grows while it is walked, so every member is visited once.
    for (std::size_t visited = 0; visited < group.size(); ++visited) {
        for (const BubblesCell neighbour : GetPresentNeighbours(group[visited])) {
            bool& member = inGroup[IndexOf(neighbour)];
            if (!member && GetType(neighbour) == type) {
                member = true;
                group.push_back(neighbour);
            }
        }
    }
    return group;
}

std::vector<BubblesCell> BubblesGrid::FindHangingBubbles() const {
    std::array<bool, CellCount> connected{};
    std::vector<BubblesCell> reached;
    reached.reserve(CellCount);
    // The flood starts from the bubbles in row 0, whatever their colour. With that row empty
    // nothing is reached, and every bubble left counts as hanging.
    for (int column = 0; column < COLUMNS; ++column) {
        const BubblesCell top{0, column};
        if (HoldsBubble(top)) {
            connected[IndexOf(top)] = true;
            reached.push_back(top);
        }
    }
    for (std::size_t visited = 0; visited < reached.size(); ++visited) {
        for (const BubblesCell neighbour : GetPresentNeighbours(reached[visited])) {
            bool& mark = connected[IndexOf(neighbour)];
            if (!mark) {
                mark = true;
                reached.push_back(neighbour);
            }
        }
    }
    std::vector<BubblesCell> hanging;
    for (int index = 0; index < CellCount; ++index) {
        if (_slots[index].shown && !connected[index]) {
            hanging.push_back(CellAt(index));
        }
    }
    return hanging;
}

bool BubblesGrid::AddLine(engine::Random& random, const int colourCount) {
    if (RowHoldsBubble(LastRowBeforeFull)) {
        return false;
    }
    // Copies from the bottom up so that each row is read before it is overwritten; starting at row
    // 1 would spread row 0 over the whole grid.
    for (int row = ROWS - 1; row > 0; --row) {
        for (int column = 0; column < COLUMNS; ++column) {
            _slots[IndexOf({row, column})] = _slots[IndexOf({row - 1, column})];
        }
    }
    for (int column = 0; column < COLUMNS; ++column) {
        Set({0, column}, random.Range(0, colourCount), true);
    }
    return true;
}

std::vector<BubblesCell> BubblesGrid::Clear() {
    std::vector<BubblesCell> cleared;
    for (int index = 0; index < CellCount; ++index) {
        if (_slots[index].shown) {
            cleared.push_back(CellAt(index));
            _slots[index].shown = false;
        }
    }
    return cleared;
}

int BubblesGrid::IndexOf(const BubblesCell cell) {
    assert(IsOnGrid(cell));
    // Rows lie one after another: {2, 3} is 2 * 9 + 3 = 21, and CellAt(21) gives it back. Callers
    // must pass a cell on the grid, since {0, 9} would give 9, the slot of {1, 0}, once asserts
    // are compiled out.
    return cell.row * COLUMNS + cell.column;
}

BubblesCell BubblesGrid::CellAt(const int index) {
    return {index / COLUMNS, index % COLUMNS};
}

std::optional<BubblesCell> BubblesGrid::FindStickingCell(const std::optional<BubblesCell> hit,
                                                         const glm::vec2 bulletPosition,
                                                         const BubblesGridLayout& layout) const {
    // A hit limits the choice to that bubble's free neighbours; when it has none the answer is
    // empty, and the top row is not tried instead.
    if (hit) {
        return NearestTo(GetEmptyNeighbours(*hit), bulletPosition, layout);
    }
    std::vector<BubblesCell> emptyTopCells;
    for (int column = 0; column < COLUMNS; ++column) {
        if (!HoldsBubble({0, column})) {
            emptyTopCells.push_back({0, column});
        }
    }
    return NearestTo(emptyTopCells, bulletPosition, layout);
}

bool BubblesGrid::RowHoldsBubble(const int row) const {
    for (int column = 0; column < COLUMNS; ++column) {
        if (HoldsBubble({row, column})) {
            return true;
        }
    }
    return false;
}

void BubblesGrid::Empty(const std::vector<BubblesCell>& cells) {
    for (const BubblesCell cell : cells) {
        _slots[IndexOf(cell)].shown = false;
    }
}

} // namespace game
