#pragma once

namespace engine {
class Application;
class FramePacer;
class SdlWindow;
} // namespace engine

namespace app {

// The window's frame loop: the window's events, then a frame at the pace the pacer sets. While
// the game is out of focus (the window unfocused, minimised or hidden) it is paused, as on a
// phone: the still frame is drawn again and the loop waits for the next event.
class WindowLoop {
public:
    WindowLoop(engine::Application& app, engine::SdlWindow& window, engine::FramePacer& pacer);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // One pass; false once the window was closed or the game asked to quit.
    bool RunOnce();

private:
    engine::Application& _app;
    engine::SdlWindow& _window;
    engine::FramePacer& _pacer;
};

} // namespace app
