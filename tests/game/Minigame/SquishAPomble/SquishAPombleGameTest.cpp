/*
 * Plays the squish game through presses and taps and checks a run from its first press to the
 * complete screen. The fixture steps frames until a figure is fully up, taps it where the driver
 * says it is drawn, and the tests read the outcome from the controller, the texts and the store. A
 * press over the sky has to come first, since no figure rises before it. The seed is fixed, so
 * that the random draws repeat from run to run. The last test sends a script through the whole
 * program instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Transform.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameController.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameMole.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGamePosition.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

constexpr const char* SquishScene = "scn_minigame_squish-a-pomble";

class SquishRun : public MinigameHarness {
public:
    explicit SquishRun(std::vector<std::string> store = {}, std::uint64_t seed = 5)
        : MinigameHarness(SquishScene, std::move(store), seed) {}

    game::SquishAPombleGameController& Game() { return *GetController<game::SquishAPombleGameController>(); }

    // A press over the sky, where no figure is.
    void PressSky() { PressAt({540.0f, 1400.0f}); }
    // The first figure of that kind that is all the way up, waiting for it at most `seconds`.
    game::SquishAPombleGameMole* WaitForFigure(bool baddy, double seconds) {
        // The limit is turned into whole frames, and the figures are looked at before each frame
        // is run, so one that is already up is returned with no time passed. At 60 frames a
        // second, 10 seconds would be 600 looks. A figure still rising is passed over.
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds()); ++frame) {
            for (const auto& figure : baddy ? Game().GetBaddies() : Game().GetPombles()) {
                if (figure->IsActive() && figure->GetRise() >= 1.0f) {
                    return figure;
                }
            }
            RunFrames(1);
        }
        return nullptr;
    }
    // Taps the figure through the driver, near the top of its picture.
    void TapFigure(const game::SquishAPombleGameMole& figure) {
        // The reply is read as left, bottom, width and height, so a rect of 100 200 50 100 is
        // tapped at 125, 280.
        std::istringstream rect(Command("rect " + figure.GetGameObject().GetName()));
        float x = 0, y = 0, w = 0, h = 0;
        rect >> x >> y >> w >> h;
        Command("tap " + std::to_string(x + w / 2) + " " + std::to_string(y + h * 0.8f));
    }
    bool Squish(bool baddy) {
        // False means either that no figure came up within 30 seconds or that the tap left it
        // active, so a caller's ASSERT_TRUE covers both the wait and the hit.
        game::SquishAPombleGameMole* figure = WaitForFigure(baddy, 30.0);
        if (figure == nullptr) {
            return false;
        }
        TapFigure(*figure);
        return !figure->IsActive();
    }
};

TEST(SquishAPombleGame, WaitsForAPressThenAsksForFourPetsInTwentySeconds) {
    SquishRun run;
    EXPECT_EQ(run.Game().GetMinigameName(), "SquishAPomble");
    EXPECT_EQ(run.Game().GetMinigameID(), -1);
    // 0.5625 / 0.6 is 0.9375, a little under full size.
    EXPECT_FLOAT_EQ(run.Game().worldTransform->GetLocalScale().x, 0.5625f / 0.6f) << "narrowed to fit across";
    EXPECT_FALSE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_EQ(run.Command("active timeLeftText"), "false\n");
    EXPECT_EQ(run.Command("active finalScoreText"), "false\n");
    run.Wait(3.0);
    EXPECT_FALSE(run.Game().IsRunning()) << "no figure comes before the first press";

    run.PressSky();
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_EQ(run.Game().GetLevel(), 1);
    EXPECT_EQ(run.Game().GetRemainingPombles(), 4);
    // The clock may already have run for a few frames after the press, hence a tolerance and not
    // an exact 20.
    EXPECT_NEAR(run.Game().GetTimeLeft(), 20.0f, 0.1f);
    EXPECT_EQ(run.Command("text levelText"), "Level 1\n");
    EXPECT_EQ(run.Command("text remainingText"), "4 to go\n");
    EXPECT_EQ(run.Command("active instText"), "false\n");
    EXPECT_EQ(run.Command("active timeLeftText"), "true\n");
}

TEST(SquishAPombleGame, APetLeftAloneIsUpForAboutThreeSecondsAndCostsNothing) {
    SquishRun run;
    run.PressSky();
    game::SquishAPombleGameMole* pet = run.WaitForFigure(false, 10.0);
    ASSERT_NE(pet, nullptr);
    int upFrames = 0;
    // Counting starts on the frame where WaitForFigure stopped, with the pet already fully up, and
    // frames in which it is partly down are left out. The cap of 600 frames keeps a pet that stays
    // up from hanging the test.
    while (pet->IsActive() && upFrames < 600) {
        upFrames += pet->GetRise() >= 1.0f ? 1 : 0;
        run.RunFrames(1);
    }
    EXPECT_NEAR(upFrames * run.FrameSeconds(), 2.8, 2.5 * run.FrameSeconds());
    EXPECT_FALSE(pet->IsActive());
    EXPECT_EQ(run.Game().GetRemainingPombles(), 4);
}

TEST(SquishAPombleGame, SquishingAPetCountsDownAndABaddyCostsTwoMore) {
    SquishRun run;
    run.PressSky();
    ASSERT_TRUE(run.Squish(false));
    EXPECT_EQ(run.Game().GetRemainingPombles(), 3);
    EXPECT_EQ(run.Command("text remainingText"), "3 to go\n");
    EXPECT_EQ(run.Command("active squishEffect"), "true\n") << "a squish bursts into sparkles";
    ASSERT_TRUE(run.Squish(true));
    // 3 left and 2 more for the baddy make 5, which is above the 4 the level began with.
    EXPECT_EQ(run.Game().GetRemainingPombles(), 5);
}

TEST(SquishAPombleGame, ClearingALevelPausesThenTheNextAsksForMore) {
    SquishRun run;
    run.PressSky();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(run.Squish(false)) << i;
    }
    EXPECT_TRUE(run.Game().IsBetweenLevels());
    EXPECT_EQ(run.Command("text finalScoreText"), "Well done!\n");
    EXPECT_EQ(run.Command("active timeLeftText"), "false\n");
    for (const auto& figure : run.Game().GetPombles()) {
        EXPECT_FALSE(figure->IsActive());
    }
    // The pause lasts two seconds: it still holds after 1.9, and the last 0.1 brings level 2 with
    // its 6 pets and a fresh 20 seconds.
    run.Wait(1.9);
    EXPECT_TRUE(run.Game().IsBetweenLevels()) << "the time is frozen in between";
    run.Wait(0.1);
    EXPECT_FALSE(run.Game().IsBetweenLevels());
    EXPECT_EQ(run.Game().GetLevel(), 2);
    EXPECT_EQ(run.Game().GetRemainingPombles(), 6);
    EXPECT_NEAR(run.Game().GetTimeLeft(), 20.0f, 0.2f);
    EXPECT_EQ(run.Command("active finalScoreText"), "false\n");
}

// A stored best and what the store must hold after a run that scores 1. The higher of the two
// wins: 4 stays 4, while 0 or no entry becomes 1.
struct BestCase {
    const char* stored; // the store line, or "" for none
    int expected;
};

class SquishAPombleBest : public ::testing::TestWithParam<BestCase> {};

// A run that fails level 1 scores 1 and earns no cones, XP or happiness.
TEST_P(SquishAPombleBest, ARunOutOfTimeScoresItsLevelAndKeepsTheBest) {
    const BestCase& c = GetParam();
    // Starting amounts above zero tell a run that pays nothing from one that wipes what was there.
    std::vector<std::string> store{"store set IceCreamCones int 7", "store set CurrentXP int 3"};
    if (*c.stored != '\0') {
        store.emplace_back(c.stored);
    }
    SquishRun run(store);
    run.PressSky();
    // No figure is touched, so the 20 seconds of level 1 run out within the 25 allowed.
    ASSERT_TRUE(run.PlayUntilComplete(25.0));
    EXPECT_EQ(run.Game().GetScore(), 1);
    EXPECT_EQ(run.Game().GetCones(), 0);
    EXPECT_FALSE(run.Game().IsRunning());
    EXPECT_EQ(run.Store().GetInt("HighScoreSquishAPomble"), c.expected);
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "1\n");
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 7);
    EXPECT_EQ(run.Store().GetInt("CurrentXP"), 3);
    EXPECT_EQ(run.Store().GetInt("HappyMeter"), 50);
    // Between Over and 1 the reply holds a backslash and an n as two characters, not a line break;
    // only the final escape ends the line.
    EXPECT_EQ(run.Command("text finalScoreText"), "Game Over\\n 1\n");
}

INSTANTIATE_TEST_SUITE_P(StoredBests, SquishAPombleBest,
                         ::testing::Values(BestCase{"", 1},
                                           BestCase{"store set HighScoreSquishAPomble int 0", 1},
                                           BestCase{"store set HighScoreSquishAPomble int 1", 1},
                                           BestCase{"store set HighScoreSquishAPomble int 4", 4}));

// A seeded run cleared once and failed at level 2, then replayed from the complete screen.
TEST(SquishAPombleGame, FailingLevelTwoScoresTwoAndReplayWaitsForANewPress) {
    SquishRun run({"store set HighScoreSquishAPomble int 1"});
    run.PressSky();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(run.Squish(false)) << i;
    }
    // Goes past the two second pause, so that the 25 seconds below have to cover only the 20 of
    // level 2.
    run.Wait(2.1);
    ASSERT_TRUE(run.PlayUntilComplete(25.0));
    EXPECT_EQ(run.Store().GetInt("HighScoreSquishAPomble"), 2);
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/highText"), "2\n");

    EXPECT_EQ(run.Command("click replayButton"), "ok\n");
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_EQ(run.Command("active finalScoreText"), "false\n");
    // Unlike the pause between levels, the wait after a replay does not end by itself: a second
    // later the game is still idle, and the press then starts level 1 with 4 pets again.
    run.Wait(1.0);
    EXPECT_FALSE(run.Game().IsRunning());
    run.PressSky();
    EXPECT_EQ(run.Game().GetLevel(), 1);
    EXPECT_EQ(run.Game().GetRemainingPombles(), 4);
}

TEST(SquishAPombleGame, APressOnTheCloseButtonAsksAndStartsNothing) {
    SquishRun run;
    // The button keeps this press for itself, so it does not count as the first press that starts
    // a run.
    EXPECT_EQ(run.Command("click closeButton"), "ok\n");
    EXPECT_EQ(run.Command("active quitScreen"), "true\n");
    EXPECT_FALSE(run.Game().IsRunning());
}

// The whole way through the real program: the play room's list, a run to its end, and home.
TEST(SquishAPombleGame, TheDriverPlaysItFromThePlayRoomToTheCompleteScreen) {
    testing_support::TempDir dir;
    testing_support::SetUpPlayer(dir);
    // The clicks and the queries each print one line, seven in all, while wait, frames and tap
    // print none. The wait of 22 outlasts the 20 seconds of level 1, and with nothing squished the
    // stored best is 1.
    const testing_support::DriverRun run = testing_support::RunScript(
        dir,
        "wait 3\nclick playMinigameButton\nclick SquishAPomble\nframes 2\nscene\ntap 540 1400\nwait 22\n"
        "active miniGameCompleteScreen\nstore get HighScoreSquishAPomble\nclick exitButton\nwait "
        "1\nscene\nquit\n",
        "--seed 3");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ok\nok\nscn_minigame_squish-a-pomble\ntrue\n1\nok\nscn_master\n");
}

} // namespace
