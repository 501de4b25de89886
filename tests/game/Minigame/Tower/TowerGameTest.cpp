/*
 * Plays whole runs of the tower game and checks what a player would see, hear and keep. TowerRun
 * opens the scene and works by timing: it runs frames until the sliding block is at a wanted
 * distance from the top block, then taps. The tests then read the stack's state, the texts on
 * screen, the sounds started and the stored values. A run has to be started with a tap before the
 * drop helpers are used, because they measure the current piece.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Minigame/Tower/TowerGameController.h"
#include "game/Minigame/Tower/TowerGamePiece.h"
#include "game/Scenes/TowerScene.h"
#include "support/MinigameHarness.h"

// The stacking tower played through its scene, headless on the manual clock: taps on the play
// area start a run and drop blocks; a seeded run goes to the complete screen.

namespace {

using game::TowerGameController;
using game::TowerGamePiece;
using testing_support::MinigameHarness;

class TowerRun : public MinigameHarness {
public:
    // The store lines go to the base class first and the scene is opened afterwards, so the game
    // starts with those values in place.
    explicit TowerRun(std::vector<std::string> storeSetup = {})
        : MinigameHarness(std::move(storeSetup)) {
        OpenGame(game::TowerScene::Name);
    }

    TowerGameController& Game() { return *GetController<TowerGameController>(); }
    // The same tap starts a run when none is going and drops the block during one, so what it does
    // depends on when it is sent.
    void Tap() { Command("tap 540 700"); }
    // Signed distance in world units, negative when the block is left of the top one. It reads the
    // current piece, so it needs a run in progress.
    float Offset() {
        const TowerGamePiece* piece = Game().GetCurrentPiece();
        return piece->GetTransform().GetLocalPosition().x - Game().GetStack().GetTopX();
    }
    // Waits for the sliding block to come within `within` of the top block, then drops it.
    void DropWithin(float within) {
        // The distance is checked before each frame, so a block already close enough is dropped at
        // once. The limit of 600 frames keeps a block that never gets there from hanging the test.
        for (int frame = 0; frame < 600 && std::abs(Offset()) > within; ++frame) {
            RunFrames(1);
        }
        Tap();
    }
    // Waits for the sliding block to be well off the tower, then drops it.
    void Miss() {
        // Blocks are as wide as the top one, so an offset beyond that width leaves no overlap and
        // must fall. The width is read at each call, which keeps this right after the tower has
        // been trimmed.
        const float wide = Game().GetStack().GetTopWidth() + 0.05f;
        for (int frame = 0; frame < 600 && std::abs(Offset()) < wide; ++frame) {
            RunFrames(1);
        }
        Tap();
    }
    // Starts a run, lands `landings` blocks and misses the next one.
    void PlayRun(int landings) {
        // This tap only starts the run. PlayRun(2) therefore sends four taps: the start, two
        // landings and the miss.
        Tap();
        for (int i = 0; i < landings; ++i) {
            DropWithin(0.05f);
        }
        Miss();
    }
    // An empty result means the key was never written, which a plain integer could not tell apart
    // from a stored 0.
    std::optional<int> Stored(const std::string& key) {
        return Store().HasKey(key) ? std::optional<int>(Store().GetInt(key)) : std::nullopt;
    }
};

// Follows one run from the waiting screen to the payout: five landings score 5 and earn 2 cones,
// so the stored 10 become 12.
TEST(TowerGame, ASeededRunPlaysToTheCompleteScreenAndPaysOut) {
    TowerRun run({"store set IceCreamCones int 10"});
    EXPECT_FALSE(run.Log().Contains("[screens]"));
    EXPECT_EQ(run.Game().GetMinigameName(), "WibbetTower");
    EXPECT_EQ(run.Game().GetMinigameID(), 1);
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_FALSE(run.Game().IsRunning());

    run.Tap();
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "false\n");
    for (int i = 0; i < 5; ++i) {
        run.DropWithin(0.05f);
        EXPECT_EQ(run.Command("text currentScoreText"), std::to_string(i + 1) + "\n");
    }
    EXPECT_EQ(run.Command("text currentConesText"), "2\n") << "the 1st and 4th landings earn a cone";
    // Each landing adds 0.075 to the starting speed of 2, so five give 2.375.
    EXPECT_NEAR(run.Game().GetStack().GetSpeed(), 2.0f + 5 * 0.075f, 1e-4f);

    run.Miss();
    EXPECT_TRUE(run.Game().IsRestarting());
    EXPECT_FALSE(run.IsCompleteScreenShown()) << "the block falls for a second first";
    // The limit of 1.5 seconds leaves room for the one-second fall before the screen appears.
    ASSERT_TRUE(run.PlayUntilComplete(1.5));
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "5\n");
    EXPECT_EQ(run.Stored("HighScoreWibbetTower"), 5);
    EXPECT_EQ(run.Stored("IceCreamCones"), 12);
}

// Perfect drops in a row climb through four chimes and stay on the fourth; a trimmed landing
// thumps; a fall wobbles.
TEST(TowerGame, LandingSoundsRiseWithThePerfectStreak) {
    TowerRun run;
    run.Tap();
    // The result is dropped on purpose: it clears the sounds started so far, so the next call
    // returns only those of the five landings.
    run.TakeStarted("minigames/tower");
    for (int i = 0; i < 5; ++i) {
        run.DropWithin(0.05f);
    }
    const std::string chimes = "sounds/minigames/tower/perfect-";
    EXPECT_EQ(run.TakeStarted("minigames/tower"),
              (std::vector<std::string>{chimes + "1.wav", chimes + "2.wav", chimes + "3.wav",
                                        chimes + "4.wav", chimes + "4.wav"}));
    // Waits for an offset from 0.2 to 0.4, too far for a perfect landing but still well over the
    // tower, so the block is trimmed and the streak goes back to 0.
    for (int frame = 0; frame < 600 && (std::abs(run.Offset()) < 0.2f || std::abs(run.Offset()) > 0.4f);
         ++frame) {
        run.RunFrames(1);
    }
    run.Tap();
    EXPECT_EQ(run.Game().GetStack().GetPerfectStreak(), 0);
    EXPECT_EQ(run.TakeStarted("minigames/tower"),
              std::vector<std::string>{"sounds/minigames/tower/land.wav"});
    run.Miss();
    EXPECT_EQ(run.TakeStarted("minigames/tower"),
              std::vector<std::string>{"sounds/minigames/tower/fail.wav"});
}

// Taps once right after the miss and again 10 frames later. The same piece, an unchanged score and
// a game still restarting show that neither tap dropped a block or began a new run.
TEST(TowerGame, ATapWhileTheBlockFallsDoesNothing) {
    TowerRun run;
    run.PlayRun(2);
    const TowerGamePiece* falling = run.Game().GetCurrentPiece();
    run.Tap();
    run.RunFrames(10);
    run.Tap();
    EXPECT_EQ(run.Game().GetCurrentPiece(), falling);
    EXPECT_EQ(run.Game().GetStack().GetScore(), 2);
    EXPECT_TRUE(run.Game().IsRestarting());
}

TEST(TowerGame, LandedBlocksStackAndTheWorldScrollsAsTheTowerClimbs) {
    TowerRun run;
    run.Tap();
    for (int i = 0; i < 14; ++i) {
        run.DropWithin(0.05f);
    }
    // Gives the scrolling time to settle, since the world moves toward its place over several
    // frames and not in one jump.
    run.RunFrames(120);
    const TowerGamePiece& piece = *run.Game().GetCurrentPiece();
    // The sliding block is brought back toward the middle of the screen.
    EXPECT_NEAR(piece.GetTransform().GetPosition().y, run.Game().GetMiddleOfScreenY(), 0.3f);
    int landed = 0;
    // Counts the landed blocks by their object name and skips empty entries. Fourteen landings can
    // leave at most 14.
    for (const auto& made : run.Game().GetMadeObjects()) {
        landed += made && made->GetName() == "bigDuderino" ? 1 : 0;
    }
    EXPECT_GT(landed, 8) << "blocks far below the screen are gone, the rest stay";
    EXPECT_LE(landed, 14);
}

TEST(TowerGame, ASecondChanceDropsAFullWidthBlockPerfectly) {
    TowerRun run;
    run.Tap();
    run.DropWithin(0.05f);
    // A full block is 5.12 picture units, or 1.28 world units, wide. Dropping it within 1.0 leaves
    // at least 0.28 of overlap, so it lands but can come out narrower.
    run.DropWithin(1.0f);
    run.Miss();
    // Called while the missed block is still falling, before the complete screen is due. The
    // frames after it show that the screen does not come later.
    run.Game().KeepPlaying();
    run.RunFrames(90);
    EXPECT_FALSE(run.IsCompleteScreenShown()) << "the ended run's complete screen is called off";
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_FALSE(run.Game().IsRestarting());
    // Two landings before the miss and the second chance's own block make 3. The top is back at
    // the full 5.12 even if the second landing was trimmed.
    EXPECT_EQ(run.Game().GetStack().GetScore(), 3);
    EXPECT_FLOAT_EQ(run.Game().GetStack().GetTopPictureSize().x, 5.12f);
    EXPECT_GE(run.Game().GetStack().GetPerfectStreak(), 1);
}

// Replay clears the old blocks and the score but does not begin a run: the hint shows again and
// the game waits for the next tap.
TEST(TowerGame, ReplayWaitsForATapOnAFreshTower) {
    TowerRun run({"store set SleepMeter int 80"});
    run.PlayRun(3);
    ASSERT_TRUE(run.PlayUntilComplete(1.5));
    EXPECT_EQ(run.Command("click miniGameCompleteScreen/replayButton"), "ok\n");
    run.RunFrames(1);
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_FALSE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_TRUE(run.Game().GetMadeObjects().empty());
    EXPECT_EQ(run.Game().GetStack().GetScore(), 0);
    run.Tap();
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("text currentScoreText"), "0\n");
}

struct HighScoreCase {
    const char* name;
    // Empty means no setup line is sent, so the game starts with no best score stored.
    std::optional<int> stored;
    int landings;
    int best;
};

class TowerHighScore : public testing::TestWithParam<HighScoreCase> {};

// Checks the best both in the store and on the complete screen. The screen must show the best and
// not the run's own score: after 2 landings against a stored 9 it reads 9.
TEST_P(TowerHighScore, IsWrittenOnlyWhenBeaten) {
    const HighScoreCase& c = GetParam();
    std::vector<std::string> setup;
    if (c.stored) {
        setup.push_back("store set HighScoreWibbetTower int " + std::to_string(*c.stored));
    }
    TowerRun run(setup);
    run.PlayRun(c.landings);
    ASSERT_TRUE(run.PlayUntilComplete(1.5));
    EXPECT_EQ(run.Stored("HighScoreWibbetTower"), c.best);
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/highText"), std::to_string(c.best) + "\n");
}

// The first row scores 0 and still has to write it, because with no key stored there is nothing to
// beat.
INSTANTIATE_TEST_SUITE_P(Runs, TowerHighScore,
                         testing::Values(HighScoreCase{"FirstRunWritesItsScore", std::nullopt, 0, 0},
                                         HighScoreCase{"ABetterRunReplacesIt", 2, 3, 3},
                                         HighScoreCase{"AWorseRunKeepsIt", 9, 2, 9}),
                         [](const testing::TestParamInfo<HighScoreCase>& info) { return info.param.name; });

} // namespace
