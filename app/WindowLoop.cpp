/*
 * Joins the application to a window: the window's renderer is the render system's output for as
 * long as the loop lives, and each full pass pumps events, runs one frame and then readies the
 * input for the next.
 */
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
    // Detached here so that the render system does not keep a pointer to the renderer of a window
    // that may close before the application ends.
    if (auto* render = _app.GetSystem<engine::RenderSystem>()) {
        render->SetOutput(nullptr);
    }
}

bool WindowLoop::RunOnce() {
    if (!_window.PumpEvents(_app)) {
        return false;
    }
    _window.SetScreenSleepDisabled(_app.IsScreenSleepDisabled());
    const bool paused = !_app.HasFocus();
    // A paused frame only draws the still screen again (an uncovered window needs it).
    _app.RunFrame(paused ? 0.0f : _pacer.PaceFrame(_app.GetTargetFrameRate()));
    if (paused) {
        _pacer.WaitForEvent();
    }
    if (_app.IsQuitRequested()) {
        return false;
    }
    // Comes after the frame that used the input and before the next pump, so new events land in a
    // fresh input frame.
    _app.GetInput().BeginFrame();
    return true;
}

} // namespace app
