/*
 * Checks which reminders the game hands to the platform's notification service when it loses focus
 * or quits, and that they are withdrawn when focus returns. The tests put the player's progress
 * and needs into the store, trigger the change of focus, and read the result from a service that
 * records requests, or from the log. Delays count from the moment of scheduling, so the expected
 * numbers depend on how long after the first start a test restarts the game.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/RecordingNotifications.h"
#include "support/GameHarness.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::GameHarness;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;
// The harness's first start: 2026-01-05 09:00:00 UTC; that day began at this midnight.
constexpr int FirstMidnight = 1767571200;

using Scheduled = std::map<std::string, long long>; // identifier to delay

// The cast is to a reference, so a game running with another kind of service throws std::bad_cast
// here.
engine::RecordingNotifications& Notifications(GameHarness& game) {
    return dynamic_cast<engine::RecordingNotifications&>(game.App().GetLocalNotifications());
}

// Turns the recorded requests into a map that can be compared whole. A map would silently swallow
// a second request with the same identifier, so the result of emplace is checked, along with each
// title and body.
Scheduled ScheduledNow(GameHarness& game) {
    Scheduled scheduled;
    for (const engine::LocalNotification& notification : Notifications(game).GetScheduled()) {
        EXPECT_FALSE(notification.title.empty() || notification.body.empty()) << notification.identifier;
        EXPECT_TRUE(scheduled.emplace(notification.identifier, notification.delaySeconds).second)
            << notification.identifier << " twice";
    }
    return scheduled;
}

// A player past the tutorial with today's challenge set, back `secondsLater` after the first start.
void StartLater(GameHarness& game, int secondsLater) {
    engine::Store& store = game.Store();
    store.SetString("TutorialCompleted", "true");
    // The challenge day is tied to midnight, not to the 09:00 start, so a restart one hour after
    // that start leaves 24 - 10 = 14 hours of it.
    store.SetInt("DailyChallenge_startTime", FirstMidnight);
    store.SetInt("DailyChallenge_ID", 2);
    store.SetInt("DailyChallenge_score", 600);
    game.Restart(secondsLater);
    game.RunFrames(1); // the reminders' texts are read on the first frame
}

struct Needs {
    int sleep, hunger, happy, bestie;
    bool asleep;
};

// Written after the restart, so no catch-up for the time away alters these values before focus is
// lost.
void SetNeeds(GameHarness& game, const Needs& needs) {
    engine::Store& store = game.Store();
    store.SetInt("SleepMeter", needs.sleep);
    store.SetInt("HungerMeter", needs.hunger);
    store.SetInt("HappyMeter", needs.happy);
    store.SetInt("BestieMeter", needs.bestie);
    store.SetString("isSleeping", needs.asleep ? "isSleeping" : "notSleeping");
}

// The identifiers and delays, in seconds, that these needs should add to the reminders common to
// every case.
struct NeedsCase {
    const char* name;
    Needs needs;
    Scheduled expectedNeeds; // besides the challenge and the day reminders
};

class ReminderNeeds : public testing::TestWithParam<NeedsCase> {};

// An hour after the first start: the challenge day ends in 14 hours, every day reminder is ahead.
TEST_P(ReminderNeeds, FocusLostSchedulesWhatThePetNeedsAndFocusBackCancelsIt) {
    GameHarness game;
    StartLater(game, Hour);
    SetNeeds(game, GetParam().needs);
    game.App().SetFocus(false);
    Scheduled expected = GetParam().expectedNeeds;
    // The challenge reminder comes ten hours after the challenge day ends. The day reminders count
    // from the first start, one hour ago, hence the hour taken off each.
    expected.insert({{"dailyChallenge", 14 * Hour + 10 * Hour},
                     {"day3", 3 * Day - Hour},
                     {"day7", 7 * Day - Hour},
                     {"day14", 14 * Day - Hour},
                     {"day28", 28 * Day - Hour},
                     {"day30", 30 * Day - Hour}});
    EXPECT_EQ(ScheduledNow(game), expected);
    for (const auto& [identifier, delay] : expected) {
        EXPECT_TRUE(game.Log().Contains("[NotificationManager] scheduled " + identifier + " in " +
                                        std::to_string(delay) + " s"))
            << identifier;
    }
    game.App().SetFocus(true);
    EXPECT_TRUE(Notifications(game).GetScheduled().empty());
}

// A sleeping pet is rested after 63 s for each missing point: (100 - 50) * 63 = 3150 and (100 -
// 90) * 63 = 630. Of the needs only one is reminded of, after four hours: hunger before the pet's
// sadness, and that before the bestie's. A meter at 30 counts as low, one at 40 does not.
INSTANTIATE_TEST_SUITE_P(
    Meters, ReminderNeeds,
    testing::Values(
        // Hunger comes first, even with the pet and the bestie sad too.
        NeedsCase{"HungryAndSad", {50, 30, 20, 20, true}, {{"doneSleeping", 3150}, {"food", 14400}}},
        NeedsCase{"SleepingAndSad", {90, 80, 30, 10, true}, {{"doneSleeping", 630}, {"sad", 14400}}},
        // An awake pet counts as asleep only after the idle time (three hours), by which time
        // even an empty pet would be rested: no sleeping reminder.
        NeedsCase{"AwakeAndVeryTired", {0, 80, 80, 10, false}, {{"bestie", 14400}}},
        NeedsCase{"RestedAndHappy", {100, 40, 40, 40, false}, {}}),
    [](const testing::TestParamInfo<NeedsCase>& info) { return std::string(info.param.name); });

TEST(NotificationManager, TenDaysOnOnlyTheLaterDayRemindersAreAhead) {
    GameHarness game;
    StartLater(game, 10 * Day);
    SetNeeds(game, {100, 80, 80, 80, false});
    game.App().SetFocus(false);
    const Scheduled scheduled = ScheduledNow(game);
    EXPECT_EQ(scheduled.count("day3") + scheduled.count("day7"), 0u);
    // Ten of the days are gone, so 14, 28 and 30 days leave 4, 18 and 20. Days 3 and 7 lie in the
    // past and must be left out, not scheduled with a negative delay.
    EXPECT_EQ(scheduled.at("day14"), 4 * Day);
    EXPECT_EQ(scheduled.at("day28"), 18 * Day);
    EXPECT_EQ(scheduled.at("day30"), 20 * Day);
    EXPECT_TRUE(game.Log().Contains("day7 has already passed"));
}

TEST(NotificationManager, TheSwitchOffSchedulesNothingAndCancelsWhatWasThere) {
    GameHarness game;
    StartLater(game, Hour);
    game.App().SetFocus(false);
    game.App().SetFocus(true);
    game.Store().SetInt("notificationsOn", 0);
    // The return of focus has already emptied the list, so an empty list alone would not show a
    // cancellation; the growing count does.
    const int cancelled = Notifications(game).GetCancelCount();
    game.App().SetFocus(false);
    EXPECT_TRUE(Notifications(game).GetScheduled().empty());
    EXPECT_GT(Notifications(game).GetCancelCount(), cancelled);
    game.App().Quit();
    EXPECT_TRUE(Notifications(game).GetScheduled().empty());
}

TEST(NotificationManager, TheSettingsSwitchTurnsThemOffAndOnAgain) {
    testing_support::HomeHarness home;
    home.Command("click SettingsButton");
    home.Command("click notificationsToggle");
    ASSERT_EQ(home.Store().GetInt("notificationsOn"), 0);
    // Reads off what was logged so far, so that the next read covers only the trip to the
    // background.
    home.Command("log");
    home.Command("background 60");
    EXPECT_EQ(home.Command("log").find("[NotificationManager] scheduled"), std::string::npos);
    home.Command("click notificationsToggle");
    home.App().SetFocus(false);
    EXPECT_FALSE(Notifications(home).GetScheduled().empty());
}

TEST(NotificationManager, QuittingSchedulesTheSameSetAsGoingToTheBackground) {
    GameHarness game;
    StartLater(game, Hour);
    SetNeeds(game, {50, 30, 80, 80, true});
    game.App().SetFocus(false);
    const Scheduled background = ScheduledNow(game);
    game.App().SetFocus(false); // twice: the same set again, not two of each
    EXPECT_EQ(ScheduledNow(game), background);
    // Clears the set first, so that what is found after Quit was scheduled by quitting. No game
    // time passes in between, which is why the delays can match exactly.
    game.App().SetFocus(true);
    game.App().Quit();
    EXPECT_EQ(ScheduledNow(game), background);
}

TEST(NotificationManager, ANotificationThatOpenedTheGameIsReported) {
    GameHarness game;
    game.Command("store set GDPR string true"); // so that the report goes out
    // The flag tells whether the notification opened the game; one that merely arrived while it
    // ran is not reported.
    Notifications(game).Receive("food", false);
    EXPECT_FALSE(game.Log().Contains("DidLaunchWithLocalNotificationEvent"));
    Notifications(game).Receive("food", true);
    EXPECT_TRUE(game.Log().Contains("[NotificationManager] - DidLaunchWithLocalNotificationEvent: food"));
    EXPECT_TRUE(game.Log().Contains("notification_clicked:food"));
}

TEST(NotificationManager, TheDriversBackgroundLogsEachReminder) {
    GameHarness game;
    StartLater(game, Hour);
    SetNeeds(game, {100, 30, 80, 80, false});
    game.Command("log");
    game.Command("background 600");
    // The command also brings the game back, which cancels the reminders, so the log is where they
    // can still be seen.
    const std::string log = game.Command("log");
    EXPECT_NE(log.find("log: [NotificationManager] scheduled food in 14400 s\n"), std::string::npos) << log;
    EXPECT_NE(log.find("log: [NotificationManager] scheduled day30 in "), std::string::npos) << log;
    EXPECT_TRUE(Notifications(game).GetScheduled().empty());
}

struct ServiceCase {
    const char* name;
    bool deliverable;
};

class ReminderService : public testing::TestWithParam<ServiceCase> {};

// Where nothing can show a reminder the log tells of no scheduled ones, nor of failed requests.
TEST_P(ReminderService, TheLogTellsOfRemindersOnlyWhereSomethingDeliversThem) {
    GameHarness::Options options;
    const bool deliverable = GetParam().deliverable;
    // The flag is captured by value, so the factory does not depend on this test's locals whenever
    // the harness calls it.
    options.notifications = [deliverable] {
        return std::make_unique<engine::RecordingNotifications>(deliverable);
    };
    GameHarness game(options);
    StartLater(game, Hour);
    SetNeeds(game, {50, 30, 80, 80, true});
    game.Command("log");
    game.Command("background 600");
    // Returning from the background cancelled the reminders; quitting schedules them again, which
    // gives the last check something to find where they can be delivered.
    game.App().Quit();
    const std::string log = game.Command("log");
    for (const char* line : {"log: [NotificationManager] scheduled food in 14400 s\n",
                             "log: day30 seconds till trigger: ", "log: Request to schedule notification"}) {
        // One comparison serves both cases: each line must be present with a service and absent
        // without one.
        EXPECT_EQ(log.find(line) != std::string::npos, deliverable) << line << "\n" << log;
    }
    EXPECT_EQ(Notifications(game).GetScheduled().empty(), !deliverable);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReminderService,
                         testing::Values(ServiceCase{"WithAService", true},
                                         ServiceCase{"WithoutAService", false}),
                         [](const testing::TestParamInfo<ServiceCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
