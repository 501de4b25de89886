#pragma once

#include <glm/vec2.hpp>

namespace game {

// A flying shot: its centre and its unit heading, in the field's frame.
struct BubblesFlight {
    glm::vec2 position{0.0f};
    glm::vec2 heading{0.0f, 1.0f};
};

} // namespace game
