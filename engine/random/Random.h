#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable generator of the game.
class Random {
public:
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1).
    float Value();
    std::uint64_t NextBits();

private:
    std::mt19937_64 _engine;
};

} // namespace engine
