#pragma once

namespace engine {

// Sets the pace of a frame loop.
class FramePacer {
public:
    virtual ~FramePacer() = default;

    // Waits so that frames come no faster than the rate (none for 0 or less) and returns the
    // seconds since the previous frame.
    virtual float PaceFrame(int framesPerSecond) = 0;
};

} // namespace engine
