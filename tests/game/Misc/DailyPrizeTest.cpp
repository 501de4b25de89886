/*
 * Clicks the free prize cell on the candy page of a simulated home and checks, from the values in
 * the store, what it pays and when the next prize is due. PrizePage drives the page: it opens it,
 * measures the balances around a click and counts the prizes paid. The FreePrize table puts one
 * event, such as a restart or a clock change, between two collections. The countdown test watches
 * the cell across midnight, and the draw tests read the stored prize straight after a start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/clock/DateTime.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::GameHarness;
using testing_support::HomeHarness;

constexpr double Day = 86400.0;

// The candy page opened in the home.
class PrizePage : public HomeHarness {
public:
    explicit PrizePage(const std::string& clock)
        : HomeHarness({}, OptionsAt(clock)) {
        Open();
    }

    // Static because the constructor calls it to build the argument of the base class, before any
    // part of the object exists.
    static Options OptionsAt(const std::string& clock) {
        Options options;
        options.clock = clock;
        return options;
    }

    // A restarted game does not come back on this page, so the cases that restart call this again
    // before they collect.
    void Open() {
        game::AppManager::instance->GetUIManager()->SwitchAdditionalScreen("CandyShopScreen");
        RunFrames(2);
    }
    // Counts a collection that paid the prize: 2 candy or 50 cones. Other rewards of a new day
    // (a level-up's) land outside it.
    void Collect() {
        // The balances are read before the click, so the test depends only on what the click adds
        // and not on what a new game starts with.
        const int candy = Store().GetInt("Candy");
        const int cones = Store().GetInt("IceCreamCones");
        Command("click dailyRewardCell");
        const std::pair paid{Store().GetInt("Candy") - candy, Store().GetInt("IceCreamCones") - cones};
        if (paid == std::pair{2, 0} || paid == std::pair{0, 50}) {
            ++prizesPaid;
        } else {
            // A click that is not a prize must change nothing at all: a doubled prize of {4, 0}
            // fails here instead of passing as an unpaid click.
            EXPECT_EQ(paid, (std::pair{0, 0})) << "a prize is 2 candy or 50 cones";
        }
    }
    int PrizesPaid() const { return prizesPaid; }
    double DayStart() {
        // The store holds a signed 32-bit int. Going through the unsigned type keeps times past
        // 2147483647 positive: a stored -2147483648 reads as 2147483648.
        return static_cast<double>(static_cast<std::uint32_t>(Store().GetInt("DailyPrize_startTime")));
    }
    // A negative argument moves the clock forward, which the last case of the table uses to undo
    // its first change.
    void SetClockBack(double seconds) { Clock().SetUnixSeconds(Clock().NowUnixPrecise() - seconds); }

private:
    int prizesPaid = 0;
};

struct PrizeCase {
    const char* name;
    const char* clock;
    std::function<void(PrizePage&)> between; // what happens between the two collections
    // The total after both collections, the first included: 1 means that the second click paid
    // nothing, 2 that a new prize was due.
    int prizesPaid;
};

class FreePrize : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(FreePrize, IsPaidOnceACalendarDay) {
    const PrizeCase& c = GetParam();
    PrizePage page(c.clock);
    page.Collect();
    // The first click has to pay, or a total of 1 at the end could come from the second click
    // alone.
    ASSERT_EQ(page.PrizesPaid(), 1);
    c.between(page);
    page.Collect();
    EXPECT_EQ(page.PrizesPaid(), c.prizesPaid);
}

// The first case crosses midnight: 23:58:55 plus 120 seconds is 00:00:55 on the 6th. The cases
// that move the clock back reach a different date too, but an earlier one, and that must not earn
// a second prize.
INSTANTIATE_TEST_SUITE_P(
    Collections, FreePrize,
    ::testing::Values(
        PrizeCase{"At2359AndAgainAt0001", "2026-01-05 23:58:55", [](PrizePage& page) { page.Wait(120); }, 2},
        PrizeCase{"TwiceAt1000", "2026-01-05 09:59:55", [](PrizePage& page) { page.RunFrames(1); }, 1},
        PrizeCase{"AfterARestartTheSameDay", "2026-01-05 10:00:00",
                  [](PrizePage& page) {
                      page.Restart(3600);
                      page.Wait(3);
                      page.Open();
                  },
                  1},
        PrizeCase{"AfterARestartTheNextDay", "2026-01-05 10:00:00",
                  [](PrizePage& page) {
                      page.Restart(Day);
                      page.Wait(3);
                      page.Open();
                  },
                  2},
        PrizeCase{"WithTheClockSetBackADay", "2026-01-05 10:00:00",
                  [](PrizePage& page) {
                      page.SetClockBack(Day);
                      page.Wait(3);
                  },
                  1},
        PrizeCase{"AfterARestartWithTheClockSetBackADay", "2026-01-05 10:00:00",
                  [](PrizePage& page) {
                      page.Restart(-Day);
                      page.Wait(3);
                      page.Open();
                  },
                  1},
        PrizeCase{"WithTheClockSetBackAndForwardAgainTheSameDay", "2026-01-05 10:00:00",
                  [](PrizePage& page) {
                      // Back a day and forward again ends on the day already paid. The wait in
                      // between gives the running game time to react to the earlier date, so a
                      // prize wrongly drawn there would show up in the second collection.
                      page.SetClockBack(Day);
                      page.Wait(3);
                      page.SetClockBack(-Day);
                      page.Wait(3);
                  },
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// Collected, the cell counts down to local midnight; a second after it a new prize waits.
TEST(FreePrizeCountdown, ReachesZeroAtMidnightAndTheCellOffersTheNextPrize) {
    PrizePage page("2026-01-05 23:59:50");
    page.Collect();
    EXPECT_EQ(page.Command("text dailyRewardTitle"), "Daily prize\n");
    // The day start plus 86400 seconds is the next midnight, so one less is 23:59:59 of the day
    // just collected.
    const double lastSecond = page.DayStart() + Day - 1;
    // Stops in the middle of that second, so that the length of a frame cannot tip the check into
    // a neighbouring one. With about half a second left the cell still shows 00:00:01: a started
    // second counts as a whole one.
    page.Wait(lastSecond + 0.5 - page.Clock().NowUnixPrecise());
    EXPECT_EQ(page.Command("text timeLeftText"), "00:00:01\n");
    page.Collect();
    EXPECT_EQ(page.PrizesPaid(), 1) << "the cell pays nothing until the day is over";

    page.Wait(2);
    // The new start is exactly the midnight that was crossed, not the later moment at which the
    // game noticed it.
    EXPECT_EQ(page.DayStart(), lastSecond + 1);
    EXPECT_EQ(page.Store().GetInt("DailyPrize_completed"), 0);
    EXPECT_EQ(page.Command("text dailyRewardTitle"), "Free!\n");
    EXPECT_EQ(page.Command("text timeLeftText"), "Claim now!\n");
    page.Collect();
    EXPECT_EQ(page.PrizesPaid(), 2);
}

// A first start draws today's prize at once, for the player's own midnight.
TEST(FreePrizeDraw, AFreshInstallDrawsAPrizeForTodaysLocalMidnight) {
    std::set<std::pair<int, int>> prizes;
    // Each seed is a separate fresh install, so the set gathers the different prizes that sixteen
    // first draws give.
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        GameHarness::Options options;
        options.clock = "2026-01-05 01:30:00";
        options.utcOffsetSeconds = 2 * 3600;
        options.seed = seed;
        GameHarness game(options);
        game.RunFrames(2);
        const engine::DateTime midnight{2026, 1, 5, 0, 0, 0};
        // SecondsAsIfUtc reads the local midnight as if it were UTC, so the offset is taken off to
        // get the Unix time: 1767571200 - 7200 = 1767564000, which is 22:00 UTC on the 4th.
        EXPECT_EQ(game.Store().GetInt("DailyPrize_startTime"), midnight.SecondsAsIfUtc() - 2 * 3600);
        EXPECT_EQ(game.Store().GetInt("DailyPrize_completed"), 0);
        prizes.emplace(game.Store().GetInt("DailyPrize_candyReward"),
                       game.Store().GetInt("DailyPrize_conesReward"));
    }
    // Equality of the sets asks for two things: both prizes turn up within the sixteen seeds, and
    // no other mix of candy and cones does.
    EXPECT_EQ(prizes, (std::set<std::pair<int, int>>{{0, 50}, {2, 0}})) << "cones most days, candy on some";
}

TEST(FreePrizeDraw, AStoredStartOfZeroDrawsANewPrize) {
    // The completed flag is planted as well, so a draw that renewed only the start time would
    // leave it at 1 and fail.
    HomeHarness game({"store set DailyPrize_startTime int 0", "store set DailyPrize_completed int 1"});
    const engine::DateTime midnight{2026, 1, 5, 0, 0, 0};
    EXPECT_EQ(game.Store().GetInt("DailyPrize_completed"), 0);
    EXPECT_EQ(game.Store().GetInt("DailyPrize_startTime"), midnight.SecondsAsIfUtc());
}

} // namespace
