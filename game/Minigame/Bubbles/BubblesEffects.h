#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Random;
}

namespace game {

// The random parts of what the scene plays around the rules: the pitches of the shot and pop
// sounds, the push of a falling bubble and the camera's shake.
class BubblesEffects {
public:
    static constexpr float MinShotPitch = 1.2f;
    static constexpr float MaxShotPitch = 1.4f;
    static constexpr float MinPopPitch = 0.95f;
    static constexpr float MaxPopPitch = 1.3f;
    static constexpr float ShakeAmount = 0.05f;

    static float ShotPitch(engine::Random& random);
    static float PopPitch(engine::Random& random);
    // The push a falling bubble starts with: whole numbers, sideways in [-200, 200) and upwards
    // in [75, 300).
    static glm::vec2 FallingPush(engine::Random& random);
    // Where the shaking camera sits relative to its start: a point of the unit ball, scaled.
    static glm::vec2 ShakeOffset(engine::Random& random);
};

} // namespace game
