/*
 * Checks single swaps on boards written as text, from the moment a swap is accepted or refused to
 * the first burst. The table of cases feeds one parameterized test, which parses a board, swaps,
 * calls Examine once and compares the rendered result before anything falls, so no random refill
 * can blur it. The separate tests cover what the table cannot: a swap without a match, swaps the
 * board refuses in its different phases, and the choice of a neighbour from a drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "game/Minigame/Match3/Match3Board.h"
#include "game/Minigame/Match3/Match3BoardText.h"

// What a swap clears and leaves behind, up to the first burst of its cascade: each case is a
// board, the two cells swapped (the first is the piece dragged or selected first), the board as
// its first cascade pass empties the cleared cells, and the effects that fired on the way.

namespace {

using game::Match3Board;
using game::Match3Cell;
using game::Match3Step;
using match3_test::Rows;
using Effect = Match3Step::Effect;
using Kind = Effect::Kind;
using Sound = Match3Step::Sound;

// One row of the table. The order of the two cells matters: when two specials are combined, the
// result is centred on the cell the first piece moves to. Effects are compared as a list, so they
// must stand in the order in which they fire, each with its cell and its sound; an empty list
// states that nothing fired. In the boards, "__" can appear only in the second one, because Parse
// does not accept an empty cell.
struct SwapCase {
    const char* name;
    Rows before;
    Match3Cell first;
    Match3Cell second;
    Rows after;
    std::vector<Effect> effects;
};

// No two pieces share a colour, so tests that need a swap without consequences use this board.
const Rows Filler = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                     ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                     ".. .. .. .. .. .. .."};

// Cells are column first, then row counted from the bottom, while the text starts at the top: {2,
// 0} is the third cell of the last string. A special formed by four in a line points across it, so
// a row of four leaves "|". For two bombs swapped from (3, 3) to (3, 4), the effect names (3, 3),
// but the cleared square is centred on (3, 4): columns 1 to 5, rows 2 to 6. Where a combination
// fires several lines, the first carries the sound and the others have none.
const SwapCase SwapCases[] = {
    {"ThreeInALineClear",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "r. r. g. r. .. .. .."},
     {2, 0},
     {3, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "__ __ __ g. .. .. .."},
     {}},
    {"FourInARowLeaveAVerticalLineWhereThePieceMovedIn",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. r. .. .. .. ..", "r. r. g. r. .. .. .."},
     {2, 1},
     {2, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. g. .. .. .. ..", "__ __ r| __ .. .. .."},
     {}},
    {"FourInAColumnLeaveAHorizontalLine",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "r. .. .. .. .. .. ..",
      "r. .. .. .. .. .. ..", "g. r. .. .. .. .. ..", "r. .. .. .. .. .. .."},
     {1, 1},
     {0, 1},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "__ .. .. .. .. .. ..",
      "__ .. .. .. .. .. ..", "r- g. .. .. .. .. ..", "__ .. .. .. .. .. .."},
     {}},
    {"FiveInALineLeaveAStar",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. r. .. .. .. ..", "r. r. g. r. r. .. .."},
     {2, 1},
     {2, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. g. .. .. .. ..", "__ __ ** __ __ .. .."},
     {}},
    {"AnLLeavesABomb",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. r. .. .. .. ..", ".. .. r. .. .. .. ..", "r. r. g. r. .. .. .."},
     {3, 0},
     {2, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. __ .. .. .. ..", ".. .. __ .. .. .. ..", "__ __ ro g. .. .. .."},
     {}},
    {"ATLeavesABomb",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. b. .. .. .. ..",
      ".. .. b. .. .. .. ..", ".. b. g. b. .. .. ..", ".. .. b. .. .. .. .."},
     {2, 0},
     {2, 1},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. __ .. .. .. ..",
      ".. .. __ .. .. .. ..", ".. __ bo __ .. .. ..", ".. .. g. .. .. .. .."},
     {}},
    {"ALinePieceInAMatchFiresItsRow",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "r- r. g. r. .. .. .."},
     {2, 0},
     {3, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "__ __ __ __ __ __ __"},
     {{Kind::Row, {0, 0}, Sound::Line}}},
    {"ABombInAMatchClearsTheEightCellsAroundIt",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", "ro r. g. r. .. .. ..", ".. .. .. .. .. .. .."},
     {2, 1},
     {3, 1},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      "__ __ .. .. .. .. ..", "__ __ __ g. .. .. ..", "__ __ .. .. .. .. .."},
     {{Kind::Bomb, {0, 1}, Sound::Bomb}}},
    {"EffectsChainThroughTheSpecialsTheyClear",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "bo .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "r| r. g. r. .. .. .."},
     {2, 0},
     {3, 0},
     {"__ .. .. .. .. .. ..", "__ .. .. .. .. .. ..", "__ __ .. .. .. .. ..", "__ __ .. .. .. .. ..",
      "__ __ .. .. .. .. ..", "__ .. .. .. .. .. ..", "__ __ __ g. .. .. .."},
     {{Kind::Column, {0, 0}, Sound::Line}, {Kind::Bomb, {0, 3}, Sound::Bomb}}},
    {"ASpecialFormedWhereAnEffectClearedItsPieceFiresAtOnce",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. r. .. .. .. ..", "r- r. g. r. .. .. .."},
     {2, 1},
     {2, 0},
     {".. .. __ .. .. .. ..", ".. .. __ .. .. .. ..", ".. .. __ .. .. .. ..", ".. .. __ .. .. .. ..",
      ".. .. __ .. .. .. ..", ".. .. __ .. .. .. ..", "__ __ __ __ __ __ __"},
     {{Kind::Row, {0, 0}, Sound::Line}, {Kind::Column, {2, 0}, Sound::Line}}},
    {"ALinePieceThatBecomesAnotherFiresItsOldLineFirstAndStays",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. r- .. .. .. ..", "r. r. g. r. .. .. .."},
     {2, 1},
     {2, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. g. .. .. .. ..", "__ __ r| __ __ __ __"},
     {{Kind::Row, {2, 0}, Sound::Line}}},
    {"ALineOfFourFoundByTheBoardScanLeavesItsSpecialAtTheLeftmostAndLowestPiece",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "b. b. b. b. .. y. ..", ".. .. .. .. .. y. ..",
      ".. .. .. .. .. y. ..", ".. .. .. .. .. y. ..", ".. .. .. .. .. .. .."},
     {0, 0},
     {1, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "b| __ __ __ .. __ ..", ".. .. .. .. .. __ ..",
      ".. .. .. .. .. __ ..", ".. .. .. .. .. y- ..", ".. .. .. .. .. .. .."},
     {}},
    {"AStarTakesEveryPieceOfTheColourItIsSwappedWith",
     {"g- .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. ** g. .. ..",
      ".. .. .. .. .. .. ..", ".. g. .. .. .. .. ..", ".. .. .. .. .. .. g."},
     {3, 3},
     {4, 3},
     {"__ __ __ __ __ __ __", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. __ __ .. ..",
      ".. .. .. .. .. .. ..", ".. __ .. .. .. .. ..", ".. .. .. .. .. .. __"},
     {{Kind::Star, {4, 3}, Sound::Star}, {Kind::Row, {0, 6}, Sound::Line}}},
    {"AStarSwappedWithALineTurnsEveryRegularPieceOfItsColourIntoOneThatFires",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. r- .. .. ..", ".. .. .. ** .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. r. ..", "r. .. .. .. .. r. .."},
     {3, 3},
     {3, 4},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. __ .. .. ..", "__ __ __ __ __ __ __",
      ".. .. .. .. .. .. ..", "__ __ __ __ __ __ __", "__ __ __ __ __ __ __"},
     {{Kind::Star, {3, 4}, Sound::Star},
      {Kind::Row, {0, 0}, Sound::Line},
      {Kind::Row, {5, 0}, Sound::Line},
      {Kind::Row, {3, 3}, Sound::Line},
      {Kind::Row, {5, 1}, Sound::Line}}},
    {"TwoStarsClearTheWholeBoard",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. ** .. .. ..", ".. .. .. ** .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "g| .. .. .. .. .. .."},
     {3, 3},
     {3, 4},
     {"__ __ __ __ __ __ __", "__ __ __ __ __ __ __", "__ __ __ __ __ __ __", "__ __ __ __ __ __ __",
      "__ __ __ __ __ __ __", "__ __ __ __ __ __ __", "__ __ __ __ __ __ __"},
     {{Kind::Star, {3, 4}, Sound::Star},
      {Kind::Star, {3, 3}, Sound::None},
      {Kind::Column, {0, 0}, Sound::Line}}},
    {"TwoLinePiecesFireEachItsOwnLine",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. r- g| .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. .."},
     {3, 3},
     {4, 3},
     {".. .. .. __ .. .. ..", ".. .. .. __ .. .. ..", ".. .. .. __ .. .. ..", "__ __ __ __ __ __ __",
      ".. .. .. __ .. .. ..", ".. .. .. __ .. .. ..", ".. .. .. __ .. .. .."},
     {{Kind::Row, {4, 3}, Sound::Line}, {Kind::Column, {3, 3}, Sound::Line}}},
    {"TwoBombsClearTheFiveByFiveSquareAroundTheFirst",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. go .. .. ..", ".. .. .. ro .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. .."},
     {3, 3},
     {3, 4},
     {".. __ __ __ __ __ ..", ".. __ __ __ __ __ ..", ".. __ __ __ __ __ ..", ".. __ __ __ __ __ ..",
      ".. __ __ __ __ __ ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. .."},
     {{Kind::BigBomb, {3, 3}, Sound::Bomb}}},
    {"TwoBombsNearACornerClearWhatOfTheSquareIsOnTheBoard",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", "ro go .. .. .. .. .."},
     {1, 0},
     {0, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      "__ __ __ .. .. .. ..", "__ __ __ .. .. .. ..", "__ __ __ .. .. .. .."},
     {{Kind::BigBomb, {1, 0}, Sound::Bomb}}},
    {"ABombAndAVerticalLineClearThreeColumns",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. r| go .. ..",
      ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. .."},
     {3, 3},
     {4, 3},
     {".. .. .. __ __ __ ..", ".. .. .. __ __ __ ..", ".. .. .. __ __ __ ..", ".. .. .. __ __ __ ..",
      ".. .. .. __ __ __ ..", ".. .. .. __ __ __ ..", ".. .. .. __ __ __ .."},
     {{Kind::Column, {3, 3}, Sound::Combination},
      {Kind::Column, {4, 3}, Sound::None},
      {Kind::Column, {5, 3}, Sound::None}}},
    {"ABombAndAHorizontalLineAtTheBottomClearTheRowsOnTheBoard",
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", "go .. .. .. .. .. ..", "r- .. .. .. .. .. .."},
     {0, 1},
     {0, 0},
     {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
      ".. .. .. .. .. .. ..", "__ __ __ __ __ __ __", "__ __ __ __ __ __ __"},
     {{Kind::Row, {0, 0}, Sound::Combination}, {Kind::Row, {0, 1}, Sound::None}}},
};

// GoogleTest finds this overload through the namespace of SwapCase and uses it to print the
// parameter. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.name;
}

class Match3SwapBoardTest : public ::testing::TestWithParam<SwapCase> {};

// Runs one case of the table. The checks on the way stop the test early, so that a refused swap or
// a missing match is reported as such and not as a board that differs.
TEST_P(Match3SwapBoardTest, ClearsAndLeavesWhatTheRulesSay) {
    const SwapCase& c = GetParam();
    // The same seed for each case keeps the outcome independent of which cases run and in what
    // order.
    engine::Random random(7);
    Match3Board board(random);
    board.StartGame(match3_test::Parse(c.before));
    const std::optional<Match3Step> swap = board.SwapPieces(c.first, c.second);
    // Must stop the test on failure, because the effects of the swap are read through this
    // optional further down.
    ASSERT_TRUE(swap.has_value());
    // One call to Examine and not Settle, which would go on to drop and refill the columns. The
    // cleared cells are still empty at this point, and Render shows them as "__".
    const Match3Step examined = board.Examine();
    // Cascading means that something was cleared and a refill is due; had nothing matched, the
    // board would be Idle again. The counter of 1 below says that this was the first pass.
    ASSERT_EQ(board.GetPhase(), Match3Board::Phase::Cascading);
    EXPECT_EQ(examined.comboCounter, 1);
    // Both sides are joined into text so that a failure prints the boards one row a line. In the
    // first case "r. r. g. r." becomes "r. r. r. g." by the swap and "__ __ __ g." by the burst;
    // the green piece hangs where it is, since nothing has fallen yet.
    EXPECT_EQ(match3_test::Show(match3_test::Render(board)), match3_test::Show(c.after));
    // Effects can be reported by the swap or by the examination after it, and a case does not say
    // by which. Joining the lists in the order of the calls gives the firing order. For the star
    // swapped with a green piece, that is the star at (4, 3), then the row of the green line piece
    // at (0, 6), which the star took along with the other greens.
    std::vector<Effect> effects = swap->effects;
    effects.insert(effects.end(), examined.effects.begin(), examined.effects.end());
    EXPECT_EQ(effects, c.effects);
}

// The name of the case becomes the end of the test's name, so that one case can be picked with a
// filter. GoogleTest asks for unique names made of letters, digits and underscores, which new
// cases have to respect.
INSTANTIATE_TEST_SUITE_P(Boards, Match3SwapBoardTest, ::testing::ValuesIn(SwapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A swap is not undone when it matches nothing: the pieces keep their new places and the move is
// spent.
TEST(Match3SwapTest, ASwapThatMakesNoMatchCostsAMoveAndStays) {
    engine::Random random(7);
    Match3Board board(random);
    board.StartGame(match3_test::Parse(Filler));
    // Copies, not references, since the swap is about to change both cells. Parse gave these
    // pieces the colours 117 and 124, so comparing them later tells which one went where.
    const auto left = board.GetTile({2, 3});
    const auto right = board.GetTile({3, 3});
    const std::optional<Match3Step> swap = board.SwapPieces({2, 3}, {3, 3});
    ASSERT_TRUE(swap.has_value());
    // The moves list the first piece, then the second, each from its old cell to its new one;
    // isNew stays false, as neither came from above.
    EXPECT_EQ(swap->moves, (std::vector<Match3Step::Move>{{{2, 3}, {3, 3}}, {{3, 3}, {2, 3}}}));
    // Even a swap without a match has to be examined before the board takes another; Examine finds
    // nothing and returns it to Idle, with no refill in between.
    EXPECT_EQ(board.GetPhase(), Match3Board::Phase::Settling);
    const Match3Step examined = board.Examine();
    EXPECT_EQ(examined.comboCounter, 0);
    EXPECT_TRUE(examined.bursts.empty());
    EXPECT_EQ(board.GetPhase(), Match3Board::Phase::Idle);
    // Paid although the swap brought nothing, so the price belongs to the swap and not to a match.
    EXPECT_EQ(board.GetRun().movesLeft, game::Match3Run::stdMovesLeft - 1);
    EXPECT_EQ(board.GetTile({2, 3}), right);
    EXPECT_EQ(board.GetTile({3, 3}), left);
}

// Walks one board through its phases and tries a swap in each. A refusal is an empty optional and
// leaves the board as it was, which is why the same board can serve for the next attempt.
TEST(Match3SwapTest, RefusesASwapUnlessTheBoardIsIdleWithMovesLeftAndThePiecesNeighbours) {
    engine::Random random(7);
    Match3Board board(random);
    EXPECT_FALSE(board.SwapPieces({0, 0}, {0, 1})) << "before the run starts";
    const Rows threeInALine = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                               ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                               "r. r. g. r. .. .. .."};
    board.StartGame(match3_test::Parse(threeInALine));
    // In turn: a diagonal, two cells apart, a cell with itself, and a neighbour beyond the top and
    // the left edge. Row 7 and column -1 lie next to valid cells, so being neighbours is not
    // enough; both cells must be on the board. The first pair spells out its type so that the
    // others can be plain braces.
    for (const auto& [first, second] : {std::pair<Match3Cell, Match3Cell>{{3, 3}, {4, 4}},
                                        {{3, 3}, {5, 3}},
                                        {{3, 3}, {3, 3}},
                                        {{0, 6}, {0, 7}},
                                        {{-1, 0}, {0, 0}}}) {
        EXPECT_FALSE(board.SwapPieces(first, second)) << first.column << "," << first.row;
    }
    // This swap makes three reds and has to succeed, as the next two refusals depend on the phases
    // it leads to: Settling right after the swap, then Cascading once Examine has burst the line.
    // Cells (5, 5) and (5, 6) are neighbours, so only the phase can be the reason for refusing
    // them.
    ASSERT_TRUE(board.SwapPieces({2, 0}, {3, 0}));
    EXPECT_FALSE(board.SwapPieces({5, 5}, {5, 6})) << "while the pieces move";
    board.Examine();
    EXPECT_FALSE(board.SwapPieces({5, 5}, {5, 6})) << "while the cascade plays";
    // Plays the rest of the cascade, so that the moves are counted on a board at rest: out of all
    // attempts since the start, the one accepted swap was charged.
    board.Settle();
    EXPECT_EQ(board.GetRun().movesLeft, game::Match3Run::stdMovesLeft - 1) << "refusals cost nothing";

    game::Match3Run lastMove;
    // A run that starts with no moves left is closed to clicks from the beginning, without a swap
    // having used up the last one.
    lastMove.movesLeft = 0;
    board.StartGame(match3_test::Parse(Filler), lastMove);
    EXPECT_FALSE(board.IsClickable());
    EXPECT_FALSE(board.SwapPieces({5, 5}, {5, 6})) << "without moves";
}

// The larger part of the drag, by size without its sign, picks the axis, and its sign picks the
// side: (-0.6, 0.5) goes left to (2, 3), and (0.5, -0.6) goes down to (3, 2). Equal parts count as
// vertical, so (0.5, 0.5) leads up to (3, 4). From a corner, a drag outwards has no neighbour and
// gives an empty optional, which callers must check before swapping.
TEST(Match3SwapTest, ADragPicksTheNeighbourOfItsLargerPart) {
    struct Case {
        Match3Cell from;
        glm::vec2 drag;
        std::optional<Match3Cell> to;
    };
    for (const Case& c :
         {Case{{3, 3}, {0.6f, 0.2f}, Match3Cell{4, 3}}, Case{{3, 3}, {-0.6f, 0.5f}, Match3Cell{2, 3}},
          Case{{3, 3}, {0.2f, 0.6f}, Match3Cell{3, 4}}, Case{{3, 3}, {0.5f, -0.6f}, Match3Cell{3, 2}},
          Case{{3, 3}, {0.5f, 0.5f}, Match3Cell{3, 4}}, Case{{0, 0}, {-1.0f, 0.0f}, std::nullopt},
          Case{{6, 6}, {0.0f, 1.0f}, std::nullopt}}) {
        // Needs no board, as the answer depends on the cell and the drag alone. The drag is
        // printed on failure because several cases start from the same cell.
        EXPECT_EQ(Match3Board::DragNeighbour(c.from, c.drag), c.to) << c.drag.x << "," << c.drag.y;
    }
}

} // namespace
