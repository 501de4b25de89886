/*
 * Flies shots through BubblesShotPath and checks where they stop, what they touch and which way
 * they head afterwards. Advance moves the given flight in place by at most the given distance and
 * returns the contact that ended the move, or Kind::None if the distance ran out first. The tests
 * call it once with a distance longer than the flight, or repeatedly in short steps, which must
 * lead to the same result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesShotPath.h"
#include "support/BubblesGridText.h"

namespace {

using game::BubblesCell;
using game::BubblesContact;
using game::BubblesFlight;
using game::BubblesShotPath;
using testing_support::GridFromText;
using Kind = BubblesContact::Kind;
using Rows = std::vector<std::string>;

// Bubbles one unit across, the grid centred on x = 0 below y = 4: (0, 4) sits at (0, 3.5).
// The walls leave half a unit beside the outer columns; a shot touches the top wall at y = 4.
const game::BubblesGridLayout Layout(1.0f, 1.0f, {-3.5f, 4.0f});
// These walls are for the edge of a shot, not its centre. With half a unit between them, the
// centre turns back at x = -3.5 and 3.5 and stops at y = 4.5 - 0.5 = 4. Bubbles touch when their
// centres are 1 apart.
constexpr game::BubblesField Field{-4.0f, 4.0f, 4.5f, 0.5f, 1.0f};
// Longer than any flight in the case table; the longest, at 55 degrees, covers about 14 units.
constexpr float FarAway = 100.0f;

// Rotation is in degrees from straight up, and positive angles lean left.
BubblesFlight Launch(const glm::vec2 from, const float rotation) {
    return {from, game::BubblesAim::UpDirection(rotation)};
}

struct PathCase {
    const char* name;
    Rows grid;
    glm::vec2 start;
    float rotation;
    Kind expectedKind;
    BubblesCell expectedCell;
    glm::vec2 expectedPosition;
    bool expectedHeadingLeft;
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

class BubblesShotPathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(BubblesShotPathCases, FliesStraightBouncesOffTheSidesAndStopsAtTheFirstTouch) {
    const PathCase& c = GetParam();
    const BubblesShotPath path(Field, Layout);
    BubblesFlight flight = Launch(c.start, c.rotation);
    const BubblesContact contact = path.Advance(flight, FarAway, GridFromText(c.grid));
    EXPECT_EQ(contact.kind, c.expectedKind);
    // A cell means something only for a bubble contact; the empty braces in the top wall cases are
    // placeholders.
    if (c.expectedKind == Kind::Bubble) {
        EXPECT_EQ(contact.cell, c.expectedCell);
    }
    EXPECT_NEAR(flight.position.x, c.expectedPosition.x, 1e-3f);
    EXPECT_NEAR(flight.position.y, c.expectedPosition.y, 1e-3f);
    EXPECT_EQ(flight.heading.x < 0.0f, c.expectedHeadingLeft);
}

// The end points follow from the angle. At 55 degrees a climb of 8 goes 8 × tan 55°, about 11.425,
// sideways: 3.5 to the left wall, 7 across to the right one and 0.925 back, which ends at x =
// 2.5747. In JustClipsABubble the shot passes 0.99 beside the centre at (0, 3.5), so it touches
// sqrt(1 - 0.99²), about 0.141, below it.
INSTANTIATE_TEST_SUITE_P(
    Shots, BubblesShotPathCases,
    ::testing::Values(
        PathCase{"StraightUpToTheTopWall", {}, {0.0f, -4.0f}, 0.0f, Kind::TopWall, {}, {0.0f, 4.0f}, false},
        PathCase{"StraightUpIntoTheTopRow",
                 {"111111111"},
                 {0.0f, -4.0f},
                 0.0f,
                 Kind::Bubble,
                 {0, 4},
                 {0.0f, 2.5f},
                 false},
        PathCase{
            "OneBounceOffTheRightWall", {}, {0.0f, -4.0f}, -30.0f, Kind::TopWall, {}, {2.3812f, 4.0f}, true},
        PathCase{"TwoBounces", {}, {0.0f, -4.0f}, 55.0f, Kind::TopWall, {}, {2.5747f, 4.0f}, true},
        PathCase{
            "JustMissesABubble", {"....1"}, {1.01f, -4.0f}, 0.0f, Kind::TopWall, {}, {1.01f, 4.0f}, false},
        PathCase{"JustClipsABubble",
                 {"....1"},
                 {0.99f, -4.0f},
                 0.0f,
                 Kind::Bubble,
                 {0, 4},
                 {0.99f, 3.35893f},
                 false},
        // The nearer of two bubbles in the way stops it, though the other comes first in the grid.
        PathCase{"TheFirstBubbleOnTheWay",
                 {"....1", "....1"},
                 {0.0f, -4.0f},
                 0.0f,
                 Kind::Bubble,
                 {1, 4},
                 {0.0f, 1.5f},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BubblesShotPathTest, AShortStepMovesExactlyThatFarAroundABounce) {
    const BubblesShotPath path(Field, Layout);
    BubblesFlight flight = Launch({0.0f, -4.0f}, -30.0f);
    const BubblesContact contact = path.Advance(flight, 8.0f, GridFromText({}));
    EXPECT_EQ(contact.kind, Kind::None);
    // 7 units to the wall, then 1 back.
    EXPECT_NEAR(flight.position.x, 3.0f, 1e-4f);
    // A side wall turns only the sideways part of the heading, so the climb is the full 8 × cos
    // 30° despite the bounce.
    EXPECT_NEAR(flight.position.y, -4.0f + 8.0f * 0.8660254f, 1e-4f);
    EXPECT_LT(flight.heading.x, 0.0f);
}

// Frames of any length see the same contacts, even frames longer than a bubble.
TEST(BubblesShotPathTest, ThePathDoesNotDependOnTheFrameLength) {
    const game::BubblesGrid grid = GridFromText({"111111111", "2.2.2.2.2", "...3"});
    const BubblesShotPath path(Field, Layout);
    BubblesFlight whole = Launch({0.3f, -4.0f}, 40.0f);
    const BubblesContact expected = path.Advance(whole, FarAway, grid);
    // Without a bubble contact here, the comparisons below would have nothing useful to match, so
    // the test stops.
    ASSERT_EQ(expected.kind, Kind::Bubble);
    for (const float step : {0.05f, 0.8f, 2.5f}) {
        BubblesFlight flight = Launch({0.3f, -4.0f}, 40.0f);
        BubblesContact contact;
        // The cap ends the loop if no contact ever comes. Even at 0.05 a step it allows 50 units,
        // far more than this flight needs.
        for (int frame = 0; frame < 1000 && contact.kind == Kind::None; ++frame) {
            contact = path.Advance(flight, step, grid);
        }
        EXPECT_EQ(contact.kind, expected.kind) << "step " << step;
        EXPECT_EQ(contact.cell, expected.cell) << "step " << step;
        EXPECT_NEAR(flight.position.x, whole.position.x, 1e-3f) << "step " << step;
        EXPECT_NEAR(flight.position.y, whole.position.y, 1e-3f) << "step " << step;
    }
}

TEST(BubblesShotPathTest, AShotLeavingWhatItTouchesIsNotStoppedByIt) {
    const BubblesShotPath path(Field, Layout);
    // The distance to the bubble at (0, 3.5) is sqrt(0.6² + 0.7²), about 0.92, which is less than
    // the touching distance of 1. Overlap alone must not count as a contact; the shot also has to
    // be approaching.
    BubblesFlight flight{{0.6f, 2.8f}, {1.0f, 0.0f}}; // overlapping (0, 4), moving away from it
    const BubblesContact contact = path.Advance(flight, 2.0f, GridFromText({"....1"}));
    EXPECT_EQ(contact.kind, Kind::None);
    EXPECT_NEAR(flight.position.x, 2.6f, 1e-5f);
}

} // namespace
