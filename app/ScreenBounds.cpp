/*
 * Finds where a game object appears on the screen, by one path for UI and another for the world.
 * Either path gives an empty optional unless the object is active in the hierarchy and has what it
 * needs to show: an enabled canvas, or a main camera and a render system.
 */
#include "app/ScreenBounds.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
    // The walk starts at the object itself, so a renderer sitting on the root counts as within it.
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        if (&at->GetGameObject() == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<engine::Rect> ScreenBounds::OfUiObject(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // An object without a RectTransform gets a null canvas, so the one canvas test below covers
    // both cases.
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (!object.IsActiveInHierarchy() || canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // Layout is brought up to date before the read, so that the rectangle takes in changes made
    // since the last frame.
    engine::LayoutGroup::RefreshAll();
    return rect->GetScreenRect();
}

std::optional<engine::Rect> ScreenBounds::OfWorldObject(engine::Application& app,
                                                        const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    auto* render = app.GetSystem<engine::RenderSystem>();
    if (!object.IsActiveInHierarchy() || camera == nullptr || render == nullptr) {
        return std::nullopt;
    }
    return render->MeasureOnScreen(*camera, [&object](const engine::WorldRenderer& renderer) {
        return IsWithin(renderer.GetGameObject(), object);
    });
}

} // namespace app
