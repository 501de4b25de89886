/*
 * Plays PianoBoard on its own, with a seeded Random and no scene, and checks scoring, speed, row
 * sizes, misses, flying tiles and the second chance. SetupNewGame lays the first rows, the first
 * accepted tap sets them moving, and Advance then brings them down until a tile is tapped or
 * missed. The helpers stand in for the controller and the player: RunFrame makes the calls of one
 * frame, TapNext and TapTiles tap from the bottom, and RunUntilMissed leaves the board alone.
 * Tiles are passed around as indices into GetTiles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/Minigame/Piano/PianoBoard.h"

namespace {

using game::PianoBoard;
using game::PianoTile;

constexpr int TileCount = 48;
constexpr float MinPieceY = -4.0f;
// At this step 600 frames are ten seconds and 60 * 60 frames a minute.
constexpr float Frame = 1.0f / 60.0f;

std::vector<int> OnBoard(const PianoBoard& board) {
    std::vector<int> tiles;
    for (const int tile : board.GetUsedTiles()) {
        if (board.GetTiles()[static_cast<std::size_t>(tile)].state == PianoTile::State::OnBoard) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

// Needs at least one tile on the board: on an empty list min_element answers end(), which must not
// be dereferenced. In a row of several tiles the first in used order wins the tie.
int Lowest(const PianoBoard& board) {
    const std::vector<int> tiles = OnBoard(board);
    return *std::min_element(tiles.begin(), tiles.end(), [&](int a, int b) {
        return board.GetTiles()[static_cast<std::size_t>(a)].y <
               board.GetTiles()[static_cast<std::size_t>(b)].y;
    });
}

// Rows on the board by height: the lanes of their tiles.
std::map<float, std::vector<int>> Rows(const PianoBoard& board) {
    // Tiles form a row when their y is exactly equal, and the map sorts by y, so begin() is the
    // bottom row.
    std::map<float, std::vector<int>> rows;
    for (const int tile : OnBoard(board)) {
        const PianoTile& piece = board.GetTiles()[static_cast<std::size_t>(tile)];
        rows[piece.y].push_back(piece.laneNum);
    }
    return rows;
}

// One frame as the controller runs it.
std::vector<int> RunFrame(PianoBoard& board) {
    // Tiles that finish flying are dropped here; the answer is just the tiles missed in this
    // frame.
    board.UpdateFlyingTiles(Frame);
    return board.Advance(Frame);
}

// Taps the lowest tile, letting the board run until one comes when none is there.
void TapNext(PianoBoard& board) {
    // Waits at most ten seconds for a tile. The ASSERTs return from this helper only, so the
    // calling test carries on after such a failure.
    for (int frame = 0; frame < 600 && OnBoard(board).empty(); ++frame) {
        ASSERT_TRUE(RunFrame(board).empty()) << "missed with no tile on the board";
    }
    ASSERT_FALSE(OnBoard(board).empty()) << "no row came";
    EXPECT_TRUE(board.Tap(Lowest(board), true).accepted);
}

void TapTiles(PianoBoard& board, int count) {
    for (int i = 0; i < count; ++i) {
        TapNext(board);
    }
}

// Runs frames for up to a minute, until a tile reaches the pool; answers the tiles that went
// in with it.
std::vector<int> RunUntilMissed(PianoBoard& board) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
        std::vector<int> missed = RunFrame(board);
        if (!missed.empty()) {
            return missed;
        }
    }
    return {};
}

// For tests that need a miss: an empty answer fails here, whereas the w event accepts one.
std::vector<int> RunToMiss(PianoBoard& board) {
    std::vector<int> missed = RunUntilMissed(board);
    EXPECT_FALSE(missed.empty()) << "no tile reached the pool";
    return missed;
}

// A game played by events: t the lowest tile tapped, u a tap on it refused, e a tap beside the
// tiles, w the board runs for up to a minute, until a tile is missed.
struct PlayCase {
    const char* name;
    std::string events;
    int taps; // tiles tapped before the events (0: the game is ready)
    int score;
    int cones;
    bool running;
    bool gameOver;
};

class PianoBoardPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PianoBoardPlayTest, ScoreConesAndTheEndFollowTheTaps) {
    const PlayCase& play = GetParam();
    engine::Random random(3);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    TapTiles(board, play.taps);
    // Traced for "eu" after four tiles: 40 points stand, e ends the game, and the tap that u tries
    // is refused, so the score stays 40.
    for (const char event : play.events) {
        switch (event) {
        case 't':
            TapNext(board);
            break;
        case 'e':
            board.MistakenTap();
            break;
        case 'u':
            EXPECT_FALSE(board.Tap(Lowest(board), true).accepted);
            break;
        case 'w':
            RunUntilMissed(board);
            break;
        default:
            FAIL() << "unknown event " << event;
        }
    }
    EXPECT_EQ(board.GetScore(), play.score);
    // The cases fit one cone for every seven tiles: 6 earn none, 7 earn 1, and 20 earn 2, since 14
    // is reached but 21 is not.
    EXPECT_EQ(board.GetCones(), play.cones);
    EXPECT_EQ(board.IsRunning(), play.running);
    EXPECT_EQ(board.IsGameOver(), play.gameOver);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Situations, PianoBoardPlayTest, testing::Values(
    //        name                           events taps score cones running gameOver
    PlayCase{"TheFirstTileStartsAndCounts",  "t",   0,   10,   0,    true,   false},
    PlayCase{"ABackgroundTapWhileReady",     "e",   0,   0,    0,    false,  false},
    PlayCase{"ABackgroundTapWhileRunning",   "e",   3,   30,   0,    false,  true},
    PlayCase{"TheSeventhTileEarnsACone",     "",    7,   70,   1,    true,   false},
    PlayCase{"SixTilesEarnNoCone",           "",    6,   60,   0,    true,   false},
    PlayCase{"TwentyTiles",                  "",    20,  200,  2,    true,   false},
    PlayCase{"AMissedTileEnds",              "w",   2,   20,   0,    false,  true},
    PlayCase{"NoPointsOnceOver",             "eu",  4,   40,   0,    false,  true},
    PlayCase{"TheBoardWaitsWhileReady",      "w",   0,   0,    0,    false,  false}
), [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PianoBoardTest, RowsHoldMoreTilesAsTheScoreGrows) {
    // As the table has it, below 100 points the bound is 0 and rows hold one tile. From 100 an
    // even tile count gives 2 and an odd one 0. Past 500 a count divisible by three gives 3, ahead
    // of evenness: 54 gives 3, 56 gives 2 and 53 gives 0, while 48 at 480 points still gives 2.
    struct Bound {
        int score;
        int tilesTapped;
        int bound;
    };
    // clang-format off
    const std::vector<Bound> bounds = {
        {0, 0, 0}, {90, 9, 0}, {100, 10, 2}, {110, 11, 0}, {490, 49, 0}, {480, 48, 2},
        {500, 50, 2}, {510, 51, 3}, {530, 53, 0}, {540, 54, 3}, {560, 56, 2},
    };
    // clang-format on
    for (const Bound& bound : bounds) {
        EXPECT_EQ(PianoBoard::RowSizeBound(bound.score, bound.tilesTapped), bound.bound)
            << bound.score << " points after " << bound.tilesTapped << " tiles";
    }
    engine::Random random(8);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    std::set<std::size_t> sizes;
    // The ready board doesn't move and its lowest row lies at 0, which the loop below doesn't tap,
    // so this first tap is what gets it going.
    TapNext(board);
    // A player who taps every tile once it comes down past the middle.
    for (int frame = 0; frame < 60 * 120 && board.GetTilesTapped() < 200; ++frame) {
        ASSERT_TRUE(RunFrame(board).empty());
        for (const auto& [y, lanes] : Rows(board)) {
            const std::set<int> distinct(lanes.begin(), lanes.end());
            EXPECT_EQ(distinct.size(), lanes.size()) << "two tiles in one lane at " << y;
            // Rows laid early are still on the board later, so past 100 points a single-tile row
            // is no error and the size is just recorded.
            if (board.GetScore() < 100) {
                EXPECT_EQ(lanes.size(), 1u) << "at " << board.GetScore() << " points";
            }
            sizes.insert(lanes.size());
        }
        // OnBoard answers a copy, so tapping inside the loop can't disturb the iteration.
        for (const int tile : OnBoard(board)) {
            if (board.GetTiles()[static_cast<std::size_t>(tile)].y < 0.0f) {
                board.Tap(tile, true);
            }
        }
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2, 3}));
}

TEST(PianoBoardTest, EveryTileSpeedsTheBoardUp) {
    engine::Random random(4);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    EXPECT_FLOAT_EQ(board.GetSpeed(), 2.75f);
    TapTiles(board, 1);
    // Each tile adds 0.025: 2.75 + 1 * 0.025 = 2.775, and after forty tiles 2.75 + 40 * 0.025 =
    // 3.75.
    EXPECT_FLOAT_EQ(board.GetSpeed(), 2.775f);
    TapTiles(board, 39);
    EXPECT_FLOAT_EQ(board.GetSpeed(), 3.75f);
    while (OnBoard(board).empty()) {
        RunFrame(board);
    }
    const float before = board.GetTiles()[static_cast<std::size_t>(Lowest(board))].y;
    // Half a second at 3.75 is 1.875 down.
    board.Advance(0.5f);
    EXPECT_NEAR(board.GetTiles()[static_cast<std::size_t>(Lowest(board))].y, before - 1.875f, 1e-4f);
}

TEST(PianoBoardTest, TheFirstRowsWaitOneTileEachAndTheSameSeedLaysThemOutAlike) {
    const auto lanes = [](std::uint64_t seed) {
        engine::Random random(seed);
        PianoBoard board(random, TileCount, MinPieceY);
        board.SetupNewGame();
        std::vector<int> laid;
        for (const auto& [y, rowLanes] : Rows(board)) {
            EXPECT_EQ(rowLanes.size(), 1u);
            laid.push_back(rowLanes.front());
        }
        EXPECT_EQ(laid.size(), 7u);
        EXPECT_FLOAT_EQ(Rows(board).begin()->first, 0.0f);
        EXPECT_FLOAT_EQ(board.GetSpawningY(), 14.4f);
        return laid;
    };
    EXPECT_EQ(lanes(21), lanes(21));
    // Different seeds may agree by chance, so this holds for the pair chosen, not for seeds at
    // large.
    EXPECT_NE(lanes(21), lanes(22));
}

TEST(PianoBoardTest, AMissTakesTheWholeBottomRowIntoThePool) {
    engine::Random random(6);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    // Ten tiles make 100 points, from where rows of two begin to be laid.
    TapTiles(board, 10);
    const auto lowestRowSize = [&board] {
        const auto rows = Rows(board);
        return rows.empty() ? 0u : rows.begin()->second.size();
    };
    // Tap on until the lowest row holds more than one tile.
    for (int tapped = 0; tapped < 200 && lowestRowSize() < 2; ++tapped) {
        TapNext(board);
    }
    const std::size_t rowSize = lowestRowSize();
    ASSERT_GE(rowSize, 2u);
    // Rows answers a temporary that lives to the end of this statement, long enough to copy the
    // height out. A second row has to be on the board.
    const float nextRowY = std::next(Rows(board).begin())->first;
    const std::vector<int> missed = RunToMiss(board);
    EXPECT_EQ(missed.size(), rowSize);
    for (const int tile : missed) {
        EXPECT_EQ(board.GetTiles()[static_cast<std::size_t>(tile)].state, PianoTile::State::Hidden);
    }
    EXPECT_TRUE(board.IsGameOver());
    ASSERT_FALSE(Rows(board).empty());
    EXPECT_GT(Rows(board).begin()->first, MinPieceY + PianoBoard::SplashReach) << "the row above stays";
    EXPECT_LT(Rows(board).begin()->first, nextRowY);
}

TEST(PianoBoardTest, TappedTilesFlyForTwoSecondsThenGoBackToThePool) {
    engine::Random random(1);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    const int tile = Lowest(board);
    ASSERT_TRUE(board.Tap(tile, true).accepted);
    EXPECT_FALSE(board.Tap(tile, true).accepted) << "a flying tile";
    EXPECT_EQ(board.GetScore(), 10);
    EXPECT_TRUE(board.UpdateFlyingTiles(1.9f).empty());
    // 1.9 + 0.11 = 2.01 s passes the two seconds, and the tile is named by the update that ends
    // its flight.
    EXPECT_EQ(board.UpdateFlyingTiles(0.11f), std::vector<int>{tile});
    EXPECT_EQ(board.GetTiles()[static_cast<std::size_t>(tile)].state, PianoTile::State::Hidden);
    EXPECT_EQ(std::count(board.GetUsedTiles().begin(), board.GetUsedTiles().end(), tile), 0);
}

TEST(PianoBoardTest, ASecondChanceClearsTheScreenWithoutPointsAndRunsOn) {
    engine::Random random(12);
    PianoBoard board(random, TileCount, MinPieceY);
    board.SetupNewGame();
    TapTiles(board, 5);
    RunToMiss(board);
    ASSERT_TRUE(board.IsGameOver());
    const float topY = 6.0f;
    // Collected in GetUsedTiles order, which the vector comparison also demands of KeepPlaying.
    std::vector<int> expected;
    for (const int tile : OnBoard(board)) {
        if (board.GetTiles()[static_cast<std::size_t>(tile)].y <= topY) {
            expected.push_back(tile);
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(board.KeepPlaying(topY), expected);
    EXPECT_TRUE(board.IsRunning());
    EXPECT_FALSE(board.IsGameOver());
    EXPECT_EQ(board.GetScore(), 50);
    for (const int tile : OnBoard(board)) {
        EXPECT_GT(board.GetTiles()[static_cast<std::size_t>(tile)].y, topY);
    }
    TapNext(board);
    EXPECT_EQ(board.GetScore(), 60);
}

} // namespace
