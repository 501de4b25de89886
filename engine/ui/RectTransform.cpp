/*
 * Works out a UI element's rectangle from its parent's and maps it to and from the screen. Sizes
 * are computed on demand by walking up the parents, with nothing cached. The position is stored
 * only as the Transform's local position, and the anchored position is derived from it by
 * subtracting AnchorReference. That reference moves with anchors, pivot and size, so changes to
 * those go through ChangeKeepingPositions.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

void CollectAnchoredPositions(const Transform& transform,
                              std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
    // Objects without a RectTransform are not recorded, but the walk still goes on below them.
    for (const Transform* child : transform.GetChildren()) {
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) {
            out.emplace_back(rect, rect->GetAnchoredPosition());
        }
        CollectAnchoredPositions(*child, out);
    }
}

} // namespace

// Anchored positions are read before the change and written back after it, which recomputes the
// local positions. For example, a child anchored to the right edge at x -10 in a centred parent
// 100 wide has local x 40; once the parent is 200 wide it gets 90.
template <class Change> void RectTransform::ChangeKeepingPositions(Change change) {
    std::vector<std::pair<RectTransform*, glm::vec2>> kept;
    kept.emplace_back(this, GetAnchoredPosition());
    CollectAnchoredPositions(GetTransform(), kept);
    change();
    for (const auto& [rect, position] : kept) {
        rect->SetAnchoredPosition(position);
    }
}

RectTransform* RectTransform::GetParentRect() const {
    const Transform* parent = GetTransform().GetParent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::GetSize() const {
    const RectTransform* parent = GetParentRect();
    if (parent == nullptr) {
        return _sizeDelta;
    }
    // The anchors' span plus the delta: a parent 400 wide with anchors 0 and 1 and a delta of -20
    // gives 380. When the anchors coincide, the span is zero and the parent's size drops out.
    return parent->GetSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetLocalRect() const {
    const glm::vec2 size = GetSize();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRect();
    if (parent == nullptr) {
        return glm::vec2(0.0f);
    }
    const Rect parentRect = parent->GetLocalRect();
    // The point in the parent's space that anchored positions are measured from. Between separate
    // anchors it lies at the pivot's fraction of the way.
    return parentRect.Min() + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
    return glm::vec2(GetTransform().GetLocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 anchoredPosition) {
    Transform& transform = GetTransform();
    const glm::vec2 position = AnchorReference() + anchoredPosition;
    // Only x and y belong to the layout; the depth is carried over.
    transform.SetLocalPosition({position, transform.GetLocalPosition().z});
}

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    ChangeKeepingPositions([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    ChangeKeepingPositions([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    // An unchanged delta skips the walk over the whole subtree.
    if (sizeDelta == _sizeDelta) {
        return;
    }
    ChangeKeepingPositions([&] { _sizeDelta = sizeDelta; });
}

void RectTransform::SetSize(glm::vec2 size) {
    // GetSize() minus the delta is the anchors' span, so this is the wanted size minus that span:
    // with size 380 and delta -20, asking for 300 gives -100.
    SetSizeDelta(_sizeDelta + size - GetSize());
}

RectTransform& RectTransform::Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                                    glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    ChangeKeepingPositions([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
        _pivot = pivot;
        _sizeDelta = sizeDelta;
    });
    // This has to come last: the change above restores the old anchored position, and the new one
    // must be measured from the new anchors.
    SetAnchoredPosition(anchoredPosition);
    return *this;
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    // The pivot is centred, so uneven margins shift it by half their difference: left 10 and right
    // 30 give a width delta of -40 and an x of -10.
    return Place({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
                 {-(left + right), -(bottom + top)});
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

glm::mat4 RectTransform::GetScreenMatrix() const {
    glm::mat4 matrix(1.0f);
    for (const Transform* current = &GetTransform(); current != nullptr; current = current->GetParent()) {
        // Stops before the canvas's own matrix is applied, so the result is in the canvas's space.
        // Without a canvas the walk runs up to the topmost parent.
        if (current->GetGameObject().GetComponent<Canvas>() != nullptr) {
            break;
        }
        // Each parent's matrix goes on the left, so the element's own transform applies first.
        matrix = current->GetLocalMatrix() * matrix;
    }
    return matrix;
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
    const Rect local = GetLocalRect();
    const glm::mat4 matrix = GetScreenMatrix();
    const auto project = [&](float x, float y) { return glm::vec2(matrix * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec2 low = local.Min();
    const glm::vec2 high = local.Max();
    return {project(low.x, low.y), project(high.x, low.y), project(high.x, high.y), project(low.x, high.y)};
}

Rect RectTransform::GetScreenRect() const {
    const std::array<glm::vec2, 4> corners = GetScreenCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    // Rotation can make any corner the outermost, so the bounds are taken over all four.
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 point) const {
    return glm::vec2(glm::inverse(GetScreenMatrix()) * glm::vec4(point, 0.0f, 1.0f));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
    // Tested in the element's own space, so a rotated element is hit by its real shape and not by
    // its wider screen bounds.
    return GetLocalRect().Contains(ScreenToLocalPoint(point));
}

} // namespace engine
