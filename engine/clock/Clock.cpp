#include "engine/clock/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/random/Random.h"

namespace engine {
namespace {

// 0001-01-02 and 9999-12-30, UTC: any local date of a moment between them can be written as the
// store's date text. A clock beyond them (a manual clock moved by any amount) reads as the nearer.
constexpr double EarliestUnixSeconds = -62135510400.0;
constexpr double LatestUnixSeconds = 253402128000.0;

} // namespace

std::int64_t Clock::NowUnixSeconds() const {
    const double now = std::floor(NowUnixPrecise());
    // Written so that not-a-number reads as the earliest too.
    if (!(now > EarliestUnixSeconds)) {
        return static_cast<std::int64_t>(EarliestUnixSeconds);
    }
    return static_cast<std::int64_t>(std::min(now, LatestUnixSeconds));
}

DateTime Clock::NowLocal() const {
    const std::int64_t now = NowUnixSeconds();
    return DateTime::FromUnixSeconds(now, UtcOffsetSeconds(static_cast<double>(now)));
}

std::int64_t Clock::DayStartUnixSeconds() const {
    return NowUnixSeconds() - NowLocal().SecondsIntoDay();
}

std::string NewGuidText(Random& random) {
    const std::uint64_t high = random.NextBits();
    return GuidText(high, random.NextBits());
}

std::string GuidText(std::uint64_t high, std::uint64_t low) {
    // Version 4 (random) with the RFC 4122 variant bits.
    high = (high & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    low = (low & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32),
                  static_cast<unsigned long long>((high >> 16) & 0xffff),
                  static_cast<unsigned long long>(high & 0xffff), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return buffer;
}

} // namespace engine
