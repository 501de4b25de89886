#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/UserTimers.h"

namespace engine {

class Clock;
class Log;

// The desktop's notifications: shown through the freedesktop notification service while the game
// runs, and handed to one-shot user timers when it quits, so that they still come after it. Where
// neither exists it says so when it starts and schedules nothing.
class DesktopNotifications final : public LocalNotifications {
public:
    static constexpr const char* AppName = "Pomble";

    DesktopNotifications(Log& log, const Clock& clock);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    bool CanDeliver() const override { return _serverRuns || _timers.IsAvailable(); }
    void CancelAll() override;
    void RequestAuthorization(AuthorizationCompletion onAnswered) override;
    void Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) override;
    void SetReceivedListener(ReceivedListener listener) override { _listener = std::move(listener); }
    void Poll() override;
    void OnQuit() override;

private:
    struct Pending {
        LocalNotification notification;
        double dueAt = 0.0;
    };

    void Show(const LocalNotification& notification);

    Log& _log;
    const Clock& _clock;
    UserTimers _timers;
    bool _serverRuns = false;
    bool _toldNoTimers = false;
    std::vector<Pending> _pending;
    ReceivedListener _listener;
};

} // namespace engine
