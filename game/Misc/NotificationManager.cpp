/*
 * Turns the pet's state at the moment the player leaves into a set of local notifications. Start
 * fetches the managers and fills the text lists. After that, a loss of focus or a quit runs
 * SetupNotifications, which clears what was scheduled before, reads the meters, the challenge
 * timer and the first start time, and hands each reminder that applies to Schedule. Schedule drops
 * what is already due, picks a title with its message and passes them to the platform service. In
 * the other direction, the listener set in OnEnable brings a reminder that launched the app to
 * analytics.
 */
#include "game/Misc/NotificationManager.h"

#include <cmath>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalNotifications.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/StoredSeconds.h"

namespace game {
namespace {

// A text id, or a plain text where the reminder shows words no table holds.
struct TextKey {
    const char* text;
    bool localised = true;
};

// Looks the texts up at the moment of the call, so AppManager::instance must already be set. The
// result keeps the order of the keys, which Schedule relies on to match titles with messages.
std::vector<std::string> Localised(std::initializer_list<TextKey> keys) {
    std::vector<std::string> texts;
    for (const TextKey& key : keys) {
        texts.push_back(key.localised ? AppManager::instance->Localise(key.text) : std::string(key.text));
    }
    return texts;
}

// The texts are named by pointers to members rather than held here: the table can then be a
// constant, while the lists are read from the live manager when the reminder is scheduled.
struct DayReminder {
    const char* identifier;
    std::int64_t secondsAfterFirstStart;
    std::vector<std::string> NotificationManager::*titles;
    std::vector<std::string> NotificationManager::*messages;
};

// Seconds are whole days of 86400: day3 is 3 * 86400 = 259200 and day30 is 30 * 86400 = 2592000.
// They count from the first start, not from the last visit.
const DayReminder DayReminders[] = {
    {"day3", 259200, &NotificationManager::day3Titles, &NotificationManager::day3Messages},
    {"day7", 604800, &NotificationManager::day7Titles, &NotificationManager::day7Messages},
    {"day14", 1209600, &NotificationManager::day14Titles, &NotificationManager::day14Messages},
    {"day28", 2419200, &NotificationManager::day28Titles, &NotificationManager::day28Messages},
    {"day30", 2592000, &NotificationManager::day30Titles, &NotificationManager::day30Messages},
};

} // namespace

void NotificationManager::OnEnable() {
    engine::LocalNotifications& notifications = App().GetLocalNotifications();
    // Reminders left from the previous run are dropped as soon as the component is enabled,
    // without waiting for a focus event.
    notifications.CancelAll();
    notifications.RequestAuthorization([this](const std::string& status) {
        engine::Log& log = App().GetLog();
        log.Write("Request for access finished.");
        log.Write("Notification access status: " + status);
    });
    notifications.SetReceivedListener(
        [this](const std::string& identifier, bool launchedApp) { OnReceived(identifier, launchedApp); });
}

void NotificationManager::OnDisable() {
    // The listener captures this component, so it must be taken off before the component goes
    // away.
    App().GetLocalNotifications().SetReceivedListener(nullptr);
}

// Until this has run, meterManager is null and SetupNotifications schedules nothing.
void NotificationManager::Start() {
    AppManager& hub = *AppManager::instance;
    meterManager = &hub.GetMeterManager();
    dailyChallengeManager = &hub.GetDailyChallengeManager();
    timeManager = &hub.GetTimeManager();
    FillTexts();
}

// The texts are translated once and stored, so a change of language after Start does not reach
// them. Each titles list must be at least as long as its messages list, and the same position in
// both makes one reminder: Schedule draws a single index for the two.
void NotificationManager::FillTexts() {
    sleepingTitles = Localised({{"n-t-ready-to-play"}, {"n-t-playtime"}, {"n-t-time-to-wake-up"}});
    sleepingMessages = Localised({{"n-b-done-sleeping"}, {"n-b-awake"}, {"n-b-wake-pomble-up"}});
    // The first title stands twice so that each of the three messages has a title at its own
    // position.
    sadTitles = Localised({{"n-t-play-with-me"}, {"n-t-play-with-me"}, {"Playtime", false}});
    sadMessages = Localised(
        {{"n-b-pomble-sad"}, {"n-b-pomble-wants-play-game-with you"}, {"n-b-your-pomble-is-bored"}});
    bestieTitles = Localised({{"n-t-bestie-playtime"}, {"n-t-bestie-misses-you"}, {"n-t-note-from-bestie"}});
    bestieMessages =
        Localised({{"n-b-bestie-is-bored"}, {"n-b-bestie-wants-to-play"}, {"n-b-can-you-play-with-me"}});
    dailyChallengeTitles = Localised({{"n-t-new-daily"}, {"n-t-daily-challenge"}});
    dailyChallengeMessages = Localised({{"n-b-new-daily"}, {"n-b-daily-challenge"}});
    foodTitles = Localised({{"n-t-time-for-food"}, {"n-t-grumble"}, {"n-t-so-hungry"}});
    foodMessages = Localised(
        {{"n-b-pomble-is-hungry"}, {"n-b-pomble-stomach-growling"}, {"n-b-can-you-come-back-and-feed"}});
    day3Titles = Localised({{"n-t-you-missed"}, {"n-t-been-three-days"}, {"n-t-come-back"}});
    day3Messages = Localised({{"n-b-been-three-days"}, {"n-b-back-pomble"}, {"n-b-pomble-wants-play"}});
    day7Titles = Localised({{"n-t-come-back"}, {"n-t-yawn"}, {"n-t-time-to-play"}});
    day7Messages = Localised({{"n-b-pomble-misses-you"}, {"n-b-pomble-is-bored"}, {"n-b-ready-to-play"}});
    day14Titles = Localised({{"n-t-where-are-you"}, {"Playtime", false}, {"n-t-pomble-sad"}});
    day14Messages = Localised({{"n-b-where-been"}, {"n-b-do-you-want-play"}, {"n-b-pomble-lonely"}});
    day28Titles = Localised({{"n-t-come-back"}, {"n-t-pomble-waiting"}, {"n-t-a-note-pomble"}});
    day28Messages = Localised({{"n-b-pomble-so-sad"}, {"n-b-pomble-play-games"}, {"n-b-come-back-please"}});
    day30Titles = Localised({{"n-t-where-are-you"}, {"n-t-pomble-wibbet-time"}, {"n-t-come-back"}});
    day30Messages = Localised({{"n-b-gone-for-long"}, {"n-b-pomble-waiting"}, {"n-b-both-miss-you"}});
}

void NotificationManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        App().GetLocalNotifications().CancelAll();
    } else {
        // The meters are read now, on leaving, so whatever the player fed or played in this
        // session is already counted.
        SetupNotifications();
    }
}

