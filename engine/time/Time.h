#pragma once

#include <cstdint>

namespace engine {

// Game time of the running frame.
class Time {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Seconds of the current frame, scaled.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled game time at the start of this frame.
    double TotalTime() const { return _time; }
    double UnscaledTotalTime() const { return _unscaledTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    bool InFixedStep() const { return _inFixedStep; }

    // Called by the application at the start of each frame.
    void BeginFrame(float unscaledSeconds);
    // Inside a fixed step the frame time reads as the fixed step.
    void EnterFixedStep();
    void LeaveFixedStep();

private:
    float _deltaTime = 0.0f;
    float _frameDeltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::int64_t _frameCount = 0;
    float _fixedDeltaTime = DefaultFixedDeltaTime;
    float _timeScale = 1.0f;
    bool _inFixedStep = false;
};

} // namespace engine
