#include "engine/platform/RecordingNotifications.h"

namespace engine {

void RecordingNotifications::CancelAll() {
    _scheduled.clear();
    ++_cancelCount;
}

void RecordingNotifications::RequestAuthorization(AuthorizationCompletion onAnswered) {
    if (onAnswered) {
        onAnswered("Authorized");
    }
}

void RecordingNotifications::Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) {
    _scheduled.push_back(notification);
    if (onScheduled) {
        onScheduled("");
    }
}

void RecordingNotifications::Receive(const std::string& identifier, bool launchedApp) const {
    if (_listener) {
        _listener(identifier, launchedApp);
    }
}

} // namespace engine
