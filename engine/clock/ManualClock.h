#pragma once

#include "engine/clock/Clock.h"

namespace engine {

// A clock that moves only when told to: for tests and the headless driver.
class ManualClock final : public Clock {
public:
    ManualClock(double unixSeconds, int utcOffsetSeconds);
    // Starts at a local date and time in the given zone.
    static ManualClock AtLocal(const DateTime& local, int utcOffsetSeconds);

    double NowUnixPrecise() const override { return _unixSeconds; }
    int UtcOffsetSeconds(double) const override { return _utcOffsetSeconds; }

    void Advance(double seconds) { _unixSeconds += seconds; }
    void SetUnixSeconds(double unixSeconds) { _unixSeconds = unixSeconds; }
    void SetLocal(const DateTime& local);
    void SetUtcOffsetSeconds(int offset) { _utcOffsetSeconds = offset; }

private:
    double _unixSeconds;
    int _utcOffsetSeconds;
};

} // namespace engine
