#pragma once

#include "engine/clock/Clock.h"

namespace engine {

// A clock that moves only when told to: for tests and the headless driver.
class ManualClock final : public Clock {
public:
    ManualClock(double unixSeconds, int utcOffsetSeconds);
    // Starts at a local date and time in the given zone.
    static ManualClock AtLocal(const DateTime& local, int utcOffsetSeconds);

    double NowUnixPrecise() const override;
    int UtcOffsetSeconds(double) const override { return _utcOffsetSeconds; }

    // Frames move the clock in whole ticks, so that N frames at N per second are exactly one
    // second, however many frames have run.
    void SetTicksPerSecond(int ticksPerSecond) { _ticksPerSecond = ticksPerSecond; }
    void Tick() { ++_ticks; }
    void Advance(double seconds) { _baseSeconds += seconds; }
    void SetUnixSeconds(double unixSeconds);
    void SetLocal(const DateTime& local);
    void SetUtcOffsetSeconds(int offset) { _utcOffsetSeconds = offset; }

private:
    double _baseSeconds;
    std::int64_t _ticks = 0;
    int _ticksPerSecond = 60;
    int _utcOffsetSeconds;
};

} // namespace engine
