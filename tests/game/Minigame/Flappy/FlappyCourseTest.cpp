/*
 * Checks the course's arithmetic and bookkeeping directly, with no scene or physics. Tables of
 * cases cover the two static functions, for the extra gap and for the lower part's height. The
 * other tests build a course on a seeded random source, call PlaceAll before anything else, and
 * then step it with Advance, handing the returned score back in on the next call. Two helpers hold
 * the rules a placed gap must meet, whether it is new or recycled.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/Minigame/Flappy/FlappyCourse.h"

// The flappy course: where obstacles go, how the gap narrows with the score, and passing and
// recycling as the course scrolls past the pet.

namespace {

using game::FlappyCourse;
using game::FlappyGap;

// The first obstacle is placed here, and the others follow to its right.
constexpr float MaxX = 3.3f;
constexpr float MinObstacleX = -4.8f;
constexpr float PombleX = -2.4f;
// Room for float rounding in sums and differences.
constexpr float Near = 1e-4f;

struct GapCase {
    int score;
    float extra;
};

class FlappyExtraGapTest : public testing::TestWithParam<GapCase> {};

TEST_P(FlappyExtraGapTest, StartsWideAndNarrowsOverFifteenPoints) {
    EXPECT_NEAR(FlappyCourse::ExtraGap(GetParam().score), GetParam().extra, Near);
}

// The extra gap is 1.85 * (15 - score) / 15, never below zero: at 6 points 1.85 * 9 / 15 = 1.11,
// and from 15 points on nothing is left.
INSTANTIATE_TEST_SUITE_P(Scores, FlappyExtraGapTest,
                         testing::Values(GapCase{0, 1.85f}, GapCase{6, 1.11f}, GapCase{14, 1.85f / 15.0f},
                                         GapCase{15, 0.0f}, GapCase{16, 0.0f}, GapCase{40, 0.0f}));

struct LowerCase {
    const char* name;
    float upY;
    float diffVert;
    int score;
    float downY;
};

const LowerCase LowerCases[] = {
    {"NormalGapAtFifteen", 5.0f, 10.0f, 15, -5.0f},    {"WiderAtTheStart", 5.0f, 10.0f, 0, -6.85f},
    {"PartlyNarrowedAtSix", 6.0f, 9.5f, 6, -4.61f},    {"HeldUpAtTheBottomEdge", 1.5f, 10.125f, 0, -8.0f},
    {"HeldDownBelowTheMiddle", 9.0f, 9.5f, 20, -1.3f},
};

class FlappyLowerPartTest : public testing::TestWithParam<LowerCase> {};

TEST_P(FlappyLowerPartTest, SitsUnderTheUpperPartWithinTheScreen) {
    const LowerCase& c = GetParam();
    EXPECT_NEAR(FlappyCourse::LowerPartY(c.upY, c.diffVert, c.score), c.downY, Near);
}

INSTANTIATE_TEST_SUITE_P(Parts, FlappyLowerPartTest, testing::ValuesIn(LowerCases),
                         [](const testing::TestParamInfo<LowerCase>& info) { return info.param.name; });

void ExpectPlacedAfter(const FlappyGap& gap, const FlappyGap& previous) {
    EXPECT_GE(gap.x - previous.x, FlappyCourse::minDiffHori - Near);
    EXPECT_LE(gap.x - previous.x, FlappyCourse::maxDiffHori + Near);
}

void ExpectWellFormed(const FlappyGap& gap) {
    EXPECT_NE(gap.upVariant, gap.downVariant);
    EXPECT_GE(gap.upY, FlappyCourse::minUpY);
    EXPECT_LE(gap.upY, FlappyCourse::maxUpY);
    EXPECT_GE(gap.downY, FlappyCourse::minDownY);
    EXPECT_LE(gap.downY, FlappyCourse::maxDownY);
    // A gap placed with this flag already cleared would count as passed and never score.
    EXPECT_TRUE(gap.aheadOfPomble);
}

TEST(FlappyCourseTest, PlacesTheObstaclesOneAfterAnotherFromTheRightEdge) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        FlappyCourse course(random, 2, 2, MaxX, MinObstacleX);
        course.PlaceAll(0);
        const FlappyCourse::Gaps& gaps = course.GetGaps();
        EXPECT_FLOAT_EQ(course.GetOffset(), 0.0f);
        EXPECT_FLOAT_EQ(gaps[0].x, MaxX);
        ExpectPlacedAfter(gaps[1], gaps[0]);
        ExpectPlacedAfter(gaps[2], gaps[1]);
        for (const FlappyGap& gap : gaps) {
            ExpectWellFormed(gap);
            // At score 0 the lower part sits the whole extra gap further down, unless held.
            const float apart = gap.upY - gap.downY;
            // Holding the lower part up at its limit shrinks the distance: an upper part at 1.5
            // with the lower at -8 is only 9.5 apart. Holding it down at the other limit widens
            // the distance, so that case needs no exception.
            if (gap.downY > FlappyCourse::minDownY) {
                EXPECT_GE(apart, FlappyCourse::minDiffVert + FlappyCourse::startExtraGap - Near);
            }
        }
    }
}

// The scroll step is zero throughout, so the obstacles stand still and the pet's x, the first
// argument, moves past them instead.
TEST(FlappyCourseTest, EachObstacleScoresOnceAsThePetGoesBy) {
    engine::Random random(3);
    FlappyCourse course(random, 2, 3, MaxX, MinObstacleX);
    course.PlaceAll(0);
    // Just short of the first obstacle, nothing.
    int score = course.Advance(MaxX - 0.01f, 0.0f, 0);
    EXPECT_EQ(score, 0);
    score = course.Advance(MaxX + 0.01f, 0.0f, score);
    EXPECT_EQ(score, 1);
    EXPECT_FALSE(course.GetGaps()[0].aheadOfPomble);
    EXPECT_TRUE(course.GetGaps()[1].aheadOfPomble);
    // Same position again: the cleared aheadOfPomble flag is what keeps the point from being given
    // twice.
    score = course.Advance(MaxX + 0.01f, 0.0f, score);
    EXPECT_EQ(score, 1);
}

TEST(FlappyCourseTest, APassedObstacleOffTheLeftComesBackAfterTheLast) {
    engine::Random random(5);
    FlappyCourse course(random, 2, 2, MaxX, MinObstacleX);
    course.PlaceAll(0);
    int score = 0;
    // Scroll at 2 units a second until the first obstacle is gone and placed again.
    const float firstX = course.GetGaps()[0].x;
    int frames = 0;
    // Comparing floats exactly works here because scrolling moves the course's offset and leaves
    // gap.x alone; it changes only when the gap is placed anew. The frame limit keeps a course
    // that never recycles from hanging the test.
    while (course.GetGaps()[0].x == firstX && frames < 1000) {
        score = course.Advance(PombleX, -2.0f / 60.0f, score);
        ++frames;
    }
    ASSERT_LT(frames, 1000);
    const FlappyCourse::Gaps& gaps = course.GetGaps();
    EXPECT_EQ(score, 1);
    // After recycling, index order is no longer left-to-right order: gap 0 now stands behind gap
    // 2.
    EXPECT_LT(course.WorldX(gaps[2]), course.WorldX(gaps[0]));
    ExpectPlacedAfter(gaps[0], gaps[2]);
    ExpectWellFormed(gaps[0]);
    // It left just past the edge: about (MaxX - MinObstacleX) / 2 seconds of scrolling.
    EXPECT_NEAR(frames / 60.0f, (MaxX - MinObstacleX) / 2.0f, 0.05f);
}

TEST(FlappyCourseTest, AnObstaclePlacedLateInARunHasTheNormalGap) {
    engine::Random random(9);
    FlappyCourse course(random, 3, 3, MaxX, MinObstacleX);
    course.PlaceAll(20);
    for (const FlappyGap& gap : course.GetGaps()) {
        const float apart = gap.upY - gap.downY;
        // With no extra gap left at 20 points, the distance is the drawn one, so it has an upper
        // bound as well. Parts held at either limit are skipped, since holding can break both
        // bounds.
        if (gap.downY > FlappyCourse::minDownY && gap.downY < FlappyCourse::maxDownY) {
            EXPECT_GE(apart, FlappyCourse::minDiffVert - Near);
            EXPECT_LE(apart, FlappyCourse::maxDiffVert + Near);
        }
    }
}

TEST(FlappyCourseTest, PlacingAgainStartsOverFromTheOrigin) {
    engine::Random random(11);
    FlappyCourse course(random, 2, 2, MaxX, MinObstacleX);
    course.PlaceAll(0);
    int score = 0;
    // 400 steps of 0.05 scroll the course 20 units, so PlaceAll has a real offset to clear.
    for (int i = 0; i < 400; ++i) {
        score = course.Advance(PombleX, -0.05f, score);
    }
    ASSERT_GT(score, 0);
    course.PlaceAll(score);
    const FlappyCourse::Gaps& gaps = course.GetGaps();
    EXPECT_FLOAT_EQ(course.GetOffset(), 0.0f);
    EXPECT_FLOAT_EQ(gaps[0].x, MaxX);
    ExpectPlacedAfter(gaps[1], gaps[0]);
    ExpectPlacedAfter(gaps[2], gaps[1]);
    for (const FlappyGap& gap : gaps) {
        ExpectWellFormed(gap);
    }
}

} // namespace
