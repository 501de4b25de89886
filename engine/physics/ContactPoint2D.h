#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Where two 2D colliders touch, with the normal pointing from the other collider toward the one
// that hears of the contact, and how far apart they are there (negative when they overlap).
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float separation = 0.0f;
};

} // namespace engine
