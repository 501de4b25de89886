/*
 * Opens an SDL window with its renderer and turns SDL's event queue into calls on the
 * application's input and focus. PumpEvents drains the queue, and positions are converted to the
 * logical screen, with y pointing up, before they are fed. Window and background events set four
 * flags that UpdateFocus folds into one focus state. PaceFrame and WaitForEvent work on the same
 * FrameDeadline, which is how a pause stays out of the frame time.
 */
#include "engine/app/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <thread>
#include <map>

#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// With a logical size set, SDL hands mouse events over in the logical screen's pixels (y down)
// and finger events normalised to it.
glm::vec2 FromLogicalPixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::Height - y)};
}

glm::vec2 FromNormalised(float x, float y) {
    // A finger at (0.5, 0.25) lands at half the width and three quarters of the height, because y
    // is flipped here too.
    return {x * Screen::Width, (1.0f - y) * Screen::Height};
}

// A drag across the whole screen's width turns the view by about a right angle.
constexpr float LookDegreesPerScreenUnit = 0.08f;
constexpr float ArrowLookDegrees = 3.0f;
// Held arrow keys repeat, so they turn the view on and on.
const std::map<SDL_Scancode, glm::vec2> ArrowLook{
    {SDL_SCANCODE_LEFT, {-ArrowLookDegrees, 0.0f}},
    {SDL_SCANCODE_RIGHT, {ArrowLookDegrees, 0.0f}},
    {SDL_SCANCODE_UP, {0.0f, ArrowLookDegrees}},
    {SDL_SCANCODE_DOWN, {0.0f, -ArrowLookDegrees}},
};

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    // Keeps SDL from making mouse events out of touches and touches out of mouse events, so one
    // press is not fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        // The message is copied before the clean-up, since a later SDL call could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, Screen::Width / 8, Screen::Height / 8);
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        // Drawing in software is the fallback when no accelerated renderer can be made; vsync is
        // not asked for here.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it. From here on the object owns
    // both handles.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window)
    , _sdlRenderer(renderer)
    , _renderer(SdlRenderer::ForWindow(renderer)) {}

SdlWindow::~SdlWindow() {
    // Taken down in the reverse order of creation: the wrapper was built on the SDL renderer, and
    // that renderer belongs to the window.
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer& SdlWindow::GetRenderer() {
    return *_renderer;
}

bool SdlWindow::PumpEvents(Application& app) {
    Input& input = app.GetInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            // Only sets the flag: the rest of the queue is still handled before the function
            // returns false, and later calls return false as well.
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event, app);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _renderer->RedrawAll();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _inBackground = true;
            UpdateFocus(app);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _inBackground = false;
            UpdateFocus(app);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The id check leaves out mouse events that SDL derived from a touch, as the finger
            // events already bring those.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.FeedPointerDown(FromLogicalPixels(event.button.x, event.button.y));
            }
            HandleLookButton(event);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.FeedPointerUp(FromLogicalPixels(event.button.x, event.button.y));
            }
            HandleLookButton(event);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.FeedPointerMove(FromLogicalPixels(event.motion.x, event.motion.y));
            }
            HandleLookDrag(event, app);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so its 1 is fed as -1.
            input.FeedScroll(event.wheel.preciseY *
                             (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, app);
            break;
        case SDL_KEYDOWN:
            HandleKey(event, app);
            break;
        default:
            break;
        }
    }
    return !_closed;
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event, Application& app) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _inputFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _inputFocus = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        _minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _minimised = false;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        _hidden = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        _hidden = false;
        // What the window showed may be gone: the next frame is shown whole.
        _renderer->RedrawAll();
        break;
    default:
        // Other window events, such as a move, change none of the flags, so the application is not
        // told anything.
        return;
    }
    UpdateFocus(app);
}

void SdlWindow::UpdateFocus(Application& app) {
    // One flag is enough to take the focus away: a minimised window that gains input focus still
    // counts as out of focus.
    app.SetFocus(_inputFocus && !_minimised && !_hidden && !_inBackground);
}

