/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, gliding or a position set
 * from code. These all end in MoveContent, which limits the step to the content's edges, shifts
 * the anchored position and raises onValueChanged. Dragging also measures a speed, which Update
 * uses up after the release if inertia is on. Update does nothing while a drag lasts, so the two
 * never move the content together.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Decay by a factor never reaches zero by itself, so an axis slower than this is stopped.
constexpr float StopSpeed = 1.0f;
// Weight of the newest drag step in the release speed.
constexpr float VelocitySmoothing = 0.5f;

// The allowed move along one axis keeping [low, high] covering [viewLow, viewHigh], or, for a
// content smaller than the view, its top or left edge on the view's.
float ClampAxis(float delta, float low, float high, float viewLow, float viewHigh, bool alignHigh) {
    if (high - low <= viewHigh - viewLow) {
        return alignHigh ? viewHigh - high : viewLow - low;
    }
    // Content from -50 to 250 in a view from 0 to 100 may move between -150 and 50. The case above
    // guarantees that the lower limit does not exceed the upper, as std::clamp demands.
    return std::clamp(delta, viewHigh - high, viewLow - low);
}

} // namespace

RectTransform* ScrollRect::View() const {
    return viewport != nullptr ? viewport.Get() : GetGameObject().GetComponent<RectTransform>();
}

// Needs both a content and a view; callers check for them first.
void ScrollRect::ContentBounds(glm::vec2& low, glm::vec2& high) const {
    const RectTransform* view = View();
    const glm::mat4 toView = glm::inverse(view->GetScreenMatrix()) * content->GetScreenMatrix();
    const Rect local = content->GetLocalRect();
    low = glm::vec2(toView * glm::vec4(local.Min(), 0.0f, 1.0f));
    high = glm::vec2(toView * glm::vec4(local.Max(), 0.0f, 1.0f));
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    if (content == nullptr || View() == nullptr) {
        return;
    }
    glm::vec2 low;
    glm::vec2 high;
    ContentBounds(low, high);
    const Rect view = View()->GetLocalRect();
    glm::vec2 allowed{0.0f};
    allowed.x = horizontal ? ClampAxis(delta.x, low.x, high.x, view.x, view.Max().x, false) : 0.0f;
    allowed.y = vertical ? ClampAxis(delta.y, low.y, high.y, view.y, view.Max().y, true) : 0.0f;
    // A step cut short means an edge was reached, so the speed on that axis is dropped and the
    // glide ends there.
    if (allowed.x != delta.x) {
        _velocity.x = 0.0f;
    }
    if (allowed.y != delta.y) {
        _velocity.y = 0.0f;
    }
    if (allowed == glm::vec2(0.0f)) {
        return;
    }
    content->SetAnchoredPosition(content->GetAnchoredPosition() + allowed);
    onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::Update() {
    if (_dragging || !inertia || _velocity == glm::vec2(0.0f)) {
        return;
    }
    const float seconds = App().GetTime().UnscaledDeltaTime();
    // Raising to the elapsed time makes the decay independent of the frame rate: at 0.135, two
    // half-second steps of about 0.367 leave the same speed as one full second.
    _velocity *= std::pow(decelerationRate, seconds);
    if (std::abs(_velocity.x) < StopSpeed) {
        _velocity.x = 0.0f;
    }
    if (std::abs(_velocity.y) < StopSpeed) {
        _velocity.y = 0.0f;
    }
    MoveContent(_velocity * seconds);
}

bool ScrollRect::TakesDrag(glm::vec2 delta) const {
    const bool sideways = std::abs(delta.x) > std::abs(delta.y);
    return sideways ? horizontal : vertical;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const glm::vec2 delta{horizontal ? event.delta.x : 0.0f, vertical ? event.delta.y : 0.0f};
    const float seconds = App().GetTime().UnscaledDeltaTime();
    if (seconds > 0.0f) {
        // Averaging evens out jerky steps: from rest, two steps at 100 units per second give 50,
        // then 75.
        _velocity = _velocity * (1.0f - VelocitySmoothing) + (delta / seconds) * VelocitySmoothing;
    }
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!inertia) {
        _velocity = glm::vec2(0.0f);
    }
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    _velocity = glm::vec2(0.0f);
    // Turning the wheel away from the user shows what lies above.
    const glm::vec2 delta = vertical ? glm::vec2(0.0f, -event.scroll * scrollSensitivity)
                                     : glm::vec2(event.scroll * scrollSensitivity, 0.0f);
    MoveContent(delta);
}

glm::vec2 ScrollRect::GetNormalizedPosition() const {
    if (content == nullptr || View() == nullptr) {
        return glm::vec2(0.0f);
    }
    glm::vec2 low;
    glm::vec2 high;
    ContentBounds(low, high);
    const Rect view = View()->GetLocalRect();
    const glm::vec2 range = (high - low) - view.Size();
    glm::vec2 position{0.0f};
    position.x = range.x > 0.0f ? (view.x - low.x) / range.x : 0.0f;
    // Content 300 high with its low edge 50 below a view 100 high gives 50 / 200 = 0.25. Content
    // that fits counts as being at the top, where ClampAxis puts it.
    position.y = range.y > 0.0f ? (view.y - low.y) / range.y : 1.0f;
    return glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (content == nullptr || View() == nullptr) {
        return;
    }
    const glm::vec2 current = GetNormalizedPosition();
    glm::vec2 low;
    glm::vec2 high;
    ContentBounds(low, high);
    const glm::vec2 range = glm::max((high - low) - View()->GetLocalRect().Size(), glm::vec2(0.0f));
    // The content moves against the position: going from 0.25 to 0.75 over a range of 200 shifts
    // it by -100.
    MoveContent(-(position - current) * range);
}

} // namespace engine
