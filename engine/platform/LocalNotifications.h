#pragma once

#include <functional>
#include <string>

#include "engine/platform/LocalNotification.h"

namespace engine {

// The device's local notifications: reminders scheduled while the game is away.
class LocalNotifications {
public:
    // The request's outcome: an empty error means it was scheduled.
    using ScheduleCompletion = std::function<void(const std::string& error)>;
    using AuthorizationCompletion = std::function<void(const std::string& status)>;
    // A notification that reached the player; `launchedApp` when opening it started the game.
    using ReceivedListener = std::function<void(const std::string& identifier, bool launchedApp)>;

    virtual ~LocalNotifications() = default;

    // Whether a scheduled notification can reach the player here at all.
    virtual bool CanDeliver() const = 0;
    virtual void CancelAll() = 0;
    virtual void RequestAuthorization(AuthorizationCompletion onAnswered) = 0;
    virtual void Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) = 0;
    // None: nobody listens.
    virtual void SetReceivedListener(ReceivedListener listener) = 0;
    // Every frame, in focus or not: shows what has come due.
    virtual void Poll() {}
    // The game quits: what is still to come is handed to whatever outlives the game.
    virtual void OnQuit() {}
};

} // namespace engine
