/*
 * Adds the event system, the screen loader with its component readers and the renderer to the
 * application, in that order.
 */
#include "engine/app/Presentation.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/UiComponentReaders.h"

namespace engine {

void InstallPresentation(Application& app) {
    app.AddSystem(std::make_unique<EventSystem>(app));
    RegisterUiComponentReaders(app.AddSystem(std::make_unique<ScreenLoader>(app)));
    RenderSystem& render = app.AddSystem(std::make_unique<RenderSystem>());
    auto painter = std::make_shared<CanvasPainter>();
    // The lambda holds a share of the painter, so the painter lives on after this function
    // returns.
    render.SetOverlay([painter](Renderer& renderer) { painter->Paint(renderer); });
}

} // namespace engine
