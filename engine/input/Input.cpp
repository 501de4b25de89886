/*
 * Turns the events fed during a frame into state that readers poll. BeginFrame first clears what
 * belonged to the last frame, then the Feed calls add this frame's changes. Mouse events set the
 * pointer fields and also go through the touch functions, so mouse and fingers share one list.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    // Tested before the flag is reset below: the press still counts as the UI's during the frame
    // of its release, and is given up one frame later.
    if (_pointerReleased) {
        _pointerTakenByUi = false;
    }
    _pointerPressed = false;
    _pointerReleased = false;
    _scrollDelta = 0.0f;
    _lookDelta = glm::vec2(0.0f);
    _backPressed = false;
    _reloadScreensPressed = false;
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

// The result points into the vector, so adding or erasing a touch invalidates it.
Touch* Input::FindTouch(int fingerId) {
    const auto found = std::find_if(_touches.begin(), _touches.end(),
                                    [&](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != _touches.end() ? &*found : nullptr;
}

void Input::FeedPointerDown(glm::vec2 position) {
    _pointerHeld = true;
    _pointerPressed = true;
    _pointerPosition = position;
    FeedTouchDown(MouseFingerId, position);
}

void Input::FeedPointerMove(glm::vec2 position) {
    _pointerPosition = position;
    if (_pointerHeld) {
        FeedTouchMove(MouseFingerId, position);
    }
}

void Input::FeedPointerUp(glm::vec2 position) {
    if (!_pointerHeld) {
        return;
    }
    _pointerHeld = false;
    _pointerReleased = true;
    _pointerPosition = position;
    FeedTouchUp(MouseFingerId, position);
}

void Input::FeedScroll(float delta) {
    _scrollDelta += delta;
}

void Input::FeedTouchDown(int fingerId, glm::vec2 position) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->phase = TouchPhase::Began;
        touch->position = position;
        touch->deltaPosition = glm::vec2(0.0f);
        return;
    }
    _touches.push_back(Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
}

void Input::FeedTouchMove(int fingerId, glm::vec2 position) {
    if (Touch* touch = FindTouch(fingerId)) {
        // Several moves in one frame add up: x going from 100 to 110 and then 130 gives 10 + 20 =
        // 30.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A touch that begins and moves in the same frame stays Began, so readers still see its
        // start.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    }
}

void Input::FeedTouchUp(int fingerId, glm::vec2 position) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Ended;
    }
}

void Input::FeedTouchCancel(int fingerId) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->phase = TouchPhase::Canceled;
    }
}

} // namespace engine
