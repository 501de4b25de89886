#pragma once

#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {

// Keeps what is scheduled and shows nothing: the headless game's and the tests' notifications.
class RecordingNotifications final : public LocalNotifications {
public:
    void CancelAll() override;
    void RequestAuthorization(AuthorizationCompletion onAnswered) override;
    void Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) override;
    void SetReceivedListener(ReceivedListener listener) override { _listener = std::move(listener); }

    const std::vector<LocalNotification>& GetScheduled() const { return _scheduled; }
    int GetCancelCount() const { return _cancelCount; }
    // As if the player opened a notification.
    void Receive(const std::string& identifier, bool launchedApp) const;

private:
    std::vector<LocalNotification> _scheduled;
    ReceivedListener _listener;
    int _cancelCount = 0;
};

} // namespace engine
