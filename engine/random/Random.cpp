/*
 * Draws integers, floats and raw bits from one 64-bit Mersenne Twister, so the seed and the order
 * of calls together decide every result.
 */
#include "engine/random/Random.h"

namespace engine {

Random::Random(std::uint64_t seed)
    : _engine(seed) {}

void Random::Seed(std::uint64_t seed) {
    _engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not move on.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // Scale a value of [0, 1] so that both ends can be drawn.
    const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::Value() {
    const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>(1ULL << 53);
    const float value = static_cast<float>(unit);
    // A unit just under 1 can round up to 1.0f as a float; the largest float below 1 replaces it.
    return value < 1.0f ? value : 0.99999994f;
}

std::uint64_t Random::NextBits() {
    return _engine();
}

} // namespace engine
