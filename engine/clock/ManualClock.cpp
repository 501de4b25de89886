#include "engine/clock/ManualClock.h"

namespace engine {

ManualClock::ManualClock(double unixSeconds, int utcOffsetSeconds)
    : _unixSeconds(unixSeconds)
    , _utcOffsetSeconds(utcOffsetSeconds) {}

ManualClock ManualClock::AtLocal(const DateTime& local, int utcOffsetSeconds) {
    return ManualClock(static_cast<double>(local.SecondsAsIfUtc() - utcOffsetSeconds), utcOffsetSeconds);
}

void ManualClock::SetLocal(const DateTime& local) {
    _unixSeconds = static_cast<double>(local.SecondsAsIfUtc() - _utcOffsetSeconds);
}

} // namespace engine
