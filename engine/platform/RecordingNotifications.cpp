/*
 * Answers notification calls on the spot, from the one flag set at construction: completions run
 * inside the call that passed them, and an empty error text means scheduled. Cancelling is counted
 * even when the list was already empty. Empty callbacks are skipped.
 */
#include "engine/platform/RecordingNotifications.h"

namespace engine {

void RecordingNotifications::CancelAll() {
    _scheduled.clear();
    ++_cancelCount;
}

void RecordingNotifications::RequestAuthorization(AuthorizationCompletion onAnswered) {
    if (onAnswered) {
        onAnswered(_deliverable ? "Authorized" : "Denied");
    }
}

void RecordingNotifications::Schedule(const LocalNotification& notification, ScheduleCompletion onScheduled) {
    if (!_deliverable) {
        if (onScheduled) {
            onScheduled("no notification service");
        }
        return;
    }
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
