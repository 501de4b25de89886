#include <gtest/gtest.h>

#include <vector>

#include "game/Minigame/Bubbles/BubblesScore.h"

namespace {

using game::BubblesScore;

// One step of a run: a pop of some bubbles (0: the level completes) and the state after it.
struct ScoreStep {
    int popped;
    int level;
    int levelScore;
    int target;
    int score;
    int cones;
};

constexpr int CompleteLevel = 0;

TEST(BubblesScoreTest, ARunPaysPointsAtEveryPopAndConesForLevelScoresAndLevels) {
    // clang-format off
    const std::vector<ScoreStep> steps = {
        // popped          level levelScore target score cones
        {20,               1,    100,       100,   100,  0},  // 0 points before this pop: no cone
        {CompleteLevel,    2,    0,         125,   100,  1},  // min(1, 3)
        {24,               2,    120,       125,   220,  1},
        {3,                2,    135,       125,   235,  3},  // 120 / 50 = 2 cones, then over the target
        {CompleteLevel,    3,    0,         150,   235,  5},  // min(2, 3)
        {30,               3,    150,       150,   385,  5},
        {CompleteLevel,    4,    0,         175,   385,  8},  // min(3, 3)
        {35,               4,    175,       175,   560,  8},
        {CompleteLevel,    5,    0,         200,   560,  11}, // still 3 from level 3 on
        {2,                5,    10,        200,   570,  11},
        {2,                5,    20,        200,   580,  11}, // 10 / 50 rounds down to 0
    };
    // clang-format on
    BubblesScore run;
    EXPECT_EQ(run.GetTarget(), 100);
    for (const ScoreStep& step : steps) {
        if (step.popped == CompleteLevel) {
            run.CompleteLevel();
        } else {
            run.AddPopped(step.popped);
        }
        SCOPED_TRACE(testing::Message() << "after popping " << step.popped << " at level " << step.level);
        EXPECT_EQ(run.GetLevel(), step.level);
        EXPECT_EQ(run.GetLevelScore(), step.levelScore);
        EXPECT_EQ(run.GetTarget(), step.target);
        EXPECT_EQ(run.GetScore(), step.score);
        EXPECT_EQ(run.GetCones(), step.cones);
        EXPECT_EQ(run.HasReachedTarget(), step.levelScore >= step.target);
    }
}

TEST(BubblesScoreTest, TheProgressBarAndTheDecorationStopAtTheirEnds) {
    BubblesScore run;
    run.AddPopped(10);
    EXPECT_FLOAT_EQ(run.GetLevelProgress(), 0.5f);
    run.AddPopped(20);
    EXPECT_FLOAT_EQ(run.GetLevelProgress(), 1.0f);
    const int decorations[] = {1, 2, 3, 4, 5, 5, 5};
    for (const int decoration : decorations) {
        EXPECT_EQ(run.GetLevelDecoration(), decoration) << "level " << run.GetLevel();
        run.CompleteLevel();
    }
}

} // namespace
