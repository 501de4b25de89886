/*
 * Computes the time as a base in Unix seconds plus the ticks counted since it was set; local times
 * become a base by subtracting the zone's offset.
 */
#include "engine/clock/ManualClock.h"

namespace engine {

ManualClock::ManualClock(double unixSeconds, int utcOffsetSeconds)
    : _baseSeconds(unixSeconds)
    , _utcOffsetSeconds(utcOffsetSeconds) {}

double ManualClock::NowUnixPrecise() const {
    // Whole seconds of ticks first, so that the sum stays exact at every full second.
    const std::int64_t wholeSeconds = _ticks / _ticksPerSecond;
    // At 60 ticks per second, 90 ticks give 1 whole second and 30 / 60, so 1.5.
    const std::int64_t restTicks = _ticks % _ticksPerSecond;
    return _baseSeconds + static_cast<double>(wholeSeconds) +
           static_cast<double>(restTicks) / static_cast<double>(_ticksPerSecond);
}

void ManualClock::SetUnixSeconds(double unixSeconds) {
    _baseSeconds = unixSeconds;
    // Ticks count on top of the base, so old ones would push the new time forward.
    _ticks = 0;
}

ManualClock ManualClock::AtLocal(const DateTime& local, int utcOffsetSeconds) {
    return ManualClock(static_cast<double>(local.SecondsAsIfUtc() - utcOffsetSeconds), utcOffsetSeconds);
}

void ManualClock::SetLocal(const DateTime& local) {
    SetUnixSeconds(static_cast<double>(local.SecondsAsIfUtc() - _utcOffsetSeconds));
}

} // namespace engine
