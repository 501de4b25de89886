#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    _unscaledDeltaTime = std::clamp(unscaledSeconds, 0.0f, MaximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _frameDeltaTime = _deltaTime;
    _time += _deltaTime;
    _unscaledTime += _unscaledDeltaTime;
    ++_frameCount;
}

// The accumulator already counts scaled time, so each step covers one fixed step of it.
void Time::EnterFixedStep() {
    _inFixedStep = true;
    _deltaTime = _fixedDeltaTime;
}

void Time::LeaveFixedStep() {
    _inFixedStep = false;
    _deltaTime = _frameDeltaTime;
}

} // namespace engine
