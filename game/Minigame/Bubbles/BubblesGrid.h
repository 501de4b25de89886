#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Minigame/Bubbles/BubblesCell.h"
#include "game/Minigame/Bubbles/BubblesMatch.h"
#include "game/Minigame/Bubbles/BubblesNeighbours.h"
#include "game/Minigame/Bubbles/BubblesShot.h"

namespace engine {
class Random;
}

namespace game {

class BubblesGridLayout;

// The bubble shooter's hexagonal grid: 7 rows of 9 cells, row 0 hanging from the top. Every
// cell keeps a colour; it holds a bubble while it is shown. The rules of sticking, popping,
// dropping and new rows live here so the scene only mirrors the cells.
class BubblesGrid {
public:
    static constexpr int ROWS = 7;
    static constexpr int COLUMNS = 9;
    static constexpr int STARTING_EMPTY_LINES = 4;
    static constexpr int MinGroupSize = 3;
    // A shot that found no cell still pops the bubble it hit together with one like neighbour.
    static constexpr int MinGroupSizeForLastOne = 2;
    // A new top row is refused while this row holds a bubble, so nothing is pushed off.
    static constexpr int LastRowBeforeFull = ROWS - 2;

    static bool IsOnGrid(BubblesCell cell);
    // Neighbours in the order the rules break ties by: right, left, up, down, then for an odd
    // column up-left and up-right, for an even column down-left and down-right.
    static BubblesNeighbours GetNeighbours(BubblesCell cell);

    // Every cell draws a random colour; the rows from ROWS - STARTING_EMPTY_LINES on start empty.
    void Build(engine::Random& random, int colourCount);
    void Set(BubblesCell cell, int type, bool shown);
    bool HoldsBubble(BubblesCell cell) const;
    int GetType(BubblesCell cell) const;
    int CountBubbles() const;

    BubblesNeighbours GetPresentNeighbours(BubblesCell cell) const;
    BubblesNeighbours GetEmptyNeighbours(BubblesCell cell) const;

    // A shot of the given colour stopped against the grid bubble hit, or against the top wall
    // when hit is none; bulletPosition is in the layout's frame.
    BubblesShot AddBubble(int type, std::optional<BubblesCell> hit, glm::vec2 bulletPosition,
                          const BubblesGridLayout& layout);
    // Pops the like-coloured group of ball when it is big enough, then drops what hangs free.
    BubblesMatch CheckMatchesForBall(BubblesCell ball, bool lastOne);
    // The present bubbles of ball's colour joined to it through each other, ball first.
    std::vector<BubblesCell> FindGroup(BubblesCell ball) const;
    // The present bubbles with no chain of present bubbles up to row 0, top row first.
    std::vector<BubblesCell> FindHangingBubbles() const;
    // Moves every row down one and fills row 0 with new bubbles; false, with the grid
    // unchanged, while the second-lowest row holds a bubble.
    bool AddLine(engine::Random& random, int colourCount);
    // Empties every cell; answers the cells that held a bubble.
    std::vector<BubblesCell> Clear();

private:
    struct Slot {
        int type = 0;
        bool shown = false;
    };

    static int IndexOf(BubblesCell cell);
    static BubblesCell CellAt(int index);
    std::optional<BubblesCell> FindStickingCell(std::optional<BubblesCell> hit, glm::vec2 bulletPosition,
                                                const BubblesGridLayout& layout) const;
    bool RowHoldsBubble(int row) const;
    void Empty(const std::vector<BubblesCell>& cells);

    std::array<Slot, ROWS * COLUMNS> _slots{};
};

} // namespace game
