#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A half line: an origin and a unit direction. Cameras make them through screen points; the
// physics worlds cast them.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
