#pragma once

#include <chrono>

namespace engine {

// Frame deadlines one period apart on a fixed grid, so a frame loop can sleep until the next one
// instead of spinning: a late wake-up shortens the next wait instead of slowing the rate. A frame
// that falls more than a period behind starts the grid afresh rather than rushing to catch up.
class FrameDeadline {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameDeadline(Clock::time_point start);

    // When the next frame may start at this rate (now itself for a rate of 0 or less).
    Clock::time_point Next(int framesPerSecond, Clock::time_point now);
    // Marks a frame's start and returns the seconds since the previous one.
    float StartFrame(Clock::time_point now);
    // Forgets the time before now: after a pause, the grid and the next frame's time count from it.
    void Restart(Clock::time_point now);

private:
    Clock::time_point _deadline;
    Clock::time_point _lastFrame;
};

} // namespace engine
