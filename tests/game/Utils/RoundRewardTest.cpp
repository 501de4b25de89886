/*
 * Checks that halves round to the even neighbour, so 12.5 gives 12 but 7.5 gives 8, and -2.5 gives
 * -2.
 */
#include <gtest/gtest.h>

#include "game/Utils/RoundReward.h"

namespace {

TEST(RoundReward, TakesTheNearestWholeNumberAndAHalfToTheEvenSide) {
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {12.5, 12}, {7.5, 8}, {2.5, 2}, {0.5, 0},   {1.5, 2},
        {3.2, 3},   {3.7, 4}, {0.0, 0}, {37.5, 38}, {-2.5, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::RoundReward(c.value), c.rounded) << c.value;
    }
}

} // namespace
