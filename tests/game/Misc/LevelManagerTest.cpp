/*
 * Checks how XP turns into levels and rewards, and what the level tables answer inside and outside
 * their range. The fixture starts a new game for each test and writes the level and XP straight
 * into the store, which the manager reads again on later calls. The UpdateXP table runs one call
 * per case and compares level, leftover XP, rewards and flags. The remaining tests read the
 * unlock, threshold and reward tables, and then try levels that the tables do not hold.
 */
#include <gtest/gtest.h>
#include <limits>

#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// GoogleTest builds a new fixture for every test, so each one has its own game and no level, flag
// or log line carries over from another.
class LevelManagerTest : public ::testing::Test {
protected:
    game::LevelManager& Levels() { return game::AppManager::instance->GetLevelManager(); }
    // Goes round UpdateXP, so setting up a level pays no reward and raises no flag.
    void SetLevel(int level, int xp) {
        game.Store().SetInt("PlayerLevel", level);
        game.Store().SetInt("CurrentXP", xp);
    }

    GameHarness game;
};

struct XpCase {
    const char* name;
    int level;
    int xp;
    int added;
    int expectLevel;
    int expectXp;
    // The extra amounts are differences from the balance before the call, not totals.
    int expectExtraCones;
    int expectExtraCandy;
};

// LevelManagerTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class UpdateXP : public LevelManagerTest, public ::testing::WithParamInterface<XpCase> {};

TEST_P(UpdateXP, LevelsUpAtMostOncePerCall) {
    const XpCase& c = GetParam();
    SetLevel(c.level, c.xp);
    const int cones = game.Store().GetInt("IceCreamCones");
    const int candy = game.Store().GetInt("Candy");
    Levels().UpdateXP(c.added);
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), c.expectLevel);
    EXPECT_EQ(game.Store().GetInt("CurrentXP"), c.expectXp);
    EXPECT_EQ(game.Store().GetInt("IceCreamCones") - cones, c.expectExtraCones);
    EXPECT_EQ(game.Store().GetInt("Candy") - candy, c.expectExtraCandy);
    // Both flags have to follow the level exactly: raised when the call changed it, and still down
    // when it only added XP.
    const bool levelledUp = c.expectLevel != c.level;
    EXPECT_EQ(Levels().updateLevel, levelledUp);
    EXPECT_EQ(Levels().delayUpdatingCandyIceCream, levelledUp);
    // The line is logged in every case, also when nothing is added or no level is gained.
    EXPECT_TRUE(game.Log().Contains("[LevelManager] - UpdateXP: Added " + std::to_string(c.added)));
}

// A level-up subtracts the threshold of the level reached and keeps the rest. From level 1 with
// 500 XP, 500 - 75 leaves 425 at level 2. That would also cover the 100 for level 3, but it takes
// another call, even one that adds 0, to get there with 325. At level 20 there is no next
// threshold, so 300 + 5000 simply stays 5300.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateXP,
                         ::testing::Values(XpCase{"OneShort", 1, 0, 74, 1, 74, 0, 0},
                                           XpCase{"ExactlyTheThreshold", 1, 74, 1, 2, 0, 10, 2},
                                           XpCase{"SurplusCarriesOver", 1, 0, 500, 2, 425, 10, 2},
                                           XpCase{"ZeroStillLevelsUpAPendingSurplus", 2, 425, 0, 3, 325, 10,
                                                  2},
                                           XpCase{"TenthLevelPaysMore", 9, 1100, 60, 10, 10, 15, 3},
                                           XpCase{"TopLevelIsReached", 19, 4499, 1, 20, 0, 15, 5},
                                           XpCase{"AtTheTopXpOnlyGrows", 20, 300, 5000, 20, 5300, 0, 0}),
                         [](const ::testing::TestParamInfo<XpCase>& info) { return info.param.name; });

TEST_F(LevelManagerTest, AFreshInstallIsLevelOneWithNoXp) {
    EXPECT_EQ(Levels().GetCurrentPlayerLevel(), 1);
    EXPECT_EQ(Levels().GetCurrentXP(), 0);
    EXPECT_FALSE(Levels().updateLevel);
}

TEST_F(LevelManagerTest, TheLevelIsReadFromTheStoreEveryTime) {
    // A manager that kept the level it found at the start would still answer 1 here.
    game.Store().SetInt("PlayerLevel", 7);
    EXPECT_EQ(Levels().GetCurrentPlayerLevel(), 7);
}

