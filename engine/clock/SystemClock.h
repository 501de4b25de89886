#pragma once

#include "engine/clock/Clock.h"

namespace engine {

// The device's real clock and time zone.
class SystemClock final : public Clock {
public:
    double NowUnixPrecise() const override;
    int UtcOffsetSeconds(double unixSeconds) const override;
};

} // namespace engine
