/*
 * Checks the squish game's number rules by themselves, without a scene or frames: the pets a level
 * asks for, the count after a squish, the delay before the next figure, the seconds shown and the
 * size of the pets by row.
 */
#include <gtest/gtest.h>

#include "game/Minigame/SquishAPomble/SquishAPombleGameController.h"
#include "game/Minigame/SquishAPomble/SquishAPombleRules.h"

namespace {

using game::SquishAPombleRules;

TEST(SquishAPombleRules, EachLevelAsksForTwoMorePets) {
    // These fit 2 * level + 2, so level 3 asks for 8.
    EXPECT_EQ(SquishAPombleRules::PetsToSquish(1), 4);
    EXPECT_EQ(SquishAPombleRules::PetsToSquish(2), 6);
    EXPECT_EQ(SquishAPombleRules::PetsToSquish(3), 8);
}

struct SquishCase {
    int remaining;
    bool baddy;
    int after;
    bool cleared;
};

class SquishAPombleSquishes : public ::testing::TestWithParam<SquishCase> {};

TEST_P(SquishAPombleSquishes, APetCountsDownAndABaddyCostsTwo) {
    const SquishCase& c = GetParam();
    const int after = SquishAPombleRules::AfterSquish(c.remaining, c.baddy);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(SquishAPombleRules::IsLevelCleared(after), c.cleared);
}

// A level is cleared at zero or below: a pet squished at 0 gives -1 and still clears it, while a
// baddy squished at 1 lifts the count to 3 and does not.
INSTANTIATE_TEST_SUITE_P(Situations, SquishAPombleSquishes,
                         ::testing::Values(SquishCase{4, false, 3, false}, SquishCase{1, false, 0, true},
                                           SquishCase{1, true, 3, false}, SquishCase{0, true, 2, false},
                                           SquishCase{0, false, -1, true}));

struct DelayCase {
    int level;
    float draw;
    float delay;
};

class SquishAPombleDelays : public ::testing::TestWithParam<DelayCase> {};

TEST_P(SquishAPombleDelays, FiguresComeFasterEachLevelButNotFasterThanATenth) {
    const DelayCase& c = GetParam();
    EXPECT_NEAR(SquishAPombleRules::NextMoleDelay(c.level, c.draw), c.delay, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, SquishAPombleDelays,
                         ::testing::Values(DelayCase{1, 1.0f, 1.0f}, DelayCase{1, 2.5f, 2.5f},
                                           DelayCase{2, 1.0f, 0.8675f}, DelayCase{10, 2.5f, 1.3075f},
                                           DelayCase{10, 1.0f, 0.1f}, DelayCase{30, 2.5f, 0.1f}));

TEST(SquishAPombleRules, TheTimerShowsWholeSecondsWithHalvesToEven) {
    EXPECT_EQ(SquishAPombleRules::ShownSeconds(20.0f), 20);
    EXPECT_EQ(SquishAPombleRules::ShownSeconds(19.6f), 20);
    // 18.5 and 17.5 both show 18, because a half goes to the even neighbour; rounding halves up
    // would show 19 for the first.
    EXPECT_EQ(SquishAPombleRules::ShownSeconds(18.5f), 18);
    EXPECT_EQ(SquishAPombleRules::ShownSeconds(17.5f), 18);
    EXPECT_EQ(SquishAPombleRules::ShownSeconds(0.4f), 0);
}

TEST(SquishAPombleRules, PetsAreSmallerInTheBackRows) {
    // The lower row numbers are the ones at the back, so the scale grows with the number.
    EXPECT_FLOAT_EQ(game::SquishAPombleGameController::PetScale(1), 0.16447368f);
    EXPECT_FLOAT_EQ(game::SquishAPombleGameController::PetScale(3), 0.19736843f);
    EXPECT_FLOAT_EQ(game::SquishAPombleGameController::PetScale(5), 0.25f);
}

} // namespace
