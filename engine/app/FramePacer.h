#pragma once

namespace engine {

// Sets the pace of a frame loop: how long a frame lasts, and how a paused loop waits.
class FramePacer {
public:
    virtual ~FramePacer() = default;

    // Waits so that frames come no faster than the rate (none for 0 or less) and returns the
    // seconds since the previous frame.
    virtual float PaceFrame(int framesPerSecond) = 0;
    // Waits until the next event comes; the time waited is not part of the next frame.
    virtual void WaitForEvent() = 0;
};

} // namespace engine