TEST_F(LevelManagerTest, UnlockListsAreIndexedByLevel) {
    const std::vector<int> pets = Levels().GetPombleUnlockInfo();
    const std::vector<int> besties = Levels().GetBestieUnlockInfo();
    const std::vector<int> costumes = Levels().GetCostumeUnlockInfo();
    // There are 21 entries for 20 levels because the level itself is the index. Entry 0 belongs to
    // no playable level and, like any level without an unlock, holds -1.
    ASSERT_EQ(pets.size(), 21u);
    ASSERT_EQ(besties.size(), 21u);
    ASSERT_EQ(costumes.size(), 21u);
    for (int level = 0; level <= 2; ++level) {
        EXPECT_EQ(pets[level], -1);
        EXPECT_EQ(besties[level], -1);
        EXPECT_EQ(costumes[level], -1);
    }
    EXPECT_EQ(besties[3], 3);
    EXPECT_EQ(pets[4], 7);
    EXPECT_EQ(besties[4], 13);
    EXPECT_EQ(besties[5], 7);
    EXPECT_EQ(besties[7], 7);
    EXPECT_EQ(pets[10], 6);
    EXPECT_EQ(pets[15], 3);
    EXPECT_EQ(besties[20], 5);
    EXPECT_TRUE(std::all_of(costumes.begin(), costumes.end(), [](int id) { return id == -1; }));
    // The triple holds the pet, the bestie and the costume in that order, the same values as entry
    // 4 of the three lists.
    EXPECT_EQ(Levels().GetUnlockArray(4), (game::LevelManager::UnlockTriple{7, 13, -1}));
}

TEST_F(LevelManagerTest, RewardAndThresholdTablesMatchTheLevels) {
    // The threshold is stored under the level it leads to: 75 XP at level 1 gives level 2.
    EXPECT_EQ(Levels().GetLevelXP(2), 75);
    EXPECT_EQ(Levels().GetLevelXP(20), 4500);
    // The pairs 9 and 10, and 19 and 20, sit on either side of a step in the rewards, so a table
    // shifted by one level fails.
    EXPECT_EQ(Levels().GetIceCreamReward(9), 10);
    EXPECT_EQ(Levels().GetIceCreamReward(10), 15);
    EXPECT_EQ(Levels().GetCandyReward(19), 3);
    EXPECT_EQ(Levels().GetCandyReward(20), 5);
    EXPECT_EQ(Levels().GetTopLevel(), 20);
}

TEST_F(LevelManagerTest, ALevelTheTablesLackReadsNothingAndNeverThrows) {
    // -1 and 21 lie just outside the tables. The two int limits catch a range check that does
    // arithmetic on the level first, as adding 1 to the largest int overflows.
    for (const int level : {-1, 0, 21, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(Levels().GetLevelXP(level), 0) << level;
        EXPECT_EQ(Levels().GetIceCreamReward(level), 0) << level;
        EXPECT_EQ(Levels().GetCandyReward(level), 0) << level;
        // Level 0 is left out because the unlock lists do have an entry for it.
        if (level != 0) {
            EXPECT_EQ(Levels().GetUnlockArray(level), (game::LevelManager::UnlockTriple{-1, -1, -1}))
                << level;
        }
    }
}

// The start brings a damaged level back into the tables; one written later is read into them.
TEST_F(LevelManagerTest, XpForALevelWrittenOutsideTheTablesSinceTheStart) {
    // Written after the game has started, so the repair made at the start no longer applies and
    // UpdateXP has to cope with the value itself.
    SetLevel(std::numeric_limits<int>::max(), 100);
    Levels().UpdateXP(10);
    EXPECT_EQ(Levels().GetCurrentXP(), 110) << "read as the top level, where XP only grows";
    EXPECT_FALSE(Levels().updateLevel);

    // 70 + 10 = 80 passes the 75 needed to leave level 1, so the stored level becomes 2 and 5 XP
    // remain.
    SetLevel(-5, 70);
    Levels().UpdateXP(10);
    EXPECT_EQ(Levels().GetCurrentPlayerLevel(), 2) << "read as level 1, whose next threshold is 75";
    EXPECT_EQ(Levels().GetCurrentXP(), 5);
}

} // namespace
