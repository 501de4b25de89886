#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Misc/AppManager.h"
#include "game/UI/DailyRewards/DailyRewardManager.h"
#include "support/GameHarness.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::GameHarness;
using testing_support::HomeHarness;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

game::DailyRewardManager& Calendar() {
    return game::AppManager::instance->GetDailyRewardManager();
}

struct Paid {
    int candy = 0;
    int cones = 0;
    bool operator==(const Paid&) const = default;
};

// Claims every day the calendar lets the player claim now, as the popup's buttons would.
void ClaimEverything(GameHarness& game, Paid& paid) {
    const engine::Store& store = game.Store();
    const int candyBefore = store.GetInt("Candy");
    const int conesBefore = store.GetInt("IceCreamCones");
    const game::DailyRewardStreakDefinition& streak = Calendar().CurrentStreak();
    for (int day = 0; day <= streak.CurrentDayIndex(); ++day) {
        if (streak.IsDayClaimable(day)) {
            Calendar().TryClaimDay(day);
        }
    }
    paid.candy += store.GetInt("Candy") - candyBefore;
    paid.cones += store.GetInt("IceCreamCones") - conesBefore;
}

// A start some seconds after the previous one, in a time zone given in hours from UTC.
struct Start {
    int secondsLater;
    int utcOffsetHours = 0;
};

struct CalendarCase {
    const char* name;
    std::vector<Start> starts; // after the first, at 09:00 on 5 January (UTC)
    std::string expectedText;
    Paid expectedPaid;
};

class CalendarStarts : public testing::TestWithParam<CalendarCase> {};

TEST_P(CalendarStarts, UnlockEachNewDayOnceAndKeepTheStreak) {
    const CalendarCase& c = GetParam();
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    Paid paid;
    ClaimEverything(game, paid);
    for (const Start& start : c.starts) {
        game.SetUtcOffsetForNextStart(start.utcOffsetHours * Hour);
        game.Restart(start.secondsLater);
        ClaimEverything(game, paid);
    }
    EXPECT_EQ(game.Store().GetString("dailyRewardStreak"), c.expectedText);
    EXPECT_EQ(paid, c.expectedPaid) << "candy " << paid.candy << ", cones " << paid.cones;
}

// The calendar pays 20, 40, 1 candy, 60, 2 candy, 80, then 3 candy and 100 cones.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarStarts,
    testing::Values(
        CalendarCase{"SameDay", {{3 * Hour}}, "1xxxxxx", {0, 20}},
        CalendarCase{"NextDay", {{Day}}, "11xxxxx", {0, 60}},
        CalendarCase{"FiveDaysInARow", {{Day}, {Day}, {Day}, {Day}}, "11111xx", {3, 120}},
        CalendarCase{"ADayMissed", {{Day}, {2 * Day}}, "1xxxxxx", {0, 80}},
        CalendarCase{
            "AfterTheLastDay", {{Day}, {Day}, {Day}, {Day}, {Day}, {Day}, {Day}}, "1xxxxxx", {6, 320}},
        // Just before and just after midnight are two days.
        CalendarCase{"AcrossMidnight", {{15 * Hour - 1}, {2}}, "11xxxxx", {0, 60}},
        // A clock set back a day and put right again opens no day twice, and the streak goes on.
        CalendarCase{"ClockSetBack", {{Day}, {-Day}, {Day}, {Day}}, "111xxxx", {1, 60}},
        CalendarCase{"ClockSetBackOverAGap", {{Day}, {-3 * Day}, {Day}, {Day}}, "11xxxxx", {0, 60}},
        // Flying west across midnight shows yesterday's date again: no second day for it.
        CalendarCase{"WestAcrossMidnight", {{15 * Hour + 1800}, {1, -3}, {3 * Hour, -3}}, "11xxxxx", {0, 60}},
        // Flying east across midnight reaches a new date: the next day, not a missed one.
        CalendarCase{"EastAcrossMidnight", {{13 * Hour}, {Hour, 3}}, "11xxxxx", {0, 60}}),
    [](const testing::TestParamInfo<CalendarCase>& info) { return std::string(info.param.name); });

TEST(DailyRewardCalendar, AFreshInstallWritesTheFirstDay) {
    GameHarness game;
    EXPECT_EQ(game.Store().GetString("dailyRewardStreak"), "0xxxxxx");
    EXPECT_EQ(Calendar().GetRewards().size(), 7u);
}

TEST(DailyRewardCalendar, AStoredTextItCannotReadStartsANewCalendar) {
    for (const char* stored : {"", "110?xxx"}) {
        GameHarness game;
        game.Store().SetString("TutorialCompleted", "true");
        game.Store().SetString("dailyRewardStreak", stored);
        game.Restart(Day);
        EXPECT_EQ(game.Store().GetString("dailyRewardStreak"), "0xxxxxx") << stored;
        EXPECT_TRUE(game.Log().Contains("cannot read dailyRewardStreak")) << stored;
    }
}

TEST(DailyRewardCalendar, ThePopupOpensAtStartAndEachDayPaysOnce) {
    HomeHarness home({"store set dailyRewardStreak string 0xxxxxx"});
    EXPECT_EQ(home.Screen(), "HappyScreen dailyRewardPopUp\n");
    const int cones = home.Store().GetInt("IceCreamCones");
    EXPECT_EQ(home.Command("click DailyRewardDay0"), "ok\n");
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 20);
    EXPECT_EQ(home.Command("active DailyRewardDay0Claimed"), "true\n");
    EXPECT_EQ(home.Command("active DailyRewardDay1Locked"), "true\n");
    const std::string buttons = home.Command("buttons");
    EXPECT_EQ(buttons.find("DailyRewardDay"), std::string::npos) << buttons;
    EXPECT_EQ(home.Command("text DailyRewardDay6Title"), "Day 7\n");

    home.Command("click dailyRewardPopUpClose");
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    home.Command("click dailyRewardButton");
    EXPECT_EQ(home.Screen(), "HappyScreen dailyRewardPopUp\n");
    EXPECT_EQ(home.Command("active DailyRewardDay0Claimed"), "true\n");
    home.Command("back");
    EXPECT_EQ(home.Screen(), "HappyScreen\n");

    // Nothing left to claim: the next start on the same day opens no popup.
    home.Restart(60);
    home.Wait(3);
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 20);
}

} // namespace
