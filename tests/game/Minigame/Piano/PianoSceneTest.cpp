/*
 * Plays the piano scene as a player would, with pointer taps at the tiles' places on the screen,
 * and checks the board, the texts and the store. PianoRun opens the scene with a fixed seed, reads
 * tile positions through the rect command and waits for a tile to come below the top bar before
 * tapping it. A run starts with the first tile, ends on a miss or a tap beside the tiles, and
 * shows the complete screen about two seconds later. The last test drives the real executable with
 * a script and compares its whole output.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Piano/PianoGameController.h"
#include "game/Minigame/Piano/PianoGamePiece.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using game::PianoBoard;
using game::PianoGameController;
using game::PianoTile;
using testing_support::DriverRun;
using testing_support::MinigameHarness;
using testing_support::RunScript;
using testing_support::TempDir;

constexpr const char* PianoSceneName = "scn_minigame_piano";
// Screen y grows upwards, so a centre above this value is still too high to tap.
constexpr float BelowTheTopBar = 1600.0f;

// The piano scene played with the pointer: taps on the tiles' rectangles as they come down.
class PianoRun : public MinigameHarness {
public:
    // The seed fixes the lanes, so a test meets the same tiles each time it is run.
    explicit PianoRun(std::vector<std::string> storeSetup = {})
        : MinigameHarness(std::move(storeSetup), Seeded(58)) {
        OpenGame(PianoSceneName);
    }

    PianoGameController& Controller() { return *GetController<PianoGameController>(); }
    const PianoBoard& Board() { return *Controller().GetBoard(); }

    // Answers -1 when no tile is on the board. Of equally low tiles the first in used order is
    // kept.
    int LowestTile() {
        int lowest = -1;
        for (const int tile : Board().GetUsedTiles()) {
            const PianoTile& piece = Board().GetTiles()[static_cast<std::size_t>(tile)];
            if (piece.state == PianoTile::State::OnBoard &&
                (lowest < 0 || piece.y < Board().GetTiles()[static_cast<std::size_t>(lowest)].y)) {
                lowest = tile;
            }
        }
        return lowest;
    }

    // The centre of a tile on the screen.
    std::pair<float, float> CentreOf(int tile) {
        // The answer is x, y, width and height: "100 200 50 80" would give the centre (125, 240).
        std::istringstream rect(Command("rect PianoTile" + std::to_string(tile)));
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
        EXPECT_TRUE(rect >> x >> y >> w >> h);
        return {x + w / 2.0f, y + h / 2.0f};
    }

    // Taps the lowest tile once one has come down below the top bar.
    int TapLowestTile() {
        // LowestTile() < 0 is tested first so that CentreOf isn't asked about tile -1. After 600
        // frames the loop gives up waiting and the lowest tile is tapped where it is.
        for (int frame = 0;
             frame < 600 && (LowestTile() < 0 || CentreOf(LowestTile()).second > BelowTheTopBar); ++frame) {
            RunFrames(1);
        }
        const int tile = LowestTile();
        EXPECT_GE(tile, 0) << "no tile came";
        const auto [x, y] = CentreOf(tile);
        Command("tap " + std::to_string(x) + " " + std::to_string(y));
        // This is the tile aimed at, whether or not the tap counted; once the game is over it
        // doesn't.
        return tile;
    }

    void TapTiles(int count) {
        for (int i = 0; i < count; ++i) {
            TapLowestTile();
        }
    }

    // Taps between the lanes' tiles: the far left of the screen, above every tile of lane 0.
    void TapBesideTheTiles() { Command("tap 60 1650"); }

    // The first tile tapped, then the board runs on untouched until a tile sinks.
    void PlayATenPointRun() {
        TapLowestTile();
        ASSERT_TRUE(PlayUntilComplete(30));
    }
};

TEST(PianoScene, ASeededRunPlaysThroughTheTilesToTheCompleteScreen) {
    PianoRun run({"store set IceCreamCones int 10", "store set BestieMeter int 50"});
    EXPECT_FALSE(run.Log().Contains("[screens]"));
    EXPECT_EQ(run.Command("active tapToStartText"), "true\n");
    run.RunFrames(30);
    EXPECT_FALSE(run.Board().IsRunning()) << "the rows wait for the first tap";

    const int first = run.TapLowestTile();
    EXPECT_TRUE(run.Board().IsRunning());
    EXPECT_EQ(run.Command("active tapToStartText"), "false\n");
    // The controller's pieces are indexed by the board's tile numbers.
    const auto* piece = run.Controller().allPieces[static_cast<std::size_t>(first)].Get();
    EXPECT_TRUE(piece->IsFlying());
    EXPECT_EQ(piece->mainRenderer->sprite, "minigames/piano/tile_tapped");
    EXPECT_EQ(run.Command("active PianoSparkle0"), "true\n");

    // With the first that makes twenty tiles: 200 points, 2 cones, and a speed of 2.75 + 20 *
    // 0.025 = 3.25.
    run.TapTiles(19);
    EXPECT_EQ(run.Command("text currentScoreText"), "200\n");
    EXPECT_EQ(run.Command("text currentConesText"), "2\n");
    EXPECT_NEAR(run.Board().GetSpeed(), 3.25f, 1e-4f);

    ASSERT_TRUE(run.PlayUntilComplete(30)) << "an untouched tile sinks and the run ends";
    EXPECT_EQ(run.Command("active PianoSplash0"), "false\n") << "the splash has played";
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "200\n");
    EXPECT_EQ(run.Store().GetInt("HighScorePiano"), 200);
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 12);
    EXPECT_EQ(run.Store().GetInt("BestieMeter"), 52) << "2.5 rounds to 2";
}

TEST(PianoScene, AMissedTileSplashesAndTheRunEndsTwoSecondsLater) {
    PianoRun run;
    run.TapLowestTile();
    for (int frame = 0; frame < 60 * 30 && !run.Board().IsGameOver(); ++frame) {
        run.RunFrames(1);
    }
    ASSERT_TRUE(run.Board().IsGameOver());
    EXPECT_EQ(run.Command("active PianoSplash0"), "true\n");
    // The screen is still hidden 1.9 s after the miss and is up after 2.1 s, which brackets the
    // two seconds.
    run.Wait(1.9);
    EXPECT_EQ(run.Command("active miniGameCompleteScreen"), "false\n");
    run.Wait(0.2);
    EXPECT_EQ(run.Command("active miniGameCompleteScreen"), "true\n");
}

TEST(PianoScene, ATapBesideTheTilesEndsARunningGameOnly) {
    PianoRun run;
    run.TapBesideTheTiles();
    EXPECT_EQ(run.Command("active mistakeGO"), "false\n") << "nothing while ready";
    EXPECT_FALSE(run.Board().IsGameOver());
    run.TapLowestTile();
    run.TapBesideTheTiles();
    EXPECT_EQ(run.Command("active mistakeGO"), "true\n");
    EXPECT_TRUE(run.Board().IsGameOver());
    const int tile = run.LowestTile();
    const float y = run.Board().GetTiles()[static_cast<std::size_t>(tile)].y;
    run.Wait(1);
    // Exact equality is meant: a stopped board doesn't move a tile at all.
    EXPECT_EQ(run.Board().GetTiles()[static_cast<std::size_t>(tile)].y, y) << "the board stops";
    run.TapLowestTile();
    EXPECT_EQ(run.Board().GetScore(), 10) << "no taps once over";
    // One second has been waited already, so 1.1 more passes the two-second delay.
    ASSERT_TRUE(run.PlayUntilComplete(1.1));
    EXPECT_EQ(run.Store().GetInt("HighScorePiano"), 10);
}

// The best score is kept under "HighScorePiano" and rewritten only by a better run.
struct HighScoreCase {
    const char* name;
    std::vector<std::string> storeSetup;
    int best;
};

class PianoHighScore : public testing::TestWithParam<HighScoreCase> {};

TEST_P(PianoHighScore, ARunOfOneTileKeepsTheBetterScore) {
    PianoRun run(GetParam().storeSetup);
    run.PlayATenPointRun();
    // The run scores 10: against a stored 90 the 90 stays, against 0 the 10 replaces it, and
    // highText shows the kept best rather than this run's score.
    EXPECT_EQ(run.Store().GetInt("HighScorePiano"), GetParam().best);
    EXPECT_EQ(run.Command("text highText"), std::to_string(GetParam().best) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Runs, PianoHighScore,
                         testing::Values(HighScoreCase{"FirstRun", {}, 10},
                                         HighScoreCase{"Beaten", {"store set HighScorePiano int 0"}, 10},
                                         HighScoreCase{"Equalled", {"store set HighScorePiano int 10"}, 10},
                                         HighScoreCase{"NotBeaten", {"store set HighScorePiano int 90"}, 90}),
                         [](const testing::TestParamInfo<HighScoreCase>& info) { return info.param.name; });

TEST(PianoScene, ReplayLaysOutTheFirstRowsAndWaitsForATap) {
    PianoRun run({"store set SleepMeter int 90"});
    // Eight tiles leave 80 points, one cone and a raised speed, so the starting values after the
    // replay show a real reset.
    run.TapTiles(8);
    ASSERT_TRUE(run.PlayUntilComplete(30));
    EXPECT_EQ(run.Command("click replayButton"), "ok\n");
    EXPECT_EQ(run.Command("active tapToStartText"), "true\n");
    EXPECT_EQ(run.Command("text currentScoreText"), "0\n");
    EXPECT_EQ(run.Command("text currentConesText"), "0\n");
    EXPECT_FALSE(run.Board().IsRunning());
    EXPECT_FALSE(run.Board().IsGameOver());
    // Seven is one tile for each of the first rows, so nothing from the old run is still in use.
    EXPECT_EQ(run.Board().GetUsedTiles().size(), 7u);
    EXPECT_FLOAT_EQ(run.Board().GetSpeed(), PianoBoard::PIECES_SPEED);
    run.TapLowestTile();
    EXPECT_EQ(run.Board().GetScore(), 10) << "the first tile starts the run and counts";
}

// A player's session through the real executable: the disco room's list opens the game, a tap on
// each lane at the first row's height (and the first again) starts the run on its tile and ends
// it on an empty lane, whichever lane the tile is in, and the complete screen leads home.
TEST(PianoScript, TheBestieListOpensTheGameAndItsRunEndsOnTheCompleteScreen) {
    // Both executable runs below share this directory, so the second starts from the store the
    // first saved.
    TempDir dir;
    // A player past the first run whose calendar day is claimed, then a start.
    ASSERT_EQ(RunScript(dir,
                        "store set TutorialCompleted string true\nstore set dailyRewardStreak string 1xxxxxx\n"
                        "store set BestieMeter int 60\nquit\n",
                        "")
                  .exitCode,
              0);
    // Suppose the tile is in the last lane: the taps at 135, 405 and 675 do nothing while the
    // board is ready, 945 starts the run with 10 points, and the second 135 ends it. With the tile
    // in the first lane the tap at 405 already ends it. The 2.5 s wait outlasts the delay before
    // the complete screen.
    const DriverRun run = RunScript(
        dir,
        "wait 3\n"
        "click BestieScreenButton\nclick playBestieMinigameButton\nclick Piano\nwait 1\nscene\n"
        "tap 135 576\ntap 405 576\ntap 675 576\ntap 945 576\ntap 135 576\nactive mistakeGO\nwait 2.5\n"
        "text miniGameCompleteScreen/scoreText\nstore get HighScorePiano\n"
        "click exitButton\nwait 1\nscene\nquit\n",
        "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Clicks print ok and queries print their value, while waits and taps print nothing, which
    // makes nine lines.
    EXPECT_EQ(run.out, "ok\nok\nok\nscn_minigame_piano\ntrue\n10\n10\nok\nscn_master\n");
}

} // namespace
