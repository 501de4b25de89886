#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/FrameDeadline.h"
#include "engine/app/FramePacer.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Application;
class SdlRenderer;

// The desktop window: a portrait window that shows the logical screen letterboxed, feeds the
// mouse, touches, wheel and keys into the input, and tells the application when it loses or
// regains focus (minimised, hidden, or another window active).
class SdlWindow final : public FramePacer {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Pomble";
        bool vsync = true;
    };

    // Nothing (and `error`) when no window can be opened.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& GetRenderer();
    // Feeds the events that came since the last call; false once the window was closed.
    bool PumpEvents(Application& app);
    void ToggleFullscreen();
    void SetScreenSleepDisabled(bool disabled);
    // Sleeps until the next frame's deadline at the rate, never spinning.
    float PaceFrame(int framesPerSecond) override;
    void WaitForEvent() override;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void HandleWindowEvent(const SDL_Event& event, Application& app);
    void HandleFinger(const SDL_Event& event, Application& app);
    void HandleKey(const SDL_Event& event, Application& app);
    void HandleLookButton(const SDL_Event& event);
    void HandleLookDrag(const SDL_Event& event, Application& app);
    void UpdateFocus(Application& app);

    SDL_Window* _window;
    SDL_Renderer* _sdlRenderer;
    std::unique_ptr<SdlRenderer> _renderer;
    // Touch fingers by SDL's id; the first finger down drives the primary pointer (touch 0).
    std::map<std::int64_t, int> _fingers;
    std::int64_t _primaryFinger = -1;
    // Where a right-button drag, which turns the view in the camera modes, last was.
    std::optional<glm::vec2> _lookDragAt;
    bool _closed = false;
    bool _inputFocus = true;
    bool _minimised = false;
    bool _hidden = false;
    bool _inBackground = false;
    int _screenSleepDisabled = -1;
    FrameDeadline _deadline{FrameDeadline::Clock::now()};
};

} // namespace engine