void NotificationManager::OnApplicationQuit() {
    SetupNotifications();
}

// Where nothing can deliver a reminder the service has said so once; scheduling each one would
// only fill the log with reminders that never come.
void NotificationManager::SetupNotifications() {
    engine::LocalNotifications& notifications = App().GetLocalNotifications();
    // A quit can follow a loss of focus that has already scheduled a set. Clearing first replaces
    // that set instead of adding to it, and it also leaves nothing pending when the settings'
    // switch is off and the method returns below.
    notifications.CancelAll();
    // Only a stored 1 counts as switched on. The null check covers a loss of focus that comes
    // before Start.
    if (App().GetStore().GetInt(Constants::NOTIFICATIONS_ON) != 1 || meterManager == nullptr ||
        !notifications.CanDeliver()) {
        return;
    }
    if (meterManager->GetSleepPercentage() < 100) {
        Schedule("doneSleeping", sleepingTitles, sleepingMessages, SleepingDelay());
    }
    ScheduleNeedReminders();
    if (dailyChallengeManager != nullptr && dailyChallengeManager->HasChallenge()) {
        // The reminder comes ten hours (36000 s) after the current challenge runs out, rounded to
        // whole seconds: with 1800.4 s remaining, 37800.4 becomes 37800.
        const auto delay =
            static_cast<std::int64_t>(std::llround(dailyChallengeManager->GetTimeRemainingDouble() +
                                                   static_cast<double>(DailyChallengeExtraSeconds)));
        Schedule("dailyChallenge", dailyChallengeTitles, dailyChallengeMessages, delay);
    }
    ScheduleDayReminders();
}

