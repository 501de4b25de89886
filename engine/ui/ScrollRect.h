#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A view over a content larger than itself: dragged with the pointer, it keeps gliding after
// the release and slows down; the wheel scrolls it too. The content never leaves the view.
class ScrollRect final : public Component, public DragHandler, public ScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // its own rectangle when not set
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The part of the speed left after one second.
    float decelerationRate = 0.135f;
    // Screen units per wheel step.
    float scrollSensitivity = 80.0f;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 GetVelocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    // 0 at the left or bottom end, 1 at the right or top end.
    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void Update() override;
    bool TakesDrag(glm::vec2 delta) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    RectTransform* View() const;
    // How far the content may move: offsets of its anchored position from where it sits now.
    void MoveContent(glm::vec2 delta);
    // The content's lower-left and upper-right corners in the view's space.
    void ContentBounds(glm::vec2& low, glm::vec2& high) const;

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
};

} // namespace engine
