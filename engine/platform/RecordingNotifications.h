#pragma once

#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {

// Keeps what is scheduled and shows nothing: the headless game's and the tests' notifications.
// Made undeliverable, it stands in for a desktop where nothing can show them, and keeps nothing.
class RecordingNotifications final : public LocalNotifications {
public:
    explicit RecordingNotifications(bool deliverable = true)
        : _deliverable(deliverable) {}

    bool CanDeliver() const override { return _deliverable; }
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
    bool _deliverable;
    int _cancelCount = 0;
};

} // namespace engine
