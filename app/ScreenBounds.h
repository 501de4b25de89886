#pragma once

#include <optional>

#include "engine/render/Rect.h"

namespace engine {
class Application;
class GameObject;
} // namespace engine

namespace app {

// Where an object shows on the logical screen, as the driver reports it.
class ScreenBounds {
public:
    // An active UI element on an enabled canvas: its screen rectangle, laid out as it is drawn.
    static std::optional<engine::Rect> OfUiObject(const engine::GameObject& object);
    // A world object: around what it and everything under it draw, as the main camera sees them
    // now and cut to its view; nothing when the camera sees none of it.
    static std::optional<engine::Rect> OfWorldObject(engine::Application& app,
                                                     const engine::GameObject& object);
};

} // namespace app
