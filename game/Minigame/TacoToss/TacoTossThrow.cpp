/*
 * Turns a swipe into a push of fixed strength by keeping only its angle.
 */
#include "game/Minigame/TacoToss/TacoTossThrow.h"

#include <cmath>

namespace game {

glm::vec3 TacoTossThrow::ForceFor(glm::vec2 swipe) {
    const float angle = std::atan2(std::abs(swipe.y), swipe.x);
    return {SwipeForce * std::cos(angle), SwipeForce * std::sin(angle), ForwardForce};
}

} // namespace game
