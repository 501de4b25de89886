/*
 * Builds every UI object through one helper, so a canvas is a root object that already has its
 * RectTransform before the Canvas component and its sorting order are added. The returned
 * references point to components owned by the new object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UiFactory::CreateUiObject(SceneManager& scenes, std::string name, Transform* parent) {
    GameObject& object = scenes.CreateObject(std::move(name), parent);
    return object.AddComponent<RectTransform>();
}

Canvas& UiFactory::CreateCanvas(SceneManager& scenes, std::string name, int sortingOrder) {
    RectTransform& rect = CreateUiObject(scenes, std::move(name), nullptr);
    rect.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

} // namespace engine
