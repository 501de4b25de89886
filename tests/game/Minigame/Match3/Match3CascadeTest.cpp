/*
 * Plays whole cascades on boards written as text and checks what is left once pieces have burst,
 * fallen and been refilled. Some tests step through a cascade by hand, with SwapPieces, then
 * Examine to burst the matches, then DropAndRefill to fill the gaps; others let Settle run it to
 * the end. New pieces are random, so expected scores are computed from the number of new pieces
 * reported, and cells that a refill may change are checked loosely. The board draws from the
 * fixture's generator, which makes a run repeatable from its seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/random/Random.h"
#include "game/Minigame/Match3/Match3Board.h"
#include "game/Minigame/Match3/Match3BoardText.h"

// The board after the matches: falling pieces, refills and their points, chained passes, the
// end of a level and the end of a run.

namespace {

using game::Match3Board;
using game::Match3Cell;
using game::Match3Run;
using game::Match3Step;
using game::Match3Tile;
using match3_test::Rows;
using Phase = Match3Board::Phase;

// With a different colour in each cell, a swap on this board matches nothing and just uses up a
// move.
const Rows Filler = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                     ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                     ".. .. .. .. .. .. .."};

// Swapping (2, 0) and (3, 0) clears the first three pieces of the bottom row.
const Rows ThreeInARow = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                          ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                          "r. r. g. r. .. .. .."};

// Counts the pieces that entered from above, which at ten points each gives the score a cascade
// should have earned.
int NewPieces(const Match3Step& step) {
    return static_cast<int>(std::count_if(step.moves.begin(), step.moves.end(),
                                          [](const Match3Step::Move& move) { return move.isNew; }));
}

bool Contains(const std::vector<Match3Cell>& cells, Match3Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class Match3CascadeTest : public ::testing::Test {
protected:
    // Declared before the board, which is constructed from it and keeps drawing from it: seeding
    // this object later changes what the next StartGame deals. Swapping the two members would hand
    // the board a generator not yet constructed.
    engine::Random random{11};
    Match3Board board{random};
};

TEST_F(Match3CascadeTest, ANewBoardHasNoTwoNeighboursOfOneColourAndFollowsItsSeed) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 42u, 2024u}) {
        random.Seed(seed);
        board.StartGame();
        for (int column = 0; column < Match3Board::xSize; ++column) {
            for (int row = 0; row < Match3Board::ySize; ++row) {
                const Match3Tile& tile = *board.GetTile({column, row});
                EXPECT_EQ(tile.kind, Match3Tile::Kind::Regular);
                EXPECT_TRUE(tile.isInPlay);
                EXPECT_GE(tile.pieceColor, 0);
                EXPECT_LT(tile.pieceColor, Match3Board::colourCount);
                // Comparing with the left and the lower neighbour is enough: over the whole loop
                // each adjoining pair is met once.
                if (column > 0) {
                    EXPECT_NE(tile.pieceColor, board.GetTile({column - 1, row})->pieceColor) << seed;
                }
                if (row > 0) {
                    EXPECT_NE(tile.pieceColor, board.GetTile({column, row - 1})->pieceColor) << seed;
                }
            }
        }
        EXPECT_EQ(board.GetRun(), Match3Run{});
        EXPECT_EQ(board.GetPhase(), Phase::Idle);
    }
    // The loop ended on seed 2024, so seeding with it again must deal this very board, while 2025
    // must deal another. Without the second check a board that ignored its seed would pass.
    const Match3Board::Tiles last = board.GetTiles();
    random.Seed(2024u);
    board.StartGame();
    EXPECT_EQ(board.GetTiles(), last);
    random.Seed(2025u);
    board.StartGame();
    EXPECT_NE(board.GetTiles(), last);
}

TEST_F(Match3CascadeTest, PiecesFallIntoTheEmptyCellsAndNewOnesComeFromAboveForTenPointsEach) {
    const Rows threeInAColumn = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                                 ".. .. .. .. .. .. ..", "g. r. .. .. .. .. ..", "r. .. .. .. .. .. ..",
                                 "r. .. .. .. .. .. .."};
    board.StartGame(match3_test::Parse(threeInAColumn));
    // Taken before the swap, which touches column 0 at row 2 alone; the pieces in rows 3 to 6, the
    // ones that will fall, are therefore the same in this copy.
    const Match3Board::Tiles before = board.GetTiles();
    ASSERT_TRUE(board.SwapPieces({1, 2}, {0, 2}));
    const Match3Step burst = board.Examine();
    EXPECT_EQ(burst.bursts, (std::vector<Match3Cell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(board.GetRun().score, 0) << "points come with the new pieces";

    const Match3Step refill = board.DropAndRefill();
    // Each move is a start and an end cell. Three cells are empty, so every piece above them falls
    // by three, and the new ones start at rows 7, 8 and 9, above the board, to fall just as far.
    // The order, from the bottom up, is compared too.
    EXPECT_EQ(refill.moves, (std::vector<Match3Step::Move>{{{0, 3}, {0, 0}},
                                                           {{0, 4}, {0, 1}},
                                                           {{0, 5}, {0, 2}},
                                                           {{0, 6}, {0, 3}},
                                                           {{0, 7}, {0, 4}, true},
                                                           {{0, 8}, {0, 5}, true},
                                                           {{0, 9}, {0, 6}, true}}));
    for (int row = 0; row < 4; ++row) {
        // Tiles are stored column by column, so in column 0 the index is the row itself: the piece
        // now in row 0 was at index 3.
        EXPECT_EQ(board.GetTile({0, row}), before[static_cast<std::size_t>(row + 3)]) << row;
    }
    for (int row = 4; row < Match3Board::ySize; ++row) {
        const Match3Tile& tile = *board.GetTile({0, row});
        EXPECT_TRUE(tile.isInPlay && tile.kind == Match3Tile::Kind::Regular);
        EXPECT_TRUE(tile.pieceColor >= 0 && tile.pieceColor < Match3Board::colourCount);
    }
    EXPECT_EQ(board.GetRun().score, 30);
    EXPECT_EQ(board.GetRun().match3Score, 30);
    EXPECT_EQ(board.GetPhase(), Phase::Settling);
}

TEST_F(Match3CascadeTest, PiecesThatFallIntoALineClearInTheNextPass) {
    const Rows chain = {".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                        "g. .. .. .. .. .. ..", "g. .. .. .. .. .. ..", "b. b. y. b. .. .. ..",
                        "g. .. .. .. .. .. .."};
    // The swap makes three blues in row 1, columns 0 to 2. When they clear, the greens in rows 2
    // and 3 of column 0 drop by one onto the green in row 0, and the second pass finds a line that
    // no swap made.
    board.StartGame(match3_test::Parse(chain));
    ASSERT_TRUE(board.SwapPieces({3, 1}, {2, 1}));
    EXPECT_EQ(board.Examine().comboCounter, 1);
    const int firstRefill = NewPieces(board.DropAndRefill());
    const Match3Step second = board.Examine();
    EXPECT_EQ(second.comboCounter, 2);
    EXPECT_EQ(board.GetComboCounter(), 2);
    // Looks for these cells instead of comparing the whole list, since the random refill may add
    // matches of its own to this pass.
    for (const Match3Cell cell : {Match3Cell{0, 0}, Match3Cell{0, 1}, Match3Cell{0, 2}}) {
        EXPECT_TRUE(Contains(second.bursts, cell)) << cell.row;
    }
    const Match3Step rest = board.Settle();
    EXPECT_EQ(board.GetPhase(), Phase::Idle);
    // Settle picks up in the middle of the cascade, so its step covers the refill of the second
    // pass and later ones; the first refill was made by hand and has to be added.
    EXPECT_EQ(board.GetRun().score, 10 * (firstRefill + NewPieces(rest)));
    ASSERT_TRUE(board.SwapPieces({5, 5}, {5, 6}));
    EXPECT_EQ(board.GetComboCounter(), 0) << "a swap starts the count again";
}

// Three of a colour in a line through the cell, which a settled board never holds.
bool InALine(const Match3Board& board, Match3Cell cell) {
    const int colour = board.GetTile(cell)->pieceColor;
    const auto like = [&](int column, int row) {
        return Match3Board::IsOnBoard({column, row}) && board.GetTile({column, row})->pieceColor == colour;
    };
    // Looking right and up is enough, because the caller tries every cell and so meets a line at
    // its leftmost or lowest piece. A negative colour, which Parse gives a star, forms no line.
    return colour >= 0 && ((like(cell.column + 1, cell.row) && like(cell.column + 2, cell.row)) ||
                           (like(cell.column, cell.row + 1) && like(cell.column, cell.row + 2)));
}

TEST_F(Match3CascadeTest, PlayAlwaysSettlesIntoAFullBoardWithoutALine) {
    board.StartGame();
    int swaps = 0;
    int passes = 0;
    while (swaps < 300) {
        // The random play runs out of moves long before 300 swaps; a second chance lets it go on
        // with the same board.
        if (!board.IsRunning()) {
            board.KeepPlaying();
        }
        const Match3Cell from{random.Range(0, Match3Board::xSize), random.Range(0, Match3Board::ySize)};
        // The cell and the drag come from the generator that also deals the refills, so the whole
        // game follows from the fixture's seed and a failure can be played again.
        const auto to =
            Match3Board::DragNeighbour(from, {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
        // A drag off the edge or a refused swap is tried again with new draws and does not count
        // as a swap.
        if (!to || !board.SwapPieces(from, *to)) {
            continue;
        }
        ++swaps;
        passes += board.Settle().comboCounter;
        ASSERT_NE(board.GetPhase(), Phase::Settling);
        ASSERT_NE(board.GetPhase(), Phase::Cascading);
        for (int column = 0; column < Match3Board::xSize; ++column) {
            for (int row = 0; row < Match3Board::ySize; ++row) {
                const std::optional<Match3Tile>& tile = board.GetTile({column, row});
                // Stops at the first bad cell, as InALine reads the tile's colour and needs a
                // piece there.
                ASSERT_TRUE(tile.has_value() && tile->isInPlay && !tile->appliedEffect)
                    << column << "," << row;
                ASSERT_FALSE(InALine(board, {column, row})) << column << "," << row << " after " << swaps;
            }
        }
    }
    EXPECT_GT(passes, 50) << "the play made cascades";
    EXPECT_GT(board.GetRun().score, 0);
}

// One finished level and its reward. In the cases below the cones are 4 at level 1 and grow by two
// a level to 10 at level 4; level 7 also pays 10, which shows the cap.
struct LevelCase {
    int level;
    int movesLeft; // before the swap that reaches the target
    int cones;     // for finishing the level
};

class Match3LevelTest : public Match3CascadeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Match3LevelTest, ReachingTheTargetPaysTheMovesLeftAndStartsTheNextLevel) {
    const LevelCase c = GetParam();
    Match3Run run;
    run.level = c.level;
    run.match3Target = Match3Run::startingTarget + Match3Board::targetIncrementer * (c.level - 1);
    // Thirty points short is what three new pieces bring, so the first refill after the swap
    // already reaches the target, whatever colours are drawn.
    run.match3Score = run.match3Target - 30;
    run.movesLeft = c.movesLeft;
    run.score = 1000;
    run.iceCreamCones = 7;
    board.StartGame(match3_test::Parse(ThreeInARow), run);
    ASSERT_TRUE(board.SwapPieces({2, 0}, {3, 0}));
    const Match3Step settled = board.Settle();
    EXPECT_TRUE(settled.leveledUp);
    EXPECT_FALSE(settled.gameOver);
    const Match3Run& now = board.GetRun();
    EXPECT_EQ(now.level, c.level + 1);
    EXPECT_EQ(now.match3Score, 0) << "points beyond the target do not carry over";
    EXPECT_EQ(now.match3Target, run.match3Target + Match3Board::targetIncrementer);
    EXPECT_EQ(now.movesLeft, Match3Run::stdMovesLeft);
    // The swap itself costs a move, so only the others are paid, at 50 each: starting with 4 moves
    // adds 150, starting with 1 adds nothing. The points for new pieces count in the total score
    // although the level's own score starts again from 0.
    EXPECT_EQ(now.score, 1000 + 10 * NewPieces(settled) + 50 * (c.movesLeft - 1));
    EXPECT_EQ(now.iceCreamCones, 7 + c.cones);
    EXPECT_EQ(board.GetLevelDecoration(), std::min(c.level + 1, Match3Board::levelDecorations));
    EXPECT_EQ(board.GetPhase(), Phase::Idle);
}

INSTANTIATE_TEST_SUITE_P(Levels, Match3LevelTest,
                         ::testing::Values(LevelCase{1, 4, 4}, LevelCase{1, 1, 4}, LevelCase{2, 15, 6},
                                           LevelCase{3, 2, 8}, LevelCase{4, 2, 10}, LevelCase{7, 2, 10}));

TEST_F(Match3CascadeTest, OutOfMovesBelowTheTargetTheRunEndsUntilASecondChance) {
    Match3Run lastMove;
    lastMove.movesLeft = 1;
    board.StartGame(match3_test::Parse(Filler), lastMove);
    // Nothing matches, so the last move brings no points and the run must end. The same swap is
    // refused while the board is stopped and accepted after KeepPlaying, which shows that the
    // state decides and not the cells.
    ASSERT_TRUE(board.SwapPieces({5, 5}, {5, 6}));
    const Match3Step settled = board.Settle();
    EXPECT_TRUE(settled.gameOver);
    EXPECT_EQ(board.GetPhase(), Phase::Stopped);
    EXPECT_FALSE(board.IsRunning());
    EXPECT_FALSE(board.SwapPieces({5, 5}, {5, 6}));

    board.KeepPlaying();
    EXPECT_EQ(board.GetRun().movesLeft, Match3Run::stdMovesLeft);
    EXPECT_TRUE(board.IsClickable());
    EXPECT_TRUE(board.SwapPieces({5, 5}, {5, 6}));
}

// Specials and stars still on the board fire before the run ends; what they clear still counts.
TEST_F(Match3CascadeTest, AtTheEndOfTheMovesTheLeftoverSpecialsFire) {
    // The bottom row holds one piece of each of the five colours, so the star has something to
    // take whichever colour it draws. Nothing here lines up, and the swap below moves two pieces
    // that match nothing: the specials fire because the moves are over.
    const Rows leftovers = {"b- .. .. .. .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                            ".. .. .. ** .. .. ..", ".. .. .. .. .. .. ..", ".. .. .. .. .. .. ..",
                            "r. g. b. y. p. .. .."};
    struct Case {
        int match3Score;
        bool leveledUp;
    };
    for (const Case c : {Case{0, false}, Case{480, true}}) {
        Match3Run lastMove;
        lastMove.match3Score = c.match3Score;
        lastMove.movesLeft = 1;
        board.StartGame(match3_test::Parse(leftovers), lastMove);
        ASSERT_TRUE(board.SwapPieces({6, 5}, {6, 4}));
        const Match3Step settled = board.Settle();
        // Stops here when an effect is missing, since the next checks index the list. More may
        // follow, as random refills can form matches and specials.
        ASSERT_GE(settled.effects.size(), 2u);
        EXPECT_EQ(settled.effects[0],
                  (Match3Step::Effect{Match3Step::Effect::Kind::Row, {0, 6}, Match3Step::Sound::Line}));
        EXPECT_EQ(settled.effects[1],
                  (Match3Step::Effect{Match3Step::Effect::Kind::Star, {3, 3}, Match3Step::Sound::Star}))
            << "a star takes a colour drawn at random";
        EXPECT_TRUE(Contains(settled.bursts, {3, 3}));
        // Nine new pieces are worth at least 90 points. Added to 480 they take the run to the next
        // level, so it goes on even though its moves were used up; the run that began at 0 stays
        // below the target and ends.
        EXPECT_GE(NewPieces(settled), 7 + 1 + 1) << "the row, the star and one piece of its colour";
        EXPECT_EQ(settled.leveledUp, c.leveledUp) << c.match3Score;
        EXPECT_EQ(settled.gameOver, !c.leveledUp) << c.match3Score;
        EXPECT_EQ(board.IsRunning(), c.leveledUp);
    }
}

} // namespace
