#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {

// One corner of a drawn triangle: a screen point (logical units, y up), its colour and the
// picture's texture coordinate (0..1, origin top-left as the picture is stored).
struct Vertex {
    glm::vec2 position{0.0f};
    Color color;
    glm::vec2 uv{0.0f};
};

} // namespace engine
