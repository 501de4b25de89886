#include "engine/clock/Clock.h"

#include <cmath>
#include <cstdio>

#include "engine/random/Random.h"

namespace engine {

std::int64_t Clock::NowUnixSeconds() const {
    return static_cast<std::int64_t>(std::floor(NowUnixPrecise()));
}

DateTime Clock::NowLocal() const {
    const double now = NowUnixPrecise();
    return DateTime::FromUnixSeconds(static_cast<std::int64_t>(std::floor(now)), UtcOffsetSeconds(now));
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
