#pragma once

#include <optional>

#include "engine/render/Rect.h"

namespace engine {
class GameObject;
}

namespace app {

// Where an object shows on the logical screen, as the driver reports it.
class ScreenBounds {
public:
    // An active UI element on an enabled canvas: its screen rectangle, laid out as it is drawn.
    static std::optional<engine::Rect> OfUiObject(const engine::GameObject& object);
};

} // namespace app
