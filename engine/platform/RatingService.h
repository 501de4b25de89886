#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/platform/RatingPromptConstraints.h"

namespace engine {

class Log;
class RatingController;
class Settings;
class Time;
class UrlOpener;

// The rating prompt service: while a controller is registered it asks it once a minute whether to
// prompt, and prompts through it. Its constraints are settings; a review request opens the
// setting `rate_url`, and does nothing while that is empty.
class RatingService final : public FrameSystem {
public:
    static constexpr double AskEverySeconds = 60.0;

    RatingService(const Settings& settings, const Time& time, UrlOpener& urlOpener, Log& log);

    const RatingPromptConstraints& GetInitialPromptConstraints() const { return _initial; }
    const RatingPromptConstraints& GetRepeatPromptConstraints() const { return _repeat; }
    // The controller asked from now on; none stops the asking.
    void SetController(RatingController* controller);
    RatingController* GetController() const { return _controller; }
    void RequestReview();
    // True once per run of the application: the controller counts starts, not scene loads.
    bool TakeLaunch();
    void BeginFrame() override;

private:
    RatingPromptConstraints _initial;
    RatingPromptConstraints _repeat;
    const Time& _time;
    UrlOpener& _urlOpener;
    Log& _log;
    const Settings& _settings;
    RatingController* _controller = nullptr;
    double _sinceAsked = 0.0;
    bool _launchTaken = false;
};

} // namespace engine
