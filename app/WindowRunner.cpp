#include "app/WindowRunner.h"

#include <iostream>

#include "app/GameSession.h"
#include "engine/app/SdlWindow.h"
#include "engine/render/RenderSystem.h"

namespace app {

int RunWindow(GameSession& session) {
    engine::Application& app = session.GetApplication();
    std::string error;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open({}, error);
    if (!window) {
        std::cerr << "error: " << error << '\n';
        return 2;
    }
    auto* render = app.GetSystem<engine::RenderSystem>();
    if (render != nullptr) {
        render->SetOutput(&window->GetRenderer());
    }
    while (window->PumpEvents(app)) {
        window->SetScreenSleepDisabled(app.IsScreenSleepDisabled());
        app.RunFrame(window->PaceFrame(app.GetTargetFrameRate()));
        if (app.IsQuitRequested()) {
            break;
        }
        app.GetInput().BeginFrame();
    }
    if (render != nullptr) {
        render->SetOutput(nullptr);
    }
    app.Quit();
    return 0;
}

} // namespace app
