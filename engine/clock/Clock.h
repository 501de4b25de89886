#pragma once

#include <cstdint>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {

class Random;

// The wall clock: the device's local date and time and its offset from UTC.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    virtual double NowUnixPrecise() const = 0;
    // The local time zone's offset from UTC, in seconds, at the given moment.
    virtual int UtcOffsetSeconds(double unixSeconds) const = 0;

    // Whole Unix seconds: the local time converted to UTC, the fraction dropped.
    std::int64_t NowUnixSeconds() const;
    DateTime NowLocal() const;
    // Unix seconds of the local midnight that began the current day.
    std::int64_t DayStartUnixSeconds() const;
};

// A random identifier in its 36-character lowercase 8-4-4-4-12 form.
std::string NewGuidText(Random& random);
// The identifier of version 4 made from these 128 random bits (a few are overwritten).
std::string GuidText(std::uint64_t high, std::uint64_t low);

} // namespace engine
