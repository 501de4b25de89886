#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The primary pointer as the UI sees it, in screen units.
struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f}; // since the last event of this press
    float scroll = 0.0f;   // wheel steps, positive away from the user
};

// A component that reacts to presses over its element (buttons, toggles).
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    // Released over the same element it was pressed on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) {}
};

// A component that the pointer drags (scroll views, pagers). A drag starts once the pointer has
// moved far enough; the press below then no longer clicks. A handler that moves along one axis
// only leaves a drag that starts along the other to the next handler above it (a vertical list
// inside a sideways pager).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Whether a drag that starts by moving `delta` is this handler's.
    virtual bool TakesDrag(glm::vec2 delta) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
};

// A component that the scroll wheel moves.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace engine
