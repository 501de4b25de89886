/*
 * Holds reminders in memory while the game runs and shows them through libnotify once their time
 * has come. Poll must be called regularly, as it compares the due times with the clock. On
 * quitting, reminders still waiting are handed to user timers that run notify-send, so they can
 * appear after the game has ended. Schedule adds to _pending, Poll removes what has come due, and
 * CancelAll and OnQuit empty it.
 */
#include "engine/platform/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <cmath>

#include "engine/clock/Clock.h"
#include "engine/log/Log.h"
#include "engine/platform/ChildProcess.h"

namespace engine {
namespace {

// A notification service answers on the session bus.
bool NotificationServerRuns() {
    // libnotify must be initialised before the server can be asked; the destructor undoes it.
    if (!notify_init(DesktopNotifications::AppName)) {
        return false;
    }
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* specVersion = nullptr;
    const bool answered = notify_get_server_info(&name, &vendor, &version, &specVersion);
    // The caller owns these strings, and g_free accepts null, so a failed query needs no special
    // case.
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    return answered;
}

} // namespace

DesktopNotifications::DesktopNotifications(Log& log, const Clock& clock)
    : _log(log)
    , _clock(clock)
    , _timers(log)
    , _serverRuns(NotificationServerRuns()) {
    if (!CanDeliver()) {
        _log.Warn("[notifications] this desktop has no notification service and no user timers: "
                  "no reminder is scheduled");
    }
}

DesktopNotifications::~DesktopNotifications() {
    if (notify_is_initted()) {
        notify_uninit();
    }
}

void DesktopNotifications::CancelAll() {
    _pending.clear();
    _timers.StopAll();
}

// The desktop asks nobody: every notification may be shown.
void DesktopNotifications::RequestAuthorization(AuthorizationCompletion onAnswered) {
    if (onAnswered) {
        onAnswered(CanDeliver() ? "Authorized" : "Denied");
    }
}

void DesktopNotifications::Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) {
    if (!CanDeliver()) {
        if (onScheduled) {
            onScheduled("no notification service");
        }
        return;
    }
    // Stored as a point in time, so Poll needs no countdown: 60 s asked for at 1000.5 is due at
    // 1060.5.
    _pending.push_back(
        Pending{notification, _clock.NowUnixPrecise() + static_cast<double>(notification.delaySeconds)});
    if (onScheduled) {
        onScheduled("");
    }
}

void DesktopNotifications::Poll() {
    if (_pending.empty() || !_serverRuns) {
        return;
    }
    const double now = _clock.NowUnixPrecise();
    // Moves due reminders to the end and keeps the order within both groups. At 100, due times 90,
    // 120, 95 become 120, 90, 95; the last two are shown and erased.
    const auto due = std::stable_partition(_pending.begin(), _pending.end(),
                                           [now](const Pending& pending) { return pending.dueAt > now; });
    for (auto it = due; it != _pending.end(); ++it) {
        Show(it->notification);
    }
    _pending.erase(due, _pending.end());
}

void DesktopNotifications::Show(const LocalNotification& notification) {
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), "pomble");
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        // A failure is only logged; Poll drops the reminder either way.
        _log.Warn(std::string("[notifications] ") + notification.identifier +
                  " not shown: " + (error != nullptr ? error->message : "no answer"));
        g_clear_error(&error);
    }
    g_object_unref(G_OBJECT(shown));
}

// What is still to come goes to the user's timers; the texts travel as plain arguments.
void DesktopNotifications::OnQuit() {
    if (_pending.empty()) {
        return;
    }
    if (!_timers.IsAvailable() || !ChildProcess::IsOnPath("notify-send")) {
        if (!_toldNoTimers) {
            _log.Warn("[notifications] no user timers here: reminders end with the game");
            _toldNoTimers = true;
        }
        _pending.clear();
        return;
    }
    const double now = _clock.NowUnixPrecise();
    for (const Pending& pending : _pending) {
        // Rounded up so that the delay is never cut short: 12.3 s left becomes 13. One overdue by
        // 4 s is raised to 1 below.
        const auto delay = static_cast<std::int64_t>(std::ceil(pending.dueAt - now));
        // The "--" ends the options, so a title starting with a dash is read as text.
        _timers.Start(pending.notification.identifier, std::max<std::int64_t>(delay, 1),
                      {"notify-send", std::string("--app-name=") + AppName, "--icon=pomble", "--",
                       pending.notification.title, pending.notification.body});
    }
    _pending.clear();
}

} // namespace engine
