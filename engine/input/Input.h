#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Pointer and touch state of the current frame, in screen units (1080x1920, origin bottom-left,
// y up). Fed by the window backend or by a script; the mouse also acts as touch 0.
class Input {
public:
    static constexpr int MouseFingerId = 0;

    bool IsPointerHeld() const { return _pointerHeld; }
    bool WasPointerPressed() const { return _pointerPressed; }
    bool WasPointerReleased() const { return _pointerReleased; }
    glm::vec2 GetPointerPosition() const { return _pointerPosition; }
    float GetScrollDelta() const { return _scrollDelta; }
    int GetTouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& GetTouches() const { return _touches; }

    // The device's back button (Esc on a desktop) went down this frame.
    bool WasBackPressed() const { return _backPressed; }
    // The developer's key to read the open screens' files again (F5) went down this frame.
    bool WasReloadScreensPressed() const { return _reloadScreensPressed; }

    // How far the player turned the view this frame, in degrees (x to the right, y up). On a
    // desktop the arrow keys and a right-button drag feed it, standing in for turning the device.
    glm::vec2 GetLookDelta() const { return _lookDelta; }

    // The UI took the current press; world hit tests ignore the pointer until it is released.
    bool IsPointerTakenByUi() const { return _pointerTakenByUi; }
    void SetPointerTakenByUi(bool taken) { _pointerTakenByUi = taken; }

    // Called once at the start of every frame, before this frame's events are fed.
    void BeginFrame();
    void FeedPointerDown(glm::vec2 position);
    void FeedPointerMove(glm::vec2 position);
    void FeedPointerUp(glm::vec2 position);
    void FeedScroll(float delta);
    void FeedBackButton() { _backPressed = true; }
    void FeedReloadScreens() { _reloadScreensPressed = true; }
    void FeedLook(glm::vec2 degrees) { _lookDelta += degrees; }
    void FeedTouchDown(int fingerId, glm::vec2 position);
    void FeedTouchMove(int fingerId, glm::vec2 position);
    void FeedTouchUp(int fingerId, glm::vec2 position);
    void FeedTouchCancel(int fingerId);

private:
    Touch* FindTouch(int fingerId);

    bool _pointerHeld = false;
    bool _pointerPressed = false;
    bool _pointerReleased = false;
    bool _pointerTakenByUi = false;
    glm::vec2 _pointerPosition{0.0f};
    float _scrollDelta = 0.0f;
    glm::vec2 _lookDelta{0.0f};
    bool _backPressed = false;
    bool _reloadScreensPressed = false;
    std::vector<Touch> _touches;
};

} // namespace engine
