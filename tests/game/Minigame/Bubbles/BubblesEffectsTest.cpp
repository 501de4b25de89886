/*
 * Draws pitches, pushes and camera offsets from a seeded engine::Random and checks the extremes
 * that come out. Limits from both sides make a range that is too narrow fail as surely as one that
 * is too wide. The fixed seed makes any failure repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/random/Random.h"
#include "game/Minigame/Bubbles/BubblesEffects.h"

namespace {

using game::BubblesEffects;

constexpr int Draws = 2000;

struct Spread {
    // The ends start crossed over, so the first Add replaces both.
    float low = 1e9f;
    float high = -1e9f;

    void Add(const float value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Many seeded draws stay within the ranges and come near both of their ends.
TEST(BubblesEffectsTest, PitchesSpanTheirRanges) {
    engine::Random random(17);
    Spread shot;
    Spread pop;
    for (int draw = 0; draw < Draws; ++draw) {
        shot.Add(BubblesEffects::ShotPitch(random));
        pop.Add(BubblesEffects::PopPitch(random));
    }
    EXPECT_GE(shot.low, 1.2f);
    EXPECT_LT(shot.low, 1.21f);
    EXPECT_LE(shot.high, 1.4f);
    EXPECT_GT(shot.high, 1.39f);
    EXPECT_GE(pop.low, 0.95f);
    EXPECT_LT(pop.low, 0.96f);
    EXPECT_LE(pop.high, 1.3f);
    EXPECT_GT(pop.high, 1.29f);
}

TEST(BubblesEffectsTest, AFallingBubbleIsPushedByWholeNumbersSidewaysAndUp) {
    engine::Random random(17);
    Spread sideways;
    Spread upwards;
    for (int draw = 0; draw < Draws; ++draw) {
        const glm::vec2 push = BubblesEffects::FallingPush(random);
        EXPECT_EQ(push.x, std::floor(push.x));
        EXPECT_EQ(push.y, std::floor(push.y));
        sideways.Add(push.x);
        upwards.Add(push.y);
    }
    // These are exact: 2000 draws over 400 whole numbers have to hit both -200 and 199. A
    // different seed or draw order could miss an end without the range being wrong.
    EXPECT_EQ(sideways.low, -200.0f);
    EXPECT_EQ(sideways.high, 199.0f);
    EXPECT_EQ(upwards.low, 75.0f);
    EXPECT_EQ(upwards.high, 299.0f);
}

TEST(BubblesEffectsTest, TheCameraShakesWithinItsAmount) {
    engine::Random random(17);
    float farthest = 0.0f;
    for (int draw = 0; draw < Draws; ++draw) {
        farthest = std::max(farthest, glm::length(BubblesEffects::ShakeOffset(random)));
    }
    // The small addend absorbs rounding in the length.
    EXPECT_LE(farthest, 0.05f + 1e-6f);
    EXPECT_GT(farthest, 0.045f);
}

} // namespace
