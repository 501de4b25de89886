/*
 * Adds up frame time and, about once a minute, lets the registered controller decide whether to
 * prompt. The prompt limits are read from the settings once, at construction, and only handed out
 * here; applying them is left to others. `rate_url` is instead read at each review request.
 */
#include "engine/platform/RatingService.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/RatingController.h"
#include "engine/platform/UrlOpener.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

namespace engine {

RatingService::RatingService(const Settings& settings, const Time& time, UrlOpener& urlOpener, Log& log)
    : _initial{settings.GetInt("rate_initial_min_hours", 48), settings.GetInt("rate_initial_min_launches", 5)}
    , _repeat{settings.GetInt("rate_repeat_min_hours", 168), settings.GetInt("rate_repeat_min_launches", 10)}
    , _time(time)
    , _urlOpener(urlOpener)
    , _log(log)
    , _settings(settings) {}

void RatingService::SetController(RatingController* controller) {
    _controller = controller;
    // A new controller waits a full interval before it is first asked, whatever time the previous
    // one had gathered.
    _sinceAsked = 0.0;
}

void RatingService::BeginFrame() {
    if (_controller == nullptr) {
        return;
    }
    _sinceAsked += _time.UnscaledDeltaTime();
    if (_sinceAsked < AskEverySeconds) {
        return;
    }
    // Starts again from zero instead of subtracting the interval: one frame of 130 seconds leads
    // to one question, not two.
    _sinceAsked = 0.0;
    if (_controller->CanShowRateMyApp()) {
        _controller->ShowPrompt();
    }
}

bool RatingService::TakeLaunch() {
    const bool first = !_launchTaken;
    _launchTaken = true;
    return first;
}

void RatingService::RequestReview() {
    const std::string url = _settings.GetString("rate_url");
    if (url.empty()) {
        _log.Write("[rating] no rate_url: nothing to open");
        return;
    }
    if (!_urlOpener.Open(url)) {
        _log.Warn("[rating] the browser did not open " + url);
    }
}

} // namespace engine
