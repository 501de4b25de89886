#include "game/Minigame/Bubbles/BubblesEffects.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/random/Random.h"

namespace game {

float BubblesEffects::ShotPitch(engine::Random& random) {
    return random.Range(MinShotPitch, MaxShotPitch);
}

float BubblesEffects::PopPitch(engine::Random& random) {
    return random.Range(MinPopPitch, MaxPopPitch);
}

glm::vec2 BubblesEffects::FallingPush(engine::Random& random) {
    const int sideways = random.Range(-200, 200);
    const int upwards = random.Range(75, 300);
    return {static_cast<float>(sideways), static_cast<float>(upwards)};
}

glm::vec2 BubblesEffects::ShakeOffset(engine::Random& random) {
    // Drawn from the cube until it falls in the ball, so every point of the ball is as likely.
    while (true) {
        const glm::vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                              random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) {
            return glm::vec2(point) * ShakeAmount;
        }
    }
}

} // namespace game
