/*
 * Checks the streak definition on its own, without starting the game. It turns a stored text into
 * days that are locked (x), reached but unclaimed (0) or claimed (1), and writes them back in a
 * normal form. The tests cover reading and writing, claiming, unlocking and the check for readable
 * characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/UI/DailyRewards/DailyRewardStreakDefinition.h"

namespace {

using game::DailyRewardStreakDefinition;

struct StoredCase {
    std::string stored;
    int days;
    int expectedStreak;
    std::string expectedText;
    bool expectedSomethingToClaim;
};

class StoredStreak : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredStreak, ReadsAndWritesBack) {
    const StoredCase& c = GetParam();
    // The day count, not the text, sets the length of what is written back.
    const DailyRewardStreakDefinition streak(c.stored, c.days);
    EXPECT_EQ(streak.CurrentStreak, c.expectedStreak);
    EXPECT_EQ(streak.ToString(), c.expectedText);
    EXPECT_EQ(streak.HasSomethingToClaim(), c.expectedSomethingToClaim);
}

// The streak is the number of reached days, at least 1, and that many days from the start are
// open. For x1x0xxx two days are reached, so days 0 and 1 open: day 0 becomes claimable, day 1
// keeps its claim and the 0 at day 3 is locked again, giving 01xxxxx.
INSTANTIATE_TEST_SUITE_P(Texts, StoredStreak,
                         testing::Values(StoredCase{"xxxxxxx", 7, 1, "0xxxxxx", true},
                                         StoredCase{"101xxxx", 7, 3, "101xxxx", true},
                                         StoredCase{"111xxxx", 7, 3, "111xxxx", false},
                                         // A text shorter than the calendar: the rest is locked.
                                         StoredCase{"11", 7, 2, "11xxxxx", false},
                                         // A calendar made shorter: only its days are read.
                                         StoredCase{"1111100", 5, 5, "11111", false},
                                         StoredCase{"", 0, 1, "", false},
                                         // Reached days are counted wherever they stand.
                                         StoredCase{"x1x0xxx", 7, 2, "01xxxxx", true}));

TEST(DailyRewardStreakDefinition, ANewCalendarHasTheFirstDayToClaim) {
    DailyRewardStreakDefinition streak = DailyRewardStreakDefinition::GetNewStreak(7);
    EXPECT_EQ(streak.ToString(), "0xxxxxx");
    EXPECT_EQ(streak.CurrentDayIndex(), 0);
    EXPECT_TRUE(streak.IsDayClaimable(0));
    streak.SetClaimed(0);
    streak.SetClaimed(7); // beyond the calendar: ignored
    EXPECT_FALSE(streak.IsDayClaimable(0));
    // Seven days have indexes 0 to 6, so 7 is the first one outside and simply counts as not
    // claimable.
    EXPECT_FALSE(streak.IsDayClaimable(7));
    EXPECT_FALSE(streak.HasSomethingToClaim());
}

TEST(DailyRewardStreakDefinition, UnlocksDaysUntilTheCalendarIsFull) {
    DailyRewardStreakDefinition streak = DailyRewardStreakDefinition::GetNewStreak(3);
    // The text goes from 0xx to 00x to 000. Earlier days need not be claimed for the next to
    // unlock, and a full calendar refuses.
    EXPECT_TRUE(streak.TryIncreaseStreak());
    EXPECT_TRUE(streak.TryIncreaseStreak());
    EXPECT_EQ(streak.ToString(), "000");
    EXPECT_FALSE(streak.TryIncreaseStreak());
}

TEST(DailyRewardStreakDefinition, OnlyDayCharactersAreReadable) {
    EXPECT_TRUE(DailyRewardStreakDefinition::IsReadable("10x"));
    // Empty text is unreadable here, although the constructor accepts it, as the zero-day case
    // above shows.
    EXPECT_FALSE(DailyRewardStreakDefinition::IsReadable(""));
    EXPECT_FALSE(DailyRewardStreakDefinition::IsReadable("1 0x"));
    EXPECT_FALSE(DailyRewardStreakDefinition::IsReadable("{\"days\":3}"));
}

} // namespace
