#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI element, relative to its parent's: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), a size delta (its size minus the anchors' span) and
// the pivot's offset from the anchors. The object's local position is where the pivot lies in
// the parent's rectangle, so movers that set positions move UI elements too.
class RectTransform final : public Component {
public:
    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    glm::vec2 GetPivot() const { return _pivot; }
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    glm::vec2 GetAnchoredPosition() const;

    // Each setter keeps the anchored positions of the element and of its children.
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 anchoredPosition);
    // The size delta that gives this size.
    void SetSize(glm::vec2 size);
    // Everything at once, as a scene builder places an element.
    RectTransform& Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                         glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    // Fills the parent, inset by the given margins.
    RectTransform& Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    glm::vec2 GetSize() const;
    // The rectangle in the element's own space, whose origin is the pivot.
    Rect GetLocalRect() const;
    RectTransform* GetParentRect() const;
    // The canvas this element is drawn on, if any.
    Canvas* GetCanvas() const;
    // From the element's space to the screen (its canvas's space).
    glm::mat4 GetScreenMatrix() const;
    // Lower-left, lower-right, upper-right, upper-left on the screen.
    std::array<glm::vec2, 4> GetScreenCorners() const;
    Rect GetScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 point) const;
    // A screen point in the element's space.
    glm::vec2 ScreenToLocalPoint(glm::vec2 point) const;

private:
    glm::vec2 AnchorReference() const;
    template <class Change> void ChangeKeepingPositions(Change change);

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
};

} // namespace engine