std::int64_t NotificationManager::SleepingDelay() const {
    std::int64_t delay = meterManager->GetSecondsToFullEnergy();
    if (!meterManager->IsSleeping()) {
        delay -= AppManager::instance->GetSleepConfig().IdleSecondsUntilSleep;
    }
    return delay;
}

// At most one of the three: hunger first, then the pet's mood, then the bestie's.
void NotificationManager::ScheduleNeedReminders() {
    // The comparison is strict, so a meter at exactly 40 asks for nothing. With hunger at 39 and
    // happiness at 10, only the food reminder is scheduled, four hours (14400 s) from now. The
    // order of the branches is the order of priority.
    if (meterManager->GetHungerPercentage() < NeedThreshold) {
        Schedule("food", foodTitles, foodMessages, NeedDelaySeconds);
    } else if (meterManager->GetPombleHappinessPercentage() < NeedThreshold) {
        Schedule("sad", sadTitles, sadMessages, NeedDelaySeconds);
    } else if (meterManager->GetBestieHappinessPercentage() < NeedThreshold) {
        Schedule("bestie", bestieTitles, bestieMessages, NeedDelaySeconds);
    }
}

// Each day reminder has an identifier of its own, so that none replaces another.
void NotificationManager::ScheduleDayReminders() {
    engine::Application& app = App();
    // The first start and the current time must be seconds counted from the same origin, as their
    // difference decides which days are still ahead.
    const std::int64_t firstTimePlayed = StoredSeconds::Read(app.GetStore(), Constants::FIRST_TIME_PLAYED);
    const auto now = static_cast<std::int64_t>(std::llround(timeManager->GetCurrentTime()));
    for (const DayReminder& day : DayReminders) {
        // With a first start at 1000000 and now at 1300000, day3 gives 1000000 + 259200 - 1300000
        // = -40800 and is skipped, while day7 gives 304800 and is scheduled that many seconds
        // ahead.
        const std::int64_t seconds = firstTimePlayed + day.secondsAfterFirstStart - now;
        const std::string name = day.identifier;
        if (seconds <= 0) {
            app.GetLog().Write(name + " has already passed");
            continue;
        }
        app.GetLog().Write(name + " seconds till trigger: " + std::to_string(seconds));
        Schedule(day.identifier, this->*day.titles, this->*day.messages, seconds);
    }
}

// A reminder that would be due at once (a pet nearly rested) is not sent: the player has only
// just left.
void NotificationManager::Schedule(const std::string& identifier, const std::vector<std::string>& titles,
                                   const std::vector<std::string>& messages, std::int64_t delaySeconds) {
    engine::Application& app = App();
    // An empty list must stop here too, as there would be no valid index to draw below.
    if (delaySeconds <= 0 || messages.empty()) {
        app.GetLog().Write("[NotificationManager] " + identifier + " not scheduled: due " +
                           std::to_string(delaySeconds) + " s");
        return;
    }
    // One index serves both lists so that title and message fit together: for food, 1 pairs the
    // grumble title with the growling stomach. The upper bound has to be exclusive, as size()
    // itself is no valid position. A titles list that is too short makes at() throw.
    const int pick = app.GetRandom().Range(0, static_cast<int>(messages.size()));
    const engine::LocalNotification notification{identifier, titles.at(pick), messages[pick], delaySeconds};
    app.GetLog().Write("[NotificationManager] scheduled " + identifier + " in " +
                       std::to_string(delaySeconds) + " s");
    // The service reports the outcome as a text, and an empty one means success. A failure is only
    // logged; nothing here tries again.
    app.GetLocalNotifications().Schedule(notification, [this](const std::string& error) {
        engine::Log& log = App().GetLog();
        if (error.empty()) {
            log.Write("Request to schedule notification finished successfully. ");
        } else {
            log.Write("Request to schedule notification failed with error. Error: " + error);
        }
    });
}

void NotificationManager::OnReceived(const std::string& identifier, bool launchedApp) {
    // A reminder that arrives without launching the app is no click, so it stays out of the
    // statistics.
    if (!launchedApp) {
        return;
    }
    App().GetLog().Write("[NotificationManager] - DidLaunchWithLocalNotificationEvent: " + identifier);
    // The identifier is the one given to Schedule, such as "food" or "day7". Renaming one there
    // also changes the name under which its clicks are reported.
    AppManager::instance->GetAnalyticsManager().ReportNotificationClicked(identifier);
}

} // namespace game
