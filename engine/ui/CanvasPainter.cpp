/*
 * Walks the UI tree and paints the enabled graphics of each visited object, while a second
 * callback hands clip changes to the same painter.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine {

void CanvasPainter::Paint(Renderer& renderer) {
    // Set before the walk, as the graphics draw through _painter.
    _painter.SetRenderer(renderer);
    UiTree::Walk(
        [this](GameObject& object, const glm::mat4& toScreen, const std::optional<Rect>&) {
            for (const auto& component : object.GetComponents()) {
                if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                    graphic != nullptr && graphic->IsEnabled()) {
                    graphic->Paint(_painter, toScreen);
                }
            }
        },
        [this](const std::optional<Rect>& clip) { _painter.SetClip(clip); });
}

} // namespace engine
