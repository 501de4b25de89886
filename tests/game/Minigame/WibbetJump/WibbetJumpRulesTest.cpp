/*
 * Pins the height steps of the jump game's difficulty by calling its static rule functions
 * directly, with no scene running. Two parameterised suites feed rows of camera height and
 * expected result, several of them right at and just past a step, so a shifted limit fails a row.
 * The plain tests count a full round of draws and follow a value that runs back and forth.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Minigame/WibbetJump/WibbetJumpRules.h"

namespace {

using game::WibbetJumpRules;

struct KindCase {
    float cameraY;
    int draw;
    const char* kind;
};

class WibbetJumpPlatformKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(WibbetJumpPlatformKinds, DependOnTheDrawAndTheHeight) {
    const KindCase& c = GetParam();
    EXPECT_STREQ(WibbetJumpRules::PlatformKind(c.cameraY, c.draw), c.kind);
}

// A height limit belongs to the band below it: draw 1 is normal at 120 and a cloud at 121. Draw
// limits work likewise: at 130, 60 is still a cloud and 61 is moving.
INSTANTIATE_TEST_SUITE_P(Heights, WibbetJumpPlatformKinds,
                         ::testing::Values(KindCase{0.0f, 100, "normal"}, KindCase{15.0f, 100, "normal"},
                                           KindCase{16.0f, 85, "normal"}, KindCase{16.0f, 86, "bouncy"},
                                           KindCase{40.0f, 100, "bouncy"}, KindCase{41.0f, 75, "normal"},
                                           KindCase{41.0f, 76, "cloud"}, KindCase{41.0f, 85, "cloud"},
                                           KindCase{41.0f, 86, "moving"}, KindCase{41.0f, 96, "bouncy"},
                                           KindCase{120.0f, 1, "normal"}, KindCase{121.0f, 1, "cloud"},
                                           KindCase{130.0f, 60, "cloud"}, KindCase{130.0f, 61, "moving"},
                                           KindCase{130.0f, 95, "moving"}, KindCase{130.0f, 96, "bouncy"}));

TEST(WibbetJumpRules, AtHeight130SixPlatformsInTenAreClouds) {
    std::map<std::string, int> kinds;
    for (int draw = 1; draw <= 100; ++draw) {
        ++kinds[WibbetJumpRules::PlatformKind(130.0f, draw)];
    }
    // With one hundred draws the counts are percentages, and 60 + 35 + 5 leaves nothing for
    // normal, whose lookup then adds a 0.
    EXPECT_EQ(kinds["cloud"], 60);
    EXPECT_EQ(kinds["moving"], 35);
    EXPECT_EQ(kinds["bouncy"], 5);
    EXPECT_EQ(kinds["normal"], 0);
}

struct GapCase {
    float cameraY;
    float platformMin, platformMax, enemyMin, enemyMax;
};

class WibbetJumpGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(WibbetJumpGaps, WidenHigherUpAndEnemiesComeMoreOften) {
    const GapCase& c = GetParam();
    const WibbetJumpRules::Range platform = WibbetJumpRules::PlatformGap(c.cameraY);
    const WibbetJumpRules::Range enemy = WibbetJumpRules::EnemyGap(c.cameraY);
    EXPECT_FLOAT_EQ(platform.min, c.platformMin);
    EXPECT_FLOAT_EQ(platform.max, c.platformMax);
    EXPECT_FLOAT_EQ(enemy.min, c.enemyMin);
    EXPECT_FLOAT_EQ(enemy.max, c.enemyMax);
}

// Rows at 50 and 100 keep the lower band's gaps; 50.5 and 100.5 get the next ones.
INSTANTIATE_TEST_SUITE_P(Heights, WibbetJumpGaps,
                         ::testing::Values(GapCase{0.0f, 0.5f, 1.4f, 15.0f, 30.0f},
                                           GapCase{50.0f, 0.5f, 1.4f, 15.0f, 30.0f},
                                           GapCase{50.5f, 1.0f, 1.6f, 15.0f, 30.0f},
                                           GapCase{100.0f, 1.0f, 1.6f, 15.0f, 30.0f},
                                           GapCase{100.5f, 1.6f, 1.8f, 10.0f, 20.0f}));

TEST(WibbetJumpRules, PingPongGoesThereAndBack) {
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(0.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(2.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(3.0f, 3.0f), 3.0f);
    // Past the length the value turns back: 4 is 1 beyond 3, so 3 - 1 = 2. A round trip is 6, so
    // 6.5 gives 0.5.
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(6.5f, 3.0f), 0.5f);
    // A zero length must give 0 rather than divide by zero.
    EXPECT_FLOAT_EQ(WibbetJumpRules::PingPong(5.0f, 0.0f), 0.0f);
}

} // namespace
