#include "app/WindowLoop.h"

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/SdlWindow.h"
#include "engine/render/RenderSystem.h"

namespace app {

WindowLoop::WindowLoop(engine::Application& app, engine::SdlWindow& window, engine::FramePacer& pacer)
    : _app(app)
    , _window(window)
    , _pacer(pacer) {
    if (auto* render = _app.GetSystem<engine::RenderSystem>()) {
        render->SetOutput(&_window.GetRenderer());
    }
}

WindowLoop::~WindowLoop() {
    if (auto* render = _app.GetSystem<engine::RenderSystem>()) {
        render->SetOutput(nullptr);
    }
}

bool WindowLoop::RunOnce() {
    if (!_window.PumpEvents(_app)) {
        return false;
    }
    _window.SetScreenSleepDisabled(_app.IsScreenSleepDisabled());
    _app.RunFrame(_pacer.PaceFrame(_app.GetTargetFrameRate()));
    if (_app.IsQuitRequested()) {
        return false;
    }
    _app.GetInput().BeginFrame();
    return true;
}

} // namespace app
