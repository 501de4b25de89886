/*
 * Reads wall-clock time as fractional seconds since the Unix epoch and finds the local zone's
 * offset from UTC.
 */
#include "engine/clock/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::NowUnixPrecise() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

int SystemClock::UtcOffsetSeconds(double unixSeconds) const {
    const std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&when, &local);
    // Includes daylight saving in force at that moment; UTC+1 gives 3600.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace engine
