#pragma once

#include <glm/vec2.hpp>

namespace game::anchors {

// Where on its parent a UI element hangs (anchor) or which of its own points sits there (pivot).
constexpr glm::vec2 Centre{0.5f, 0.5f};
constexpr glm::vec2 Top{0.5f, 1.0f};
constexpr glm::vec2 Bottom{0.5f, 0.0f};
constexpr glm::vec2 Left{0.0f, 0.5f};
constexpr glm::vec2 Right{1.0f, 0.5f};
constexpr glm::vec2 TopLeft{0.0f, 1.0f};
constexpr glm::vec2 TopRight{1.0f, 1.0f};
constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
constexpr glm::vec2 BottomRight{1.0f, 0.0f};

} // namespace game::anchors
