/*
 * Plays whole runs of the flappy scene and checks scoring, payout, the ways to die, quitting, the
 * second chance, replay and the stored high score. The run class sends taps as driver commands and
 * reads the results from the controller, the pet and the store. A test has to tap first, since the
 * pet floats until then, and after the pet dies it has to play on until the complete screen before
 * it reads what was stored. The autopilot looks up the next gap's middle in the course and flaps
 * whenever the pet sinks too far below it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Minigame/Flappy/FlappyGameController.h"
#include "game/Minigame/Flappy/FlappyGamePomble.h"
#include "game/Scenes/FlappyScene.h"
#include "support/MinigameHarness.h"

// The flappy game played through its scene, headless on the manual clock: a tap starts a run and
// each press flaps; an autopilot steers through the gaps of a seeded course.

namespace {

using game::FlappyCourse;
using game::FlappyGameController;
using game::FlappyGamePomble;
using testing_support::MinigameHarness;

// Half an obstacle part's collider: the parts are 7.9 by 1 units, centred on their place.
constexpr float HalfPart = 3.95f;
// How far past an obstacle's middle the pet is clear of it: half a part and the pet's radius.
constexpr float ClearBehind = 0.8f;

class FlappyRun : public MinigameHarness {
public:
    // The store commands go to the base class, which is built before the body opens the scene, so
    // the game starts with those values.
    explicit FlappyRun(std::vector<std::string> storeSetup = {})
        : MinigameHarness(std::move(storeSetup)) {
        OpenGame(game::FlappyScene::Name);
    }

    FlappyGameController& Game() { return *GetController<FlappyGameController>(); }
    FlappyGamePomble& Pomble() { return *Game().pomble; }
    glm::vec3 PombleAt() { return Pomble().GetTransform().GetPosition(); }
    void Tap() { Command("tap 540 700"); }
    bool Ended() { return !Pomble().isAlive; }

    // The middle of the next gap the pet is not clear of yet.
    float NextGapMiddle() {
        const FlappyCourse& course = Game().GetCourse();
        std::optional<float> nearest;
        float middle = 0.0f;
        for (const game::FlappyGap& gap : course.GetGaps()) {
            const float x = course.WorldX(gap);
            // Picks the nearest by position, because recycled obstacles no longer stand in index
            // order. An obstacle stays the target until the pet is 0.8 past its middle: with the
            // pet at -2.4, one at -3.1 still counts and one at -3.3 does not. Switching earlier
            // could steer the pet into the part it is still passing.
            if (x + ClearBehind > PombleAt().x && (!nearest || x < *nearest)) {
                nearest = x;
                // The middle between the upper part's lower edge and the lower part's upper edge.
                // Parts at 5 and -6.85 have edges at 1.05 and -2.9, so the middle is -0.925.
                middle = (gap.upY - HalfPart + gap.downY + HalfPart) / 2.0f;
            }
        }
        return middle;
    }
    // Flaps through the gaps until `passes` points are scored; false when the run ends first.
    bool FlyThrough(int passes) {
        // Gives up after 3600 steps. With zero passes asked for, the loop is skipped and the
        // result is true at once.
        for (int frame = 0; frame < 60 * 60 && Game().GetScore() < passes; ++frame) {
            if (Ended()) {
                return false;
            }
            const float vy = Pomble().rb->GetVelocity().y;
            // Flaps only while sinking and more than 0.6 below the middle. Without the speed check
            // the pet would flap again while still rising and overshoot the gap.
            if (PombleAt().y < NextGapMiddle() - 0.6f && vy < 0.0f) {
                Tap();
            } else {
                RunFrames(1);
            }
        }
        return Game().GetScore() >= passes;
    }
    // Lets the pet drop off the bottom of the screen.
    void Fall() {
        // The limit can run out without an end and nothing is returned, so callers check Ended or
        // wait for the complete screen themselves.
        for (int frame = 0; frame < 600 && !Ended(); ++frame) {
            RunFrames(1);
        }
    }
    // Tells a key that was never written from a stored 0, which matters for a first run that
    // scores nothing.
    std::optional<int> Stored(const std::string& key) {
        return Store().HasKey(key) ? std::optional<int>(Store().GetInt(key)) : std::nullopt;
    }
};

TEST(FlappyGame, ASeededRunPlaysToTheCompleteScreenAndPaysOut) {
    FlappyRun run({"store set IceCreamCones int 10"});
    EXPECT_FALSE(run.Log().Contains("[screens]"));
    EXPECT_EQ(run.Game().GetMinigameName(), "FlappyPomble");
    EXPECT_EQ(run.Game().GetMinigameID(), 0);
    EXPECT_EQ(run.Command("active instText"), "true\n");
    // Waiting, the pet floats where it is.
    const glm::vec3 waiting = run.PombleAt();
    run.RunFrames(60);
    EXPECT_FLOAT_EQ(run.PombleAt().y, waiting.y);

    // Taking the sounds also clears them, so the later count starts from this tap.
    run.TakeStarted("minigames/flappy");
    run.Tap();
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "false\n");
    ASSERT_TRUE(run.FlyThrough(4));
    EXPECT_EQ(run.Game().GetCones(), run.Game().GetScore()) << "a cone for every point";
    EXPECT_EQ(run.Command("text currentScoreText"), "4\n");
    const std::vector<std::string> sounds = run.TakeStarted("minigames/flappy");
    const auto count = [&sounds](const std::string& clip) {
        return std::count(sounds.begin(), sounds.end(), clip);
    };
    EXPECT_EQ(count("sounds/minigames/flappy/ding.wav"), 4) << "a ding for every point";
    EXPECT_GT(count("sounds/minigames/flappy/flap-1.wav"), count("sounds/minigames/flappy/flap-2.wav"))
        << "mostly the first flap";
    run.Fall();
    ASSERT_TRUE(run.Ended());
    // The whole list is compared: no flap or ding may have sounded since the last take, only the
    // one bump.
    EXPECT_EQ(run.TakeStarted("minigames/flappy"),
              std::vector<std::string>{"sounds/minigames/flappy/hit.wav"});
    EXPECT_FALSE(run.IsCompleteScreenShown()) << "a moment passes after the bump";
    ASSERT_TRUE(run.PlayUntilComplete(0.5));
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "4\n");
    EXPECT_EQ(run.Stored("HighScoreFlappyPomble"), 4);
    // The 10 cones stored beforehand plus one for each of the 4 points.
    EXPECT_EQ(run.Stored("IceCreamCones"), 14);
}

// How a run can end: each leaves the pet dead and brings the complete screen.
struct EndCase {
    const char* name;
    // A plain function pointer: the lambdas below capture nothing and get the run as an argument.
    void (*play)(FlappyRun&);
};

const EndCase EndCases[] = {
    {"FallingOffTheBottom", [](FlappyRun& run) { run.Fall(); }},
    {"FlyingOffTheTop",
     [](FlappyRun& run) {
         // Flaps every few frames whatever the height, so the pet climbs faster than it can fall
         // back.
         for (int i = 0; i < 60 && !run.Ended(); ++i) {
             run.Tap();
             run.RunFrames(4);
         }
     }},
    {"TouchingAnObstacle",
     [](FlappyRun& run) {
         // Held inside the first obstacle's lower part as it comes by.
         const game::FlappyGap& first = run.Game().GetCourse().GetGaps()[0];
         for (int frame = 0; frame < 600 && !run.Ended(); ++frame) {
             // Only the height is forced, and again in every frame; x is kept, so the obstacle's
             // own scrolling brings it to the pet.
             run.Pomble().GetTransform().SetPosition({run.PombleAt().x, first.downY, 0.0f});
             // Clears the speed gravity adds each frame, which would pull the pet away from the
             // part's centre.
             run.Pomble().rb->SetVelocity(glm::vec2(0.0f));
             run.RunFrames(1);
         }
     }},
};

class FlappyEnd : public testing::TestWithParam<EndCase> {};

TEST_P(FlappyEnd, EndsTheRun) {
    FlappyRun run;
    run.Tap();
    GetParam().play(run);
    ASSERT_TRUE(run.Ended());
    EXPECT_EQ(run.Command("active spriteRenderer"), "false\n") << "the pet bursts";
    ASSERT_TRUE(run.PlayUntilComplete(0.5));
    // None of these endings gets past an obstacle first, so the complete screen comes up with no
    // points.
    EXPECT_EQ(run.Game().GetScore(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, FlappyEnd, testing::ValuesIn(EndCases),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(FlappyGame, TheQuitQuestionFreezesThePetAndLetsItGoWithoutSpeed) {
    FlappyRun run;
    run.Tap();
    run.RunFrames(20);
    // The pet must be moving here, or its standing still below would prove nothing about the
    // freeze.
    ASSERT_NE(run.Pomble().rb->GetVelocity().y, 0.0f);
    EXPECT_EQ(run.Command("click closeButton"), "ok\n");
    run.RunFrames(1);
    const glm::vec3 frozen = run.PombleAt();
    run.RunFrames(60);
    EXPECT_FLOAT_EQ(run.PombleAt().y, frozen.y);
    EXPECT_TRUE(run.Pomble().isAlive);
    EXPECT_EQ(run.Command("click quitScreenNo"), "ok\n");
    run.RunFrames(1);
    // The tolerance leaves room for the little speed gravity adds once the pet is let go.
    EXPECT_NEAR(run.Pomble().rb->GetVelocity().y, 0.0f, 0.5f) << "it starts to fall again from rest";
    EXPECT_TRUE(run.Pomble().isAlive);
}

TEST(FlappyGame, ASecondChanceKeepsTheScoreAndFloatsGentlyUntilTheFirstFlap) {
    FlappyRun run;
    run.Tap();
    ASSERT_TRUE(run.FlyThrough(2));
    run.Fall();
    // Called right after the death, while the complete screen is still to come.
    run.Game().KeepPlaying();
    run.RunFrames(30);
    EXPECT_FALSE(run.IsCompleteScreenShown()) << "the ended run's complete screen is called off";
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_TRUE(run.Pomble().isAlive);
    EXPECT_EQ(run.Game().GetScore(), 2);
    EXPECT_FLOAT_EQ(run.Pomble().rb->GetGravityScale(), FlappyGamePomble::alternativeGravityScale);
    EXPECT_GT(run.PombleAt().y, -0.5f) << "gentle gravity: it has hardly dropped in half a second";
    // The course is placed anew, starting from a spot worked out from the left bound: with a bound
    // of -4.8 that is 0.5 - (-2.8) = 3.3. Scrolling does not change gap.x, so the value still
    // holds 30 frames later.
    EXPECT_FLOAT_EQ(run.Game().GetCourse().GetGaps()[0].x, 0.5f - (run.Game().GetMinObstacleX() + 2.0f));
    run.Tap();
    // The first flap ends the gentle phase and brings back the normal gravity.
    EXPECT_FLOAT_EQ(run.Pomble().rb->GetGravityScale(), run.Pomble().startingGravityScale);
}

TEST(FlappyGame, ReplayWaitsForATapWithThePetFloating) {
    // Leaves enough energy for the replay, which needs some.
    FlappyRun run({"store set SleepMeter int 80"});
    run.Tap();
    run.Fall();
    // The replay button belongs to the complete screen, so the run has to get that far before the
    // click.
    ASSERT_TRUE(run.PlayUntilComplete(0.5));
    EXPECT_EQ(run.Command("click miniGameCompleteScreen/replayButton"), "ok\n");
    run.RunFrames(1);
    EXPECT_FALSE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_EQ(run.Command("active spriteRenderer"), "true\n");
    // The height is read after the replay has reset the pet and must not change until the tap.
    const float y = run.PombleAt().y;
    run.RunFrames(30);
    EXPECT_FLOAT_EQ(run.PombleAt().y, y);
    run.Tap();
    EXPECT_TRUE(run.Game().IsRunning());
}

struct HighScoreCase {
    const char* name;
    // Empty means the key is never set before the run.
    std::optional<int> stored;
    int passes;
    int best;
};

class FlappyHighScore : public testing::TestWithParam<HighScoreCase> {};

TEST_P(FlappyHighScore, IsWrittenOnlyWhenBeaten) {
    const HighScoreCase& c = GetParam();
    std::vector<std::string> setup;
    if (c.stored) {
        setup.push_back("store set HighScoreFlappyPomble int " + std::to_string(*c.stored));
    }
    FlappyRun run(setup);
    run.Tap();
    // The fall that follows must not pass another obstacle, as the expected best is exactly the
    // number of passes.
    ASSERT_TRUE(run.FlyThrough(c.passes));
    run.Fall();
    ASSERT_TRUE(run.PlayUntilComplete(0.5));
    // A missing key compares unequal to any number, so the first case proves that a score of 0 is
    // really written.
    EXPECT_EQ(run.Stored("HighScoreFlappyPomble"), c.best);
}

INSTANTIATE_TEST_SUITE_P(Runs, FlappyHighScore,
                         testing::Values(HighScoreCase{"FirstRunWritesItsScore", std::nullopt, 0, 0},
                                         HighScoreCase{"ABetterRunReplacesIt", 1, 2, 2},
                                         HighScoreCase{"AWorseRunKeepsIt", 9, 1, 9}),
                         [](const testing::TestParamInfo<HighScoreCase>& info) { return info.param.name; });

} // namespace
