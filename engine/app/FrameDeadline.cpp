/*
 * Keeps two time points, the grid's next deadline and the last frame's start, which drift apart
 * while frames run and which Restart sets equal.
 */
#include "engine/app/FrameDeadline.h"

namespace engine {

FrameDeadline::FrameDeadline(Clock::time_point start)
    : _deadline(start)
    , _lastFrame(start) {}

FrameDeadline::Clock::time_point FrameDeadline::Next(int framesPerSecond, Clock::time_point now) {
    if (framesPerSecond <= 0) {
        _deadline = now;
        return now;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    _deadline += period;
    // At 50 frames a second the period is 20 ms: a deadline 15 ms past is kept, one 25 ms past
    // becomes now.
    if (_deadline + period < now) {
        _deadline = now;
    }
    return _deadline;
}

float FrameDeadline::StartFrame(Clock::time_point now) {
    const float seconds = std::chrono::duration<float>(now - _lastFrame).count();
    _lastFrame = now;
    return seconds;
}

void FrameDeadline::Restart(Clock::time_point now) {
    _deadline = now;
    _lastFrame = now;
}

} // namespace engine