void SdlWindow::HandleFinger(const SDL_Event& event, Application& app) {
    Input& input = app.GetInput();
    const std::int64_t finger = event.tfinger.fingerId;
    const glm::vec2 position = FromNormalised(event.tfinger.x, event.tfinger.y);
    if (event.type == SDL_FINGERDOWN) {
        // A negative value means no primary finger is down. When the first of two fingers lifts
        // and a third comes down, the third becomes the primary pointer while the second keeps its
        // own touch id.
        if (_primaryFinger < 0) {
            _primaryFinger = finger;
            input.FeedPointerDown(position);
            return;
        }
        // Finds the lowest free id from 1 up, as 0 is the primary pointer: with 1 and 3 taken, the
        // new finger gets 2.
        int id = 1;
        while (std::any_of(_fingers.begin(), _fingers.end(),
                           [id](const auto& entry) { return entry.second == id; })) {
            ++id;
        }
        _fingers[finger] = id;
        input.FeedTouchDown(id, position);
        return;
    }
    if (finger == _primaryFinger) {
        if (event.type == SDL_FINGERMOTION) {
            input.FeedPointerMove(position);
        } else {
            input.FeedPointerUp(position);
            _primaryFinger = -1;
        }
        return;
    }
    const auto found = _fingers.find(finger);
    // A finger with no recorded press has no touch id to feed, so its moves and its release are
    // dropped.
    if (found == _fingers.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        input.FeedTouchMove(found->second, position);
    } else {
        input.FeedTouchUp(found->second, position);
        // Frees the id for the next finger. It has to come after the feed, because erasing makes
        // the iterator invalid.
        _fingers.erase(found);
    }
}

void SdlWindow::HandleLookButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_RIGHT) {
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        _lookDragAt = FromLogicalPixels(event.button.x, event.button.y);
    } else {
        // An empty position is what tells HandleLookDrag that no drag is going on.
        _lookDragAt.reset();
    }
}

void SdlWindow::HandleLookDrag(const SDL_Event& event, Application& app) {
    if (!_lookDragAt) {
        return;
    }
    const glm::vec2 at = FromLogicalPixels(event.motion.x, event.motion.y);
    // Feeds just the step since the last motion: 50 units to the right turn the view by 50 * 0.08
    // = 4 degrees. The position then moves on, or the next event would count this step again.
    app.GetInput().FeedLook((at - *_lookDragAt) * LookDegreesPerScreenUnit);
    _lookDragAt = at;
}

void SdlWindow::HandleKey(const SDL_Event& event, Application& app) {
    // Arrows are looked up before the repeat check below, so a held arrow keeps turning the view
    // while the other keys act once per press.
    const auto arrow = ArrowLook.find(event.key.keysym.scancode);
    if (arrow != ArrowLook.end()) {
        app.GetInput().FeedLook(arrow->second);
        return;
    }
    if (event.key.repeat != 0) {
        return;
    }
    switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        app.GetInput().FeedBackButton();
        break;
    case SDL_SCANCODE_F5:
        app.GetInput().FeedReloadScreens();
        break;
    case SDL_SCANCODE_F11:
        ToggleFullscreen();
        break;
    default:
        break;
    }
}

void SdlWindow::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so a non-zero result covers both kinds.
    // Asking SDL each time avoids a copy of the state that could go stale.
    const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetScreenSleepDisabled(bool disabled) {
    // The field starts at -1, which equals neither 0 nor 1, so the first call reaches SDL whatever
    // it asks for; later ones do so only on a change.
    if (_screenSleepDisabled == static_cast<int>(disabled)) {
        return;
    }
    _screenSleepDisabled = disabled ? 1 : 0;
    if (disabled) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlWindow::WaitForEvent() {
    // With a null argument SDL leaves the event in the queue, where the next PumpEvents finds it.
    SDL_WaitEvent(nullptr);
    // Without this, a wait of 10 seconds would come back as a 10 second frame.
    _deadline.Restart(FrameDeadline::Clock::now());
}

float SdlWindow::PaceFrame(int framesPerSecond) {
    // The clock is read again after the sleep, so the returned seconds include it. A deadline
    // already past does not block.
    std::this_thread::sleep_until(_deadline.Next(framesPerSecond, FrameDeadline::Clock::now()));
    return _deadline.StartFrame(FrameDeadline::Clock::now());
}

} // namespace engine
