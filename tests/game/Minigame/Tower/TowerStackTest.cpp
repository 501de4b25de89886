#include <gtest/gtest.h>

#include "game/Minigame/Tower/TowerStack.h"

// The tower's rules: what a drop at a given offset from the top block does, and what landings
// add up to.

namespace {

using game::TowerDrop;
using game::TowerStack;
using Kind = TowerDrop::Kind;

// A base 6.4 picture units wide: 1.6 world units, so the 0.3 tolerance is 0.075 world units.
const glm::vec2 BasePicture{6.4f, 2.0f};
constexpr float BaseX = 0.25f;
constexpr float Near = 1e-4f;

struct DropCase {
    const char* name;
    float offset; // of the sliding block from the top block, world units
    Kind kind;
    float x;            // the landed block
    float pictureWidth; // the landed block
    float cutOffX;
    float cutOffPictureWidth;
    float overhangSide;
};

const DropCase DropCases[] = {
    {"DeadCentreIsPerfect", 0.0f, Kind::Perfect, BaseX, 6.4f, 0, 0, 0},
    {"JustInsideTheToleranceSnapsIntoLine", 0.07f, Kind::Perfect, BaseX, 6.4f, 0, 0, 0},
    {"JustInsideTheToleranceOnTheLeft", -0.07f, Kind::Perfect, BaseX, 6.4f, 0, 0, 0},
    // A quarter over on the right: 1.6 picture units cut, the rest centred on the overlap.
    {"OverhangOnTheRightIsCutOff", 0.4f, Kind::Trimmed, BaseX + 0.2f, 4.8f, BaseX + 1.0f, 1.6f, 1.0f},
    {"OverhangOnTheLeftIsCutOff", -0.4f, Kind::Trimmed, BaseX - 0.2f, 4.8f, BaseX - 1.0f, 1.6f, -1.0f},
    {"JustOutsideTheToleranceIsTrimmed", 0.08f, Kind::Trimmed, BaseX + 0.04f, 6.08f, BaseX + 0.84f, 0.32f,
     1.0f},
    {"ANarrowLandingStillStands", 1.5f, Kind::Trimmed, BaseX + 0.75f, 0.4f, BaseX + 1.55f, 6.0f, 1.0f},
    {"LeftTooNarrowFalls", 1.53f, Kind::Fell, 0, 0, 0, 0, 0},
    {"AWholeWidthOffFalls", 1.6f, Kind::Fell, 0, 0, 0, 0, 0},
    {"AMissOnTheLeftFalls", -3.0f, Kind::Fell, 0, 0, 0, 0, 0},
};

class TowerDropTest : public testing::TestWithParam<DropCase> {};

TEST_P(TowerDropTest, LandsTrimsOrFalls) {
    const DropCase& c = GetParam();
    TowerStack stack;
    stack.Reset(BaseX, BasePicture);
    const TowerDrop drop = stack.Drop(BaseX + c.offset);

    ASSERT_EQ(drop.kind, c.kind);
    if (c.kind == Kind::Fell) {
        EXPECT_EQ(stack.GetScore(), 0);
        EXPECT_EQ(stack.GetCones(), 0);
        EXPECT_FLOAT_EQ(stack.GetTopX(), BaseX);
        EXPECT_FLOAT_EQ(stack.GetTopPictureSize().x, BasePicture.x);
        return;
    }
    EXPECT_NEAR(drop.x, c.x, Near);
    EXPECT_NEAR(drop.pictureWidth, c.pictureWidth, Near);
    EXPECT_NEAR(drop.cutOffX, c.cutOffX, Near);
    EXPECT_NEAR(drop.cutOffPictureWidth, c.cutOffPictureWidth, Near);
    EXPECT_EQ(drop.overhangSide, c.overhangSide);
    // The landed block is the new top, and the next block is as wide as it.
    EXPECT_NEAR(stack.GetTopX(), c.x, Near);
    EXPECT_NEAR(stack.GetTopPictureSize().x, c.pictureWidth, Near);
    EXPECT_NEAR(stack.GetTopWidth(), c.pictureWidth * TowerStack::pieceScale, Near);
    EXPECT_FLOAT_EQ(stack.GetTopPictureSize().y, BasePicture.y);
    EXPECT_EQ(stack.GetScore(), 1);
    EXPECT_TRUE(drop.earnedCone);
}

INSTANTIATE_TEST_SUITE_P(Offsets, TowerDropTest, testing::ValuesIn(DropCases),
                         [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// The drops in turn: 'p' perfect, 't' trimmed (a small step to the right), 'f' a miss.
struct RunCase {
    const char* name;
    const char* drops;
    int score;
    int cones;
    int perfectStreak;
};

const RunCase RunCases[] = {
    {"FirstLandingEarnsACone", "p", 1, 1, 1},   {"SecondAndThirdEarnNone", "ppp", 3, 1, 3},
    {"FourthEarnsTheSecond", "pppp", 4, 2, 4},  {"SeventhEarnsTheThird", "ttttttt", 7, 3, 0},
    {"ATrimBreaksTheStreak", "ppptp", 5, 2, 1}, {"AMissEarnsNothing", "ppf", 2, 1, 2},
};

class TowerRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(TowerRunTest, ScoresConesAndStreak) {
    const RunCase& c = GetParam();
    TowerStack stack;
    stack.Reset(0.0f, BasePicture);
    TowerDrop last;
    for (const char* d = c.drops; *d != '\0'; ++d) {
        const float step = *d == 'p' ? 0.0f : *d == 't' ? 0.1f : 5.0f;
        last = stack.Drop(stack.GetTopX() + step);
    }
    EXPECT_EQ(stack.GetScore(), c.score);
    EXPECT_EQ(stack.GetCones(), c.cones);
    EXPECT_EQ(stack.GetPerfectStreak(), c.perfectStreak);
    EXPECT_EQ(last.perfectStreak, c.perfectStreak);
}

INSTANTIATE_TEST_SUITE_P(Landings, TowerRunTest, testing::ValuesIn(RunCases),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(TowerStackTest, EachLandingSpeedsTheSlideUp) {
    TowerStack stack;
    stack.Reset(0.0f, BasePicture);
    EXPECT_FLOAT_EQ(stack.GetSpeed(), 2.0f);
    for (int i = 0; i < 10; ++i) {
        stack.Drop(0.0f);
    }
    EXPECT_NEAR(stack.GetSpeed(), 2.75f, Near);
    stack.Drop(9.0f); // a miss leaves the speed alone
    EXPECT_NEAR(stack.GetSpeed(), 2.75f, Near);
    stack.Reset(0.0f, BasePicture);
    EXPECT_FLOAT_EQ(stack.GetSpeed(), 2.0f);
    EXPECT_EQ(stack.GetPerfectStreak(), 0);
}

TEST(TowerStackTest, TheBlockTurnsAtTheEndsAndKeepsItsDirectionIntoTheNextRun) {
    TowerStack stack;
    stack.Reset(0.0f, BasePicture);
    ASSERT_TRUE(stack.IsMovingLeft());
    float x = stack.Slide(-1.4f, 0.1f); // 2 units per second
    EXPECT_NEAR(x, -1.6f, Near);
    EXPECT_FALSE(stack.IsMovingLeft());
    x = stack.Slide(x, 0.1f);
    EXPECT_NEAR(x, -1.4f, Near);
    x = stack.Slide(1.45f, 0.05f);
    EXPECT_NEAR(x, 1.55f, Near);
    EXPECT_TRUE(stack.IsMovingLeft());
    stack.Slide(0.0f, 0.1f);
    x = stack.Slide(-1.45f, 0.05f);
    EXPECT_FALSE(stack.IsMovingLeft());
    stack.Reset(0.0f, BasePicture);
    EXPECT_FALSE(stack.IsMovingLeft());
}

TEST(TowerStackTest, TheSecondChanceRestoresTheBaseWidthForAPerfectDrop) {
    TowerStack stack;
    stack.Reset(0.0f, BasePicture);
    stack.Drop(0.4f);
    stack.Drop(1.2f);
    ASSERT_LT(stack.GetTopPictureSize().x, BasePicture.x);
    const float top = stack.GetTopX();
    stack.RestoreBaseWidth();
    EXPECT_FLOAT_EQ(stack.GetTopX(), top);
    const TowerDrop drop = stack.Drop(top);
    EXPECT_EQ(drop.kind, Kind::Perfect);
    EXPECT_FLOAT_EQ(drop.pictureWidth, BasePicture.x);
    EXPECT_EQ(stack.GetScore(), 3);
}

TEST(TowerStackTest, TheWorldScrollsOnlyWhileTheBlockIsAboveTheMiddle) {
    EXPECT_FLOAT_EQ(TowerStack::ScrollStep(1.0f, 2.0f, 0.1f), 0.0f);
    EXPECT_FLOAT_EQ(TowerStack::ScrollStep(2.0f, 2.0f, 0.1f), 0.0f);
    EXPECT_NEAR(TowerStack::ScrollStep(3.0f, 2.0f, 0.1f), 0.15f, Near);
    // A long frame brings it all the way, never past.
    EXPECT_NEAR(TowerStack::ScrollStep(3.0f, 2.0f, 2.0f), 1.0f, Near);
}

} // namespace
