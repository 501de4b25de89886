#include "app/ScreenBounds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace app {

std::optional<engine::Rect> ScreenBounds::OfUiObject(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (!object.IsActiveInHierarchy() || canvas == nullptr || !canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    engine::LayoutGroup::RefreshAll();
    return rect->GetScreenRect();
}

} // namespace app
