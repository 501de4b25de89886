#pragma once

#include <string>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class SceneManager;
class Transform;

// Shorthands for scene builders that make UI.
struct UiFactory {
    // An object with a rectangle under `parent` (at the root without one).
    static RectTransform& CreateUiObject(SceneManager& scenes, std::string name, Transform* parent);
    // A root object with a canvas filling the screen.
    static Canvas& CreateCanvas(SceneManager& scenes, std::string name, int sortingOrder = 0);
};

} // namespace engine
