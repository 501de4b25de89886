/*
 * Checks the aiming arithmetic of the bubble launcher as plain functions, with no game running. A
 * touch becomes an angle, the angle is accepted or refused as a target, the launcher turns towards
 * it over several frames, and preview dots are laid out along the resulting direction. Angles are
 * in degrees, with 0 straight up and positive values to the left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>

#include "game/Minigame/Bubbles/BubblesAim.h"

namespace {

using game::BubblesAim;

struct AimCase {
    const char* name;
    glm::vec2 touch; // the launcher stands at (0, -4)
    float angle;
    bool aims;
};

void PrintTo(const AimCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesAimTouches : public ::testing::TestWithParam<AimCase> {};

TEST_P(BubblesAimTouches, TurnsTheLauncherOnlyForTouchesWithinSixtyDegreesOfUp) {
    const glm::vec2 launcher{0.0f, -4.0f};
    const AimCase& c = GetParam();
    // The angle is checked for refused touches as well. A touch level with the launcher on its
    // right reads 270 rather than -90, which keeps it outside the limit.
    EXPECT_NEAR(BubblesAim::AngleTowards(launcher, c.touch), c.angle, 1e-3f);
    const std::optional<float> target = BubblesAim::TargetRotation(launcher, c.touch);
    // Stops before the next lines read an empty optional.
    ASSERT_EQ(target.has_value(), c.aims);
    if (c.aims) {
        EXPECT_NEAR(*target, c.angle, 1e-3f);
    }
}

// The border cases rise by 1 from the launcher, so the sideways offset is the tangent of the
// angle: 1.6643 gives 59 degrees and aims, 1.8040 gives 61 and does not.
INSTANTIATE_TEST_SUITE_P(Touches, BubblesAimTouches,
                         ::testing::Values(AimCase{"StraightUp", {0.0f, 1.0f}, 0.0f, true},
                                           AimCase{"UpAndLeftTurnsPositive", {-5.0f, 1.0f}, 45.0f, true},
                                           AimCase{"UpAndRightTurnsNegative", {5.0f, 1.0f}, -45.0f, true},
                                           AimCase{"JustInsideOnTheLeft", {-1.6643f, -3.0f}, 59.0f, true},
                                           AimCase{"JustOutsideOnTheRight", {-1.8040f, -3.0f}, 61.0f, false},
                                           AimCase{"JustOutsideOnTheLeft", {1.8040f, -3.0f}, -61.0f, false},
                                           AimCase{"LevelWithTheLauncher", {3.0f, -4.0f}, 270.0f, false},
                                           AimCase{"BelowTheLauncher", {0.0f, -6.0f}, 180.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BubblesAimTest, TheUpDirectionPointsWhereTheTouchWas) {
    const glm::vec2 launcher{1.0f, -4.0f};
    // Sixteen steps of 7.375 cover the 118 degrees exactly, and the step has an exact binary form,
    // so the last pass runs at 59.
    for (float rotation = -59.0f; rotation <= 59.0f; rotation += 7.375f) {
        const glm::vec2 up = BubblesAim::UpDirection(rotation);
        EXPECT_NEAR(up.x * up.x + up.y * up.y, 1.0f, 1e-5f);
        EXPECT_NEAR(BubblesAim::AngleTowards(launcher, launcher + up * 3.0f), rotation, 1e-3f);
    }
}

TEST(BubblesAimTest, TheLauncherTurnsAFractionOfTheWayEachFrameAndNeverPastTheTarget) {
    // The samples fit a share of five times the third argument, capped at the whole way: 0.1
    // covers half of 40, 0.05 a quarter of the 40 from 10 down to -30, and 1.0 stops at the
    // target.
    EXPECT_FLOAT_EQ(BubblesAim::TurnTowards(0.0f, 40.0f, 0.1f), 20.0f);
    EXPECT_FLOAT_EQ(BubblesAim::TurnTowards(10.0f, -30.0f, 0.05f), 0.0f);
    EXPECT_FLOAT_EQ(BubblesAim::TurnTowards(0.0f, 40.0f, 1.0f), 40.0f);
}

TEST(BubblesAimTest, PreviewDotsLieHalfAUnitApartAndFadeOutwards) {
    const glm::vec2 bubble{1.0f, -1.0f};
    const glm::vec2 up = BubblesAim::UpDirection(90.0f); // straight left
    // Each dot loses a fifth, so the first has 0.8 and the fifth 0. Dots count from 1, hence the
    // index dot - 1, and the list must be as long as the maximum number of dots.
    const float expectedFades[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (int dot = 1; dot <= BubblesAim::MAX_PREVIEW_DOTS; ++dot) {
        const glm::vec2 position = BubblesAim::PreviewDotPosition(bubble, up, dot);
        EXPECT_NEAR(position.x, 1.0f - 0.5f * static_cast<float>(dot), 1e-5f);
        EXPECT_NEAR(position.y, -1.0f, 1e-5f);
        EXPECT_NEAR(BubblesAim::PreviewDotFade(dot), expectedFades[dot - 1], 1e-6f);
    }
}

} // namespace
