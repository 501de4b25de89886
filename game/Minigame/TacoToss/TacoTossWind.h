#pragma once

namespace engine {
class Random;
}

namespace game {

// The side wind of one toss: how strong it may blow at a score, and what the leaves, the meter
// and the arrow show of it.
class TacoTossWind {
public:
    static constexpr float EffectsShare = 0.075f; // of the force, as the leaves' wind
    static constexpr float MinLeafRate = 2.0f;    // leaves per second
    static constexpr float MaxLeafRate = 8.0f;

    // The wind blows up to this strength either way at that score.
    static float RangeForScore(int score);
    // A strength drawn in [-range, range].
    static float Draw(int score, engine::Random& random);
    // Leaves per second: more with a stronger wind to the right, the least for one to the left.
    static float LeafRate(float windForce, float range);
    // Seconds a leaf lives at that rate: long and slow in a calm, short in a gale.
    static float LeafLifetime(float leafRate);
    // The meter's number: the strength to one decimal (halves to even), times ten, unsigned.
    static int MeterReading(float windForce);
    // The arrow's turn in degrees: to the right for a positive wind, to the left otherwise.
    static float ArrowAngle(float windForce);
};

} // namespace game
