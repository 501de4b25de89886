/*
 * Drives the match-three scene with text commands and checks what happened through the controller,
 * the board behind it and the command replies. The fixture opens the scene, then finds pieces by a
 * name built from their cell, turns their screen rectangle into a centre point and taps or drags
 * there. A run has to be started before swaps count, and a swap sets pieces moving, so a test that
 * wants another swap first runs frames until the board is idle. The long run picks its moves by
 * trying swaps on copies of the board, then compares the stored rewards with sums worked out from
 * the cones won.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Match3/Match3Controller.h"
#include "game/Scenes/Match3Scene.h"
#include "support/MinigameHarness.h"

// The match-three scene played through the headless driver: taps and drags on the pieces,
// the board's motion, and a seeded run to its complete screen with the rewards it pays.

namespace {

using game::Match3Board;
using game::Match3Cell;
using game::Match3Controller;
using game::Match3Piece;
using testing_support::MinigameHarness;
using Swap = std::pair<Match3Cell, Match3Cell>;

// Column comes first, so {3, 4} gives "Match3Piece_3_4". The helpers find pieces by this name and
// the tests expect it on the objects, so both sides depend on the format.
std::string PieceName(Match3Cell cell) {
    return "Match3Piece_" + std::to_string(cell.column) + "_" + std::to_string(cell.row);
}

class Match3SceneTest : public ::testing::Test {
protected:
    // The store commands go to the harness before the scene is opened, so the scene starts with
    // those values in place. The controller can be looked up only after OpenGame.
    explicit Match3SceneTest(std::vector<std::string> store = {})
        : game(std::move(store)) {
        game.OpenGame(game::Match3Scene::Name);
        controller = game.GetController<Match3Controller>();
    }

    // The centre of the piece's picture on the screen.
    std::pair<int, int> Centre(Match3Cell cell) {
        // The reply is read as x, y, width and height. Halves are cut to whole pixels: x 100 with
        // width 121 gives 160. A reply without numbers leaves zeros, and the point becomes 0, 0.
        std::istringstream rect(game.Command("rect " + PieceName(cell)));
        int x = 0, y = 0, w = 0, h = 0;
        rect >> x >> y >> w >> h;
        return {x + w / 2, y + h / 2};
    }
    void Tap(Match3Cell cell) {
        const auto [x, y] = Centre(cell);
        game.Command("tap " + std::to_string(x) + " " + std::to_string(y));
    }
    // Both centres are read before the press, so the end point is where the target lay before the
    // drag disturbed the board.
    void Drag(Match3Cell from, Match3Cell to) {
        const auto [fromX, fromY] = Centre(from);
        const auto [toX, toY] = Centre(to);
        game.Command("press " + std::to_string(fromX) + " " + std::to_string(fromY));
        game.Command("move " + std::to_string(toX) + " " + std::to_string(toY));
        game.Command("release");
    }
    void StartRun() {
        game.Command("tap 540 800");
        ASSERT_TRUE(controller->IsRunning());
    }
    // Until the board takes swaps again or the run has ended.
    void Settle() {
        // The idle check comes before each frame, so a board at rest costs none. After 1800 frames
        // the loop gives up without failing, which is why a caller that depends on rest asserts
        // IsIdle itself.
        for (int frame = 0; frame < 60 * 30 && !IsIdle() && !game.IsCompleteScreenShown(); ++frame) {
            game.RunFrames(1);
        }
    }
    // Two conditions are needed: the board's rules must be in their idle phase, and the
    // controller's position counter, which is above zero while swapped pieces glide, must be back
    // at -1.
    bool IsIdle() const {
        return controller->GetBoard().GetPhase() == Match3Board::Phase::Idle &&
               controller->GetUpdatingPositionCounter() == -1;
    }
    int MovesLeft() const { return controller->GetBoard().GetRun().movesLeft; }
    // Stars are asked for separately because the other test leaves them out. Empty cells add
    // nothing.
    int CountSpecials() const {
        int count = 0;
        for (const std::optional<game::Match3Tile>& tile : controller->GetBoard().GetTiles()) {
            count += tile.has_value() && (tile->IsSpecialPieceButNotStar() || tile->IsStar()) ? 1 : 0;
        }
        return count;
    }
    // Every cell holds a piece in play that shows its tile's kind, named after the cell.
    void ExpectPiecesShowTheBoard() const {
        // Call this on a board at rest: a gap in the tiles or a piece still moving fails it.
        for (int column = 0; column < Match3Board::xSize; ++column) {
            for (int row = 0; row < Match3Board::ySize; ++row) {
                const Match3Piece* piece = controller->GetPieceAt({column, row});
                const std::optional<game::Match3Tile>& tile = controller->GetBoard().GetTile({column, row});
                // This has to be an assertion that leaves the helper, because the lines below
                // dereference both the piece and the tile.
                ASSERT_TRUE(piece != nullptr && tile.has_value()) << column << "," << row;
                EXPECT_EQ(piece->GetGameObject().GetName(), PieceName({column, row}));
                EXPECT_EQ(piece->IsHor(), tile->IsHor()) << column << "," << row;
                EXPECT_EQ(piece->IsVer(), tile->IsVer()) << column << "," << row;
                EXPECT_EQ(piece->IsBom(), tile->IsBom()) << column << "," << row;
                EXPECT_EQ(piece->IsStar(), tile->IsStar()) << column << "," << row;
                EXPECT_EQ(piece->IsSpecialPieceButNotStar(), tile->IsSpecialPieceButNotStar())
                    << column << "," << row;
                EXPECT_FALSE(piece->IsMoving());
                EXPECT_TRUE(piece->GetGameObject().GetComponent<engine::SpriteRenderer>()->IsEnabled())
                    << "drawn once on the board";
            }
        }
    }

    MinigameHarness game;
    // Borrowed from the scene, and looked up once. The seeded run still uses it after the replay
    // button, so a replay has to keep the same controller.
    Match3Controller* controller = nullptr;
};

TEST_F(Match3SceneTest, ARunStartsWithAPressAndNamesEveryPieceAfterItsCell) {
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_EQ(game.Command("active instText"), "true\n");
    StartRun();
    EXPECT_EQ(game.Command("active instText"), "false\n");
    for (int column = 0; column < Match3Board::xSize; ++column) {
        for (int row = 0; row < Match3Board::ySize; ++row) {
            const Match3Piece* piece = controller->GetPieceAt({column, row});
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->GetGameObject().GetName(), PieceName({column, row}));
            EXPECT_EQ(game.Command("active " + PieceName({column, row})), "true\n");
        }
    }
    EXPECT_EQ(game.Command("text movesCountText"), "15\n");
    EXPECT_EQ(game.Command("text targetText"), "0 / 500\n");
    // The reply carries the line break as a backslash and an n, which keeps a text of two lines on
    // one reply line.
    EXPECT_EQ(game.Command("text levelText"), "Level\\n1\n");
}

// Left of a piece is column − 1, above it row + 1: the names follow the board's cells.
TEST_F(Match3SceneTest, NeighbouringNamesAreNeighboursOnTheScreen) {
    StartRun();
    const auto [x, y] = Centre({3, 3});
    const auto [rightX, rightY] = Centre({4, 3});
    const auto [upX, upY] = Centre({3, 4});
    EXPECT_GT(rightX, x);
    EXPECT_EQ(rightY, y);
    // The screen's y grows upwards here, so a higher row has the larger y.
    EXPECT_GT(upY, y);
    EXPECT_EQ(upX, x);
}

TEST_F(Match3SceneTest, TwoTapsOnNeighboursSwapThemAndATapElsewhereMovesTheSelection) {
    StartRun();
    // These pointers follow the pieces themselves, not the cells, so after a swap they show which
    // piece went where.
    Match3Piece* first = controller->GetPieceAt({2, 2});
    Match3Piece* far = controller->GetPieceAt({5, 5});
    Tap({2, 2});
    EXPECT_EQ(controller->GetCurrentlySelected(), first);
    EXPECT_FLOAT_EQ(first->GetTransform().GetLocalScale().x, Match3Piece::selectedScaleFactor);
    Tap({2, 2});
    EXPECT_EQ(controller->GetCurrentlySelected(), nullptr) << "a second tap lets go";
    EXPECT_FLOAT_EQ(first->GetTransform().GetLocalScale().x, 1.0f);

    // The selection is empty again at this point, so this tap selects the piece afresh before the
    // distant one is tried.
    Tap({2, 2});
    Tap({5, 5});
    EXPECT_EQ(controller->GetCurrentlySelected(), far) << "not a neighbour: the selection moves";
    EXPECT_FALSE(first->IsSelected());

    // {5, 4} is directly below the selected {5, 5}, so this tap completes a swap and takes the
    // moves from 15 to 14.
    Match3Piece* neighbour = controller->GetPieceAt({5, 4});
    Tap({5, 4});
    EXPECT_EQ(MovesLeft(), 14);
    EXPECT_EQ(controller->GetCurrentlySelected(), nullptr);
    EXPECT_EQ(controller->GetPieceAt({5, 4}), far);
    EXPECT_EQ(controller->GetPieceAt({5, 5}), neighbour);
    // The moved piece takes the name of its new cell, so a later lookup by name finds the piece
    // now lying there.
    EXPECT_EQ(far->GetGameObject().GetName(), PieceName({5, 4}));
}

TEST_F(Match3SceneTest, ADragSwapsWithTheNeighbourItPointsAtAndNothingWhileTheBoardMoves) {
    StartRun();
    Match3Piece* dragged = controller->GetPieceAt({3, 3});
    Drag({3, 3}, {4, 3});
    EXPECT_EQ(MovesLeft(), 14);
    EXPECT_EQ(controller->GetPieceAt({4, 3}), dragged);
    EXPECT_GT(controller->GetUpdatingPositionCounter(), 0) << "the two pieces glide";

    // No frames are run on purpose after the first drag, so this one arrives while the counter is
    // still above zero.
    Drag({1, 1}, {1, 2});
    EXPECT_EQ(MovesLeft(), 14) << "refused while pieces move";
    Tap({0, 0});
    EXPECT_EQ(controller->GetCurrentlySelected(), controller->GetPieceAt({0, 0})) << "a tap still selects";
    // Lets go of the piece again, so that the drag after settling starts with nothing selected.
    Tap({0, 0});
    Settle();
    ASSERT_TRUE(IsIdle());
    // The same drag that was refused above now costs a move, which shows that the motion was the
    // reason and not the cells.
    Drag({1, 1}, {1, 2});
    EXPECT_EQ(MovesLeft(), 13);
    EXPECT_FALSE(game.TakeStarted("minigames/match3/swap").empty());
}

// The swap that scores most on the board as it stands, tried on a copy with its own draws.
std::optional<Swap> BestSwap(const Match3Board& board) {
    std::optional<Swap> best;
    // Starting below zero lets a swap that scores nothing still be chosen. The result is empty
    // only when every swap was refused.
    int bestScore = -1;
    for (int column = 0; column < Match3Board::xSize; ++column) {
        for (int row = 0; row < Match3Board::ySize; ++row) {
            // Trying only the right and upper neighbour covers each pair once: {2, 2} with {3, 2}
            // is not tried again from {3, 2}. At the last column or row the target lies off the
            // board, and SwapPieces is relied on to refuse it.
            for (const Match3Cell to : {Match3Cell{column + 1, row}, Match3Cell{column, row + 1}}) {
                // A new generator with the same seed for each trial gives all swaps the same draws
                // and leaves the game's own generator untouched. The real refill can therefore
                // differ from the trial's.
                engine::Random draws(7);
                Match3Board trial(draws);
                trial.StartGame(board.GetTiles(), board.GetRun());
                if (!trial.SwapPieces({column, row}, to)) {
                    continue;
                }
                trial.Settle();
                // The strict comparison keeps the first of equal swaps, so the choice depends only
                // on the board and the order of the loops.
                if (trial.GetRun().score > bestScore) {
                    bestScore = trial.GetRun().score;
                    best = Swap{{column, row}, to};
                }
            }
        }
    }
    return best;
}

class Match3SeededRunTest : public Match3SceneTest {
protected:
    // Fixes the starting balances that the reward checks add to, such as 40 cones and a
    // BestieMeter of 50.
    Match3SeededRunTest()
        : Match3SceneTest({"store set IceCreamCones int 40", "store set BestieMeter int 50",
                           "store set HappyMeter int 60", "store set SleepMeter int 90",
                           "store set CurrentXP int 0", "store set PlayerLevel int 8"}) {}
};

// Swaps alternate between drags and two taps; the run ends when the moves run out.
TEST_F(Match3SeededRunTest, PlaysToTheCompleteScreenAndPaysConesXPAndTheBestiesHappiness) {
    int specials = 0;
    StartRun();
    int swaps = 0;
    // The limit of 200 swaps stops a run that would not end; the assertion after the loop then
    // reports it.
    while (!game.IsCompleteScreenShown() && swaps < 200) {
        const std::optional<Swap> swap = BestSwap(controller->GetBoard());
        ASSERT_TRUE(swap.has_value());
        const int movesBefore = MovesLeft();
        // Even counts drag and odd ones tap. The increment happens here, so the failure message
        // below counts swaps from 1.
        if (swaps++ % 2 == 0) {
            Drag(swap->first, swap->second);
        } else {
            Tap(swap->first);
            Tap(swap->second);
        }
        // Past level 1 the number of moves left is no longer compared, so a new level may change
        // it.
        ASSERT_TRUE(MovesLeft() == movesBefore - 1 || controller->GetBoard().GetRun().level > 1)
            << "swap " << swaps;
        Settle();
        if (!game.IsCompleteScreenShown()) {
            ExpectPiecesShowTheBoard();
            // A special piece that stays on the board is counted again after each swap, so only a
            // sum above zero has meaning.
            specials += CountSpecials();
        }
    }
    ASSERT_TRUE(game.IsCompleteScreenShown());
    EXPECT_GT(specials, 0) << "the run saw special pieces";
    const int score = controller->GetScore();
    const int cones = controller->GetCones();
    EXPECT_GT(cones, 0) << "the run won a level";
    EXPECT_GT(score, 500);
    EXPECT_EQ(game.Command("store get HighScoreMatch3"), std::to_string(score) + "\n");
    EXPECT_EQ(game.Command("store get IceCreamCones"), std::to_string(40 + cones) + "\n");
    // Halves go to the even number in the default rounding mode: 2 cones give 2.5 and so 2, while
    // 6 give 7.5 and so 8.
    const int happiness = static_cast<int>(std::nearbyint(1.25f * static_cast<float>(cones)));
    // The meter stops at 100: 44 cones would give 55, and 105 is cut to 100.
    EXPECT_EQ(game.Command("store get BestieMeter"), std::to_string(std::min(100, 50 + happiness)) + "\n");
    EXPECT_EQ(game.Command("store get HappyMeter"), "60\n") << "the bestie's game";
    const int xp = static_cast<int>(std::nearbyint(1.5f * static_cast<float>(cones)));
    EXPECT_EQ(game.Command("store get CurrentXP"), std::to_string(xp) + "\n");
    EXPECT_EQ(game.Command("text currentScoreText"), std::to_string(score) + "\n");

    EXPECT_EQ(game.Command("click miniGameCompleteScreen/replayButton"), "ok\n");
    EXPECT_FALSE(game.IsCompleteScreenShown());
    EXPECT_TRUE(controller->IsRunning()) << "a replay starts a new run at once";
    EXPECT_EQ(MovesLeft(), 15);
    EXPECT_EQ(controller->GetScore(), 0);
    EXPECT_EQ(game.Command("text movesCountText"), "15\n");
    ExpectPiecesShowTheBoard();
}

} // namespace
