#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Where two colliders touch, with the normal pointing from the other collider toward the one
// that hears of the contact, and how far apart they are there (negative when they overlap).
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
};

} // namespace engine
