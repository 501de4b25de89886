/*
 * Checks the taco tossing game's rules by calling them directly, with no scene or rendering. The
 * cases are tables of rows: each parameterised test runs its body once per row and compares the
 * rule's answer with the expected fields. Stock cases feed one object a string of results, since
 * its answer depends on earlier tosses. The wind, throw and flight rules are static calls judged
 * on their arguments alone, apart from the wind draws, which take a seeded generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"
#include "game/Minigame/TacoToss/TacoTossStock.h"
#include "game/Minigame/TacoToss/TacoTossThrow.h"
#include "game/Minigame/TacoToss/TacoTossWind.h"

namespace {

using game::TacoTossStock;
using game::TacoTossWind;

// Throws are written as the letters of what each taco did: S scored, M missed. Tosses as what
// came next: N a new taco, S the same taco again, G the end of the run.
struct StockCase {
    // Becomes part of the test's name, so it may hold only characters gtest accepts there:
    // letters, digits and underscores.
    const char* name;
    int tacos;
    const char* throws;
    const char* tosses;
    // Leaves out the taco in hand: after the opening toss a stock of 3 has 2 spares.
    int sparesLeft;
};

class TacoTossTosses : public ::testing::TestWithParam<StockCase> {};

// Turns a toss into one character so that a whole run compares as a single string. An unknown
// value gives '?', which appears in no expected string and so fails the comparison.
char Letter(TacoTossStock::Toss toss) {
    switch (toss) {
    case TacoTossStock::Toss::GameOver:
        return 'G';
    case TacoTossStock::Toss::SameTacoAgain:
        return 'S';
    case TacoTossStock::Toss::NextTaco:
        return 'N';
    }
    return '?';
}

// With 3 tacos and "SMSMM": the opening toss leaves 2 spares, S keeps the taco, M takes a spare (1
// left), S keeps it, M takes the last (0 left), and the final M finds none. That reads "SNSNG".
TEST_P(TacoTossTosses, FollowWhatEachTacoDid) {
    const StockCase& c = GetParam();
    TacoTossStock stock(c.tacos);
    // The opening toss puts the first taco in hand and is not part of the compared string. Without
    // it the first result would have no taco to belong to.
    ASSERT_EQ(stock.NextToss(false), TacoTossStock::Toss::NextTaco) << "a run opens with a taco in hand";
    std::string tosses;
    for (const char* result = c.throws; *result != '\0'; ++result) {
        tosses += Letter(stock.NextToss(*result == 'S'));
    }
    EXPECT_EQ(tosses, c.tosses);
    EXPECT_EQ(stock.GetSpareCount(), c.sparesLeft);
}

// The single-taco row starts with no spares at all, so its first miss ends the run, while scoring
// can go on without limit.
INSTANTIATE_TEST_SUITE_P(Stock, TacoTossTosses,
                         ::testing::Values(StockCase{"AlwaysScoringNeverUsesATaco", 3, "SSSSSS", "SSSSSS", 2},
                                           StockCase{"ThreeMissesEndTheRun", 3, "MMM", "NNG", 0},
                                           StockCase{"EachMissUsesOneTaco", 3, "SMSMM", "SNSNG", 0},
                                           StockCase{"TheLastTacoScoresOnUntilItMisses", 3, "MMSSM", "NNSSG",
                                                     0},
                                           StockCase{"OneTaco", 1, "SSM", "SSG", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// GetCurrent gives a zero-based index: with 3 tacos the first in hand is 2, then 1. Refill also
// takes back the one in hand, so all 3 count as spares and the current index is None.
TEST(TacoTossStock, TakesTheSparesFromTheBackAndRefillsThemAll) {
    TacoTossStock stock(3);
    stock.NextToss(false);
    EXPECT_EQ(stock.GetCurrent(), 2);
    stock.NextToss(false);
    EXPECT_EQ(stock.GetCurrent(), 1);
    stock.Refill();
    EXPECT_EQ(stock.GetCurrent(), TacoTossStock::None);
    EXPECT_EQ(stock.GetSpareCount(), 3);
    // The argument is true here on purpose: with an empty hand the result of a previous throw must
    // be ignored and a new taco taken.
    EXPECT_EQ(stock.NextToss(true), TacoTossStock::Toss::NextTaco) << "no taco in hand has scored";
}

struct RangeCase {
    int score;
    float range;
};

class TacoTossWindRange : public ::testing::TestWithParam<RangeCase> {};

// Checks the range for a score, then samples draws to see that they stay inside it, come close to
// its limit and blow both ways.
TEST_P(TacoTossWindRange, GrowsWithTheScoreAndHoldsEveryDraw) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(TacoTossWind::RangeForScore(c.score), c.range);
    // A fixed seed per score makes the 400 draws the same on each run, so the sampled checks below
    // cannot pass one time and fail the next.
    engine::Random random(static_cast<std::uint64_t>(c.score) + 1);
    float strongest = 0.0f;
    bool left = false;
    bool right = false;
    for (int draw = 0; draw < 400; ++draw) {
        const float wind = TacoTossWind::Draw(c.score, random);
        ASSERT_LE(std::abs(wind), c.range);
        strongest = std::max(strongest, std::abs(wind));
        left = left || wind < 0.0f;
        right = right || wind > 0.0f;
    }
    // For a range of 30 some draw must be stronger than 27, which catches a draw that is still
    // using a smaller range.
    EXPECT_GT(strongest, 0.9f * c.range) << "the whole range is used";
    EXPECT_TRUE(left && right);
}

// Scores come in pairs on both sides of each step: 1 and 2, 5 and 6, 9 and 10, 13 and 14. The
// score of 60 shows that the range stops growing at 30.
INSTANTIATE_TEST_SUITE_P(Scores, TacoTossWindRange,
                         ::testing::Values(RangeCase{0, 5.0f}, RangeCase{1, 5.0f}, RangeCase{2, 8.0f},
                                           RangeCase{5, 8.0f}, RangeCase{6, 12.0f}, RangeCase{9, 12.0f},
                                           RangeCase{10, 18.0f}, RangeCase{13, 18.0f}, RangeCase{14, 30.0f},
                                           RangeCase{60, 30.0f}));

struct WindShowCase {
    float wind;
    float range;
    // Tenths of the wind's strength without its sign: 3.46 reads 35 and -30 reads 300. The
    // direction is left to the arrow.
    int meter;
    float arrow;
    // The rows fit 8 times wind over range, but at least 2: 3.46 / 5 * 8 is 5.536, while 0.25 / 5
    // * 8 is only 0.4 and becomes 2. The same wind makes fewer leaves in a wider range.
    float leafRate;
};

class TacoTossWindShown : public ::testing::TestWithParam<WindShowCase> {};

TEST_P(TacoTossWindShown, OnTheMeterTheArrowAndTheLeaves) {
    const WindShowCase& c = GetParam();
    EXPECT_EQ(TacoTossWind::MeterReading(c.wind), c.meter);
    EXPECT_EQ(TacoTossWind::ArrowAngle(c.wind), c.arrow);
    EXPECT_FLOAT_EQ(TacoTossWind::LeafRate(c.wind, c.range), c.leafRate);
}

// -4.25 is -4.2 to one decimal, halves going to the even neighbour; so is 0.25 to 0.2 and 0.75
// to 0.8. A wind to the left, or none, always makes the fewest leaves.
INSTANTIATE_TEST_SUITE_P(Winds, TacoTossWindShown,
                         ::testing::Values(WindShowCase{-4.25f, 5.0f, 42, 90.0f, 2.0f},
                                           WindShowCase{3.46f, 5.0f, 35, 270.0f, 5.536f},
                                           WindShowCase{0.25f, 5.0f, 2, 270.0f, 2.0f},
                                           WindShowCase{0.75f, 8.0f, 8, 270.0f, 2.0f},
                                           WindShowCase{5.0f, 5.0f, 50, 270.0f, 8.0f},
                                           WindShowCase{15.0f, 30.0f, 150, 270.0f, 4.0f},
                                           WindShowCase{-30.0f, 30.0f, 300, 90.0f, 2.0f},
                                           WindShowCase{0.0f, 5.0f, 0, 90.0f, 2.0f}));

// The three points lie on one line, 12 at 2 and 1.5 less for each unit up to 3 at 8. The ends, 2
// and 8, are the lowest and highest leaf rates in the table above.
TEST(TacoTossWind, LeavesLiveLongInACalmAndShortInAGale) {
    EXPECT_FLOAT_EQ(TacoTossWind::LeafLifetime(2.0f), 12.0f);
    EXPECT_FLOAT_EQ(TacoTossWind::LeafLifetime(5.0f), 7.5f);
    EXPECT_FLOAT_EQ(TacoTossWind::LeafLifetime(8.0f), 3.0f);
}

struct ThrowCase {
    const char* name;
    glm::vec2 swipe;
    glm::vec3 force;
};

class TacoTossThrows : public ::testing::TestWithParam<ThrowCase> {};

// The swipe gives only a direction: it is scaled to 1500 across x and y, and z is 1000 whatever
// the swipe. For (200, 200) each part is 1500 * 0.7071, about 1060.66.
TEST_P(TacoTossThrows, GoWhereTheSwipePoints) {
    const ThrowCase& c = GetParam();
    const glm::vec3 force = game::TacoTossThrow::ForceFor(c.swipe);
    EXPECT_NEAR(force.x, c.force.x, 0.5f);
    EXPECT_NEAR(force.y, c.force.y, 0.5f);
    EXPECT_NEAR(force.z, c.force.z, 0.5f);
}

// Swipes of 300 and 4 must throw equally hard. A downward swipe changes the sign of y but keeps x,
// so down and left throws up and left.
INSTANTIATE_TEST_SUITE_P(
    Swipes, TacoTossThrows,
    ::testing::Values(ThrowCase{"StraightUp", {0.0f, 300.0f}, {0.0f, 1500.0f, 1000.0f}},
                      ThrowCase{"AShortFlickThrowsAsHard", {0.0f, 4.0f}, {0.0f, 1500.0f, 1000.0f}},
                      ThrowCase{"DownIsMirroredUp", {0.0f, -300.0f}, {0.0f, 1500.0f, 1000.0f}},
                      ThrowCase{"UpAndRight", {200.0f, 200.0f}, {1060.66f, 1060.66f, 1000.0f}},
                      ThrowCase{"DownAndLeft", {-200.0f, -200.0f}, {-1060.66f, 1060.66f, 1000.0f}},
                      ThrowCase{"FlatToTheLeft", {-300.0f, 0.0f}, {-1500.0f, 0.0f, 1000.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlightCase {
    const char* name;
    float timeLeft;
    bool hasHitSomething;
    float speed;
    bool over;
};

class TacoTossFlights : public ::testing::TestWithParam<FlightCase> {};

// Time running out ends the toss whatever the taco is doing. Before that it needs both a touch and
// almost no speed, and not too early in the flight.
TEST_P(TacoTossFlights, EndOnceStillAfterATouchOrWhenTimeRunsOut) {
    const FlightCase& c = GetParam();
    EXPECT_EQ(game::TacoTossGameTaco::TossIsOver(c.timeLeft, c.hasHitSomething, c.speed), c.over);
}

INSTANTIATE_TEST_SUITE_P(Flights, TacoTossFlights,
                         ::testing::Values(FlightCase{"JustThrown", 5.0f, false, 0.0f, false},
                                           FlightCase{"StillInItsFirstSecond", 4.1f, true, 0.0f, false},
                                           FlightCase{"LandedAndStill", 3.0f, true, 0.01f, true},
                                           FlightCase{"LandedAndRolling", 3.0f, true, 0.5f, false},
                                           FlightCase{"StillInTheAirAtItsTop", 3.0f, false, 0.0f, false},
                                           FlightCase{"RollingWhenTimeRunsOut", 0.0f, true, 2.0f, true},
                                           FlightCase{"LostWhenTimeRunsOut", -0.01f, false, 9.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
