#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The push a swipe gives a taco. Only the swipe's direction counts, not its length or speed; a
// downward swipe throws as its mirror image upward, so every throw goes up and away.
struct TacoTossThrow {
    static constexpr float SwipeForce = 1500.0f;   // along the swipe's direction, up and sideways
    static constexpr float ForwardForce = 1000.0f; // away from the player, toward the basket

    static glm::vec3 ForceFor(glm::vec2 swipe);
};

} // namespace game
