/*
 * Stateless formulas that draw a toss's wind from the score and derive the leaf, meter and arrow
 * values from it.
 */
#include "game/Minigame/TacoToss/TacoTossWind.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"

namespace game {

float TacoTossWind::RangeForScore(int score) {
    if (score <= 1) {
        return 5.0f;
    }
    if (score <= 5) {
        return 8.0f;
    }
    if (score <= 9) {
        return 12.0f;
    }
    if (score <= 13) {
        return 18.0f;
    }
    return 30.0f;
}

float TacoTossWind::Draw(int score, engine::Random& random) {
    const float range = RangeForScore(score);
    return random.Range(-range, range);
}

float TacoTossWind::LeafRate(float windForce, float range) {
    // With range 8, a wind of 4 gives 8 * 4 / 8 = 4 leaves per second, while -4 gives -4 and is
    // clamped up to 2.
    return std::clamp(MaxLeafRate * windForce / range, MinLeafRate, MaxLeafRate);
}

float TacoTossWind::LeafLifetime(float leafRate) {
    // Falls in a straight line from 12 seconds at rate 2 to 3 seconds at rate 8.
    return ((leafRate - MinLeafRate) / -6.0f + 1.0f) * 9.0f + 3.0f;
}

// Scaled by ten first: nearbyint rounds halves to even, and -4.25 x 10 is exactly -42.5.
int TacoTossWind::MeterReading(float windForce) {
    return static_cast<int>(std::abs(std::nearbyint(static_cast<double>(windForce) * 10.0)));
}

float TacoTossWind::ArrowAngle(float windForce) {
    return windForce > 0.0f ? 270.0f : 90.0f;
}

} // namespace game
