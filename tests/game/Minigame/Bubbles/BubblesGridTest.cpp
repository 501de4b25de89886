/*
 * Checks the bubble grid without a running game: which cells are neighbours, how new rows are
 * filled, which bubbles lose their hold, which groups pop and where a shot ends up. Grids are
 * written as text, one string per row from the top, with a digit for a bubble's type and a dot for
 * an empty cell. GridFromText builds a grid from such rows and GridToText reads it back at full
 * size, so short expectations pass through PaddedRows before they are compared. The case tables
 * run through parameterised tests, and the remaining tests cover single rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/random/Random.h"
#include "game/Minigame/Bubbles/BubblesGrid.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"
#include "support/BubblesGridText.h"

namespace {

using game::BubblesCell;
using game::BubblesGrid;
using game::BubblesGridLayout;
using testing_support::CellsFromMask;
using testing_support::GridFromText;
using testing_support::GridToText;
using testing_support::PaddedRows;
using Rows = std::vector<std::string>;

// Bubbles one unit wide and high, the grid holder at the origin: cell (r, c) sits at
// (0.875 c, -r), half a unit lower in an even column.
const BubblesGridLayout UnitLayout(1.0f, 1.0f, {0.0f, 0.0f});

std::vector<BubblesCell> AllCells() {
    std::vector<BubblesCell> cells;
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

// Comparing vectors also compares their order, so a test using this fails when the right
// neighbours come in the wrong order.
std::vector<BubblesCell> ToVector(const game::BubblesNeighbours& neighbours) {
    return {neighbours.begin(), neighbours.end()};
}

struct NeighbourCase {
    const char* name;
    BubblesCell cell;
    // In the order GetNeighbours gives them. The order matters beyond this test: a shot equally
    // near two free cells takes the one listed first.
    std::vector<BubblesCell> expected;
};

// GoogleTest finds this overload through the type's namespace and shows the name in failure
// messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const NeighbourCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesGridNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(BubblesGridNeighbours, ComeInTheirOrderAndOnlyOnTheGrid) {
    EXPECT_EQ(ToVector(BubblesGrid::GetNeighbours(GetParam().cell)), GetParam().expected);
}

// The order is right, left, above, below, then the left and right diagonals, with cells off the
// grid left out. An even column hangs half a unit lower, so its diagonals lie in the row below:
// (3, 4) touches (4, 3) and (4, 5). An odd column has them in the row above: (3, 3) touches (2, 2)
// and (2, 4).
INSTANTIATE_TEST_SUITE_P(
    Cells, BubblesGridNeighbours,
    ::testing::Values(
        NeighbourCase{"TopLeftCorner", {0, 0}, {{0, 1}, {1, 0}, {1, 1}}},
        NeighbourCase{"TopRowOddColumn", {0, 1}, {{0, 2}, {0, 0}, {1, 1}}},
        NeighbourCase{"TopRightCorner", {0, 8}, {{0, 7}, {1, 8}, {1, 7}}},
        NeighbourCase{"InnerOddColumn", {3, 3}, {{3, 4}, {3, 2}, {2, 3}, {4, 3}, {2, 2}, {2, 4}}},
        NeighbourCase{"InnerEvenColumn", {3, 4}, {{3, 5}, {3, 3}, {2, 4}, {4, 4}, {4, 3}, {4, 5}}},
        NeighbourCase{"BottomRowOddColumn", {6, 1}, {{6, 2}, {6, 0}, {5, 1}, {5, 0}, {5, 2}}},
        NeighbourCase{"BottomRightCorner", {6, 8}, {{6, 7}, {5, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Neighbours are exactly the cells whose pictures touch in the laid-out grid, both ways.
TEST(BubblesGridTest, NeighboursAreTheCellsThatTouch) {
    for (const BubblesCell cell : AllCells()) {
        const std::vector<BubblesCell> neighbours = ToVector(BubblesGrid::GetNeighbours(cell));
        for (const BubblesCell other : AllCells()) {
            const float distance =
                glm::distance(UnitLayout.CellPosition(cell), UnitLayout.CellPosition(other));
            // Touching centres are 1 apart within a column and sqrt(0.875² + 0.5²), about 1.008,
            // across columns. The next nearest are about 1.74 apart, so 1.1 separates the two
            // groups with room for rounding.
            const bool touching = other != cell && distance < 1.1f;
            const bool listed = std::find(neighbours.begin(), neighbours.end(), other) != neighbours.end();
            EXPECT_EQ(listed, touching) << "(" << cell.row << ", " << cell.column << ") and (" << other.row
                                        << ", " << other.column << ")";
        }
    }
}

TEST(BubblesGridTest, ANewGridHasThreeFullRowsOfSeededColours) {
    engine::Random random(7);
    BubblesGrid grid;
    grid.Build(random, 4);
    const Rows text = GridToText(grid);
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        const bool full = text[row].find('.') == std::string::npos;
        const bool empty = text[row] == std::string(BubblesGrid::COLUMNS, '.');
        EXPECT_TRUE(row < 3 ? full : empty) << text[row];
    }
    const std::string colours = text[0] + text[1] + text[2];
    EXPECT_EQ(colours.find_first_not_of("0123"), std::string::npos) << colours;
    // All four colours turn up among the 27 bubbles for this seed. That is a property of the draw,
    // not a promise of Build, so changing the seed or the order of draws may break this line
    // alone.
    EXPECT_EQ(std::set<char>(colours.begin(), colours.end()).size(), 4u) << colours;

    // A second generator with the same seed must give the same grid, which shows that Build takes
    // its randomness from the generator passed in.
    engine::Random again(7);
    BubblesGrid same;
    same.Build(again, 4);
    EXPECT_EQ(GridToText(same), text);
}

struct HangingCase {
    const char* name;
    Rows grid;
    // A mask over the grid: an x marks each bubble expected to hang free, and rows left out expect
    // none.
    Rows expectedDrops;
};

void PrintTo(const HangingCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesGridHanging : public ::testing::TestWithParam<HangingCase> {};

// The grid is const here: the search only reports the cells and leaves the bubbles in place. Their
// removal is covered by the CheckMatchesForBall cases.
TEST_P(BubblesGridHanging, AreTheBubblesWithNoChainToTheTopRow) {
    const BubblesGrid grid = GridFromText(GetParam().grid);
    EXPECT_EQ(grid.FindHangingBubbles(), CellsFromMask(GetParam().expectedDrops));
}

// A bubble drops exactly when no chain of bubbles joins it to row 0, whichever way the chain
// runs: through its right-hand neighbours or down and back up.
INSTANTIATE_TEST_SUITE_P(
    Grids, BubblesGridHanging,
    ::testing::Values(
        HangingCase{"AllHeld", {"111111111", "2.2.2.2.2"}, {}},
        HangingCase{"BelowAnEmptyRow", {"111111111", ".........", "..3......"}, {"", "", "..x"}},
        HangingCase{"HeldThroughItsRightHandNeighbours", {"...1.....", "1111....."}, {}},
        HangingCase{"HeldThroughTheRowBelow", {"1........", "1.22.....", ".2......."}, {}},
        HangingCase{"OneClusterHeldOneFree", {"1.......1", "1........", "......22."}, {"", "", "......xx."}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MatchCase {
    const char* name;
    Rows grid;
    BubblesCell ball;
    // Lowers the group size needed from three to two. A single bubble does not pop even then.
    bool lastOne;
    // The grid after both the popped and the dropped bubbles have gone.
    Rows expectedGrid;
    int expectedPopped;
    int expectedDropped;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesGridCheckMatches : public ::testing::TestWithParam<MatchCase> {};

// Popped and dropped bubbles are counted apart, because the resulting grid alone could not tell a
// bubble that matched from one that merely lost its hold.
TEST_P(BubblesGridCheckMatches, PopsABigEnoughGroupAndDropsWhatItHeld) {
    const MatchCase& c = GetParam();
    BubblesGrid grid = GridFromText(c.grid);
    const game::BubblesMatch match = grid.CheckMatchesForBall(c.ball, c.lastOne);
    EXPECT_EQ(GridToText(grid), PaddedRows(c.expectedGrid));
    EXPECT_EQ(static_cast<int>(match.popped.size()), c.expectedPopped);
    EXPECT_EQ(static_cast<int>(match.dropped.size()), c.expectedDropped);
}

// In WhatHungFromTheGroupDrops the three 1s pop from row 0. The 4 at (1, 1) touched only those in
// the top row, so it falls and takes the 4 at (2, 1) along: 3 popped, 2 dropped. In
// OnlyWhatLostItsHoldDrops the 5 at (1, 3) stays, because the 2 above it at (0, 3) is still there.
INSTANTIATE_TEST_SUITE_P(
    Grids, BubblesGridCheckMatches,
    ::testing::Values(
        MatchCase{"ThreeInARow", {"111222333"}, {0, 1}, false, {"...222333"}, 3, 0},
        MatchCase{"TwoAreNotEnough", {"11.222333"}, {0, 0}, false, {"11.222333"}, 0, 0},
        MatchCase{"TwoAreEnoughForTheLastOne", {"11.222333"}, {0, 0}, true, {"...222333"}, 2, 0},
        MatchCase{"OneIsNeverEnough", {"1.2222333"}, {0, 0}, true, {"1.2222333"}, 0, 0},
        MatchCase{"GroupRunsDiagonally", {"122222222", ".11"}, {1, 2}, false, {".22222222"}, 3, 0},
        // (1, 0) hangs lower than (0, 1) and does not touch it.
        MatchCase{
            "NoGroupAcrossCellsThatDoNotTouch", {"21", "1", "1"}, {2, 0}, false, {"21", "1", "1"}, 0, 0},
        MatchCase{"WhatHungFromTheGroupDrops", {"111222333", ".4", ".4"}, {0, 1}, false, {"...222333"}, 3, 2},
        MatchCase{
            "OnlyWhatLostItsHoldDrops", {"111222333", "4..5"}, {0, 0}, false, {"...222333", "...5"}, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct StickCase {
    const char* name;
    Rows grid;
    std::optional<BubblesCell> hit; // none: the top wall
    glm::vec2 bulletPosition;
    int type;
    // None when the shot finds no free cell; it is then not stored in the grid, even if it makes
    // other bubbles pop.
    std::optional<BubblesCell> expectedCell;
    Rows expectedGrid;
    // Popped and dropped bubbles together, including the shot itself if it stuck and then popped.
    int expectedCount;
};

void PrintTo(const StickCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesGridAddBubble : public ::testing::TestWithParam<StickCase> {};

// One AddBubble call both places the shot and resolves matches, so the expected grid is the state
// after popping and dropping. After hitting a bubble, the candidates are the free neighbours of
// that bubble; after the top wall, the free cells of row 0. For example, a shot at (0.9, -0.9)
// that hit (0, 0) is about 0.1 from (1, 1) but 0.9 from (0, 1), so it takes (1, 1). With no free
// neighbour, the hit bubble's own group pops as a pair only if the shot has its colour.
TEST_P(BubblesGridAddBubble, SticksToTheNearestFreeCellAndChecksForMatches) {
    const StickCase& c = GetParam();
    BubblesGrid grid = GridFromText(c.grid);
    const game::BubblesShot shot = grid.AddBubble(c.type, c.hit, c.bulletPosition, UnitLayout);
    EXPECT_EQ(shot.stuckCell, c.expectedCell);
    EXPECT_EQ(GridToText(grid), PaddedRows(c.expectedGrid));
    EXPECT_EQ(shot.match.Count(), c.expectedCount);
}

// Cell (r, c) sits at (0.875 c, -r), half a unit lower in an even column.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shots, BubblesGridAddBubble,
    ::testing::Values(
        //        name                                       grid                  hit                bullet           type stuck in           grid after            count
        StickCase{"UnderTheHitBubble",                       {"123123123"},        BubblesCell{0, 1}, {0.875f, -1.0f}, 3, BubblesCell{1, 1}, {"123123123", ".3"},  0},
        StickCase{"NearestFreeNeighbourBelow",               {"1"},                BubblesCell{0, 0}, {0.9f, -0.9f},   2, BubblesCell{1, 1}, {"1", ".2"},          0},
        StickCase{"NearestFreeNeighbourBeside",              {"1"},                BubblesCell{0, 0}, {0.6f, -0.1f},   2, BubblesCell{0, 1}, {"12"},               0},
        // (0, 1) and (1, 1) are as near; (0, 1) comes first among the neighbours of (0, 0).
        StickCase{"ATieGoesToTheFirstNeighbour",             {"1"},                BubblesCell{0, 0}, {0.875f, -0.5f}, 2, BubblesCell{0, 1}, {"12"},               0},
        StickCase{"TwoLikeBubblesAndTheShotPop",             {"11"},               BubblesCell{0, 1}, {1.75f, -0.4f},  1, BubblesCell{0, 2}, {},                   3},
        // Four pop; (1, 1) hung from them and drops.
        StickCase{"TopWallFillsTheNearestFreeCellOfRowZero", {"11.1", ".2"},       std::nullopt,      {2.0f, 0.5f},    1, BubblesCell{0, 2}, {},                   5},
        StickCase{"TopWallReachesAFarFreeCell",              {"1111.1111"},        std::nullopt,      {0.0f, 0.5f},    2, BubblesCell{0, 4}, {"111121111"},        0},
        StickCase{"TopWallWithRowZeroFull",                  {"111111111"},        std::nullopt,      {0.0f, 0.5f},    1, std::nullopt,      {"111111111"},        0},
        // (1, 1) has no free neighbour: it pops with its like neighbour (1, 2) as the last pair.
        StickCase{"NoFreeNeighbourPopsALikePair",            {"232", "211", ".3"}, BubblesCell{1, 1}, {0.875f, -2.0f}, 1, std::nullopt,      {"232", "2", ".3"},   2},
        StickCase{"NoFreeNeighbourAndAnotherColour",         {"232", "211", ".3"}, BubblesCell{1, 1}, {0.875f, -2.0f}, 2, std::nullopt,      {"232", "211", ".3"}, 0},
        StickCase{"NoFreeNeighbourAndNoLikeNeighbour",       {"232", "213", ".3"}, BubblesCell{1, 1}, {0.875f, -2.0f}, 1, std::nullopt,      {"232", "213", ".3"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(BubblesGridTest, ANewLineMovesEveryRowDownAndFillsTheTop) {
    BubblesGrid grid = GridFromText({"1230", "2", "", "", "3"});
    engine::Random random(3);
    EXPECT_TRUE(grid.AddLine(random, 4));
    Rows text = GridToText(grid);
    EXPECT_EQ(text[0].find_first_not_of("0123"), std::string::npos) << text[0];
    // The new row is random, so once its characters are checked it is blanked out, and the rest of
    // the grid can be compared in one go.
    text[0] = std::string(BubblesGrid::COLUMNS, '.');
    EXPECT_EQ(text, PaddedRows({"", "1230", "2", "", "", "3"}));
}

TEST(BubblesGridTest, NoNewLineWhileTheSecondLowestRowHoldsABubble) {
    // The last string is row 5 of rows 0 to 6. A single bubble there is enough to refuse the line,
    // since moving down would put it in the lowest row.
    const Rows full = {"111111111", "222222222", "333333333", "1", "2", "....3"};
    BubblesGrid grid = GridFromText(full);
    engine::Random random(3);
    EXPECT_FALSE(grid.AddLine(random, 4));
    EXPECT_EQ(GridToText(grid), PaddedRows(full));
}

struct NewLineCase {
    const char* name;
    Rows grid;
    bool added;
    // Rows 1 to 6 afterwards; row 0 is new and random when a line came in.
    Rows expectedBelowTop;
};

void PrintTo(const NewLineCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesGridNewLine : public ::testing::TestWithParam<NewLineCase> {};

// The return value and the grid have to agree: a refused line leaves every row as it was, and an
// accepted one shifts them all by one.
TEST_P(BubblesGridNewLine, PushesTheRowsDownUnlessTheSecondLowestRowHoldsABubble) {
    const NewLineCase& c = GetParam();
    BubblesGrid grid = GridFromText(c.grid);
    engine::Random random(9);
    EXPECT_EQ(grid.AddLine(random, 4), c.added);
    Rows text = GridToText(grid);
    if (c.added) {
        EXPECT_EQ(text[0].find_first_not_of("0123"), std::string::npos) << text[0];
    } else {
        EXPECT_EQ(text, PaddedRows(c.grid));
    }
    // Row 0 has been dealt with above, so only rows 1 to 6 are left to compare.
    text.erase(text.begin());
    Rows expected = PaddedRows(c.expectedBelowTop);
    // PaddedRows fills up to the full seven rows, but only six remain in text, so one padding row
    // has to go.
    expected.pop_back();
    EXPECT_EQ(text, expected);
}

// Only row 5 decides. In WhatTheLowestRowHeldIsLost row 6 is full and the line still comes in: the
// 1 moves from row 0 to row 1, and the nine 2s are pushed off the grid.
INSTANTIATE_TEST_SUITE_P(Grids, BubblesGridNewLine,
                         ::testing::Values(NewLineCase{"AnEmptyGridGetsOneFullRow", {}, true, {}},
                                           NewLineCase{"WhatTheLowestRowHeldIsLost",
                                                       {"1", "", "", "", "", "", "222222222"},
                                                       true,
                                                       {"1"}},
                                           NewLineCase{"ABubbleAtTheEndOfTheSecondLowestRowRefusesIt",
                                                       {"1", "", "", "", "", "........3"},
                                                       false,
                                                       {"", "", "", "", "........3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BubblesGridTest, ClearingEmptiesEveryCellAndKeepsTheColours) {
    BubblesGrid grid = GridFromText({"12", ".3"});
    // Clear reports the cells that held a bubble, row by row from the top, and skips the empty
    // ones.
    EXPECT_EQ(grid.Clear(), (std::vector<BubblesCell>{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(grid.CountBubbles(), 0);
    // The type outlives the bubble, so a value from GetType does not show that the cell is
    // occupied.
    EXPECT_EQ(grid.GetType({1, 1}), 3);
}

} // namespace
