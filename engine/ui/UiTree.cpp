/*
 * Carries a matrix and a clip rectangle down each canvas's tree, handing both to the visitor at
 * each active object. Layout runs before the first visit, so the matrices already include the
 * positions it set. A mask narrows the clip for its descendants only, and the outer clip is
 * announced again once they are done.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Takes all four corners because the matrix may rotate: a 10 by 10 square turned 45 degrees needs
// a box about 14.1 wide.
Rect BoundsOf(const RectTransform& rect, const glm::mat4& toScreen) {
    const Rect local = rect.GetLocalRect();
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    for (const glm::vec2 corner :
         {local.Min(), local.Max(), glm::vec2(local.x, local.Max().y), glm::vec2(local.Max().x, local.y)}) {
        const glm::vec2 onScreen = glm::vec2(toScreen * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return Rect::FromMinMax(low, high);
}

} // namespace

void UiTree::Walk(const Visitor& visit, const ClipChanged& clipChanged) {
    LayoutGroup::RefreshAll();
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        WalkObject(canvas->GetGameObject(), glm::mat4(1.0f), std::nullopt, visit, clipChanged, true);
    }
}

void UiTree::WalkObject(GameObject& object, const glm::mat4& parentMatrix, std::optional<Rect> clip,
                        const Visitor& visit, const ClipChanged& clipChanged, bool isRoot) {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    // A canvas root starts from the identity, so its own local transform has no effect on the
    // screen.
    const glm::mat4 matrix = isRoot ? parentMatrix : parentMatrix * object.GetTransform().GetLocalMatrix();
    // Visited before its mask is applied, so a mask object is not clipped by itself.
    visit(object, matrix, clip);
    const Transform& transform = object.GetTransform();
    if (transform.GetChildCount() == 0) {
        return;
    }
    const std::optional<Rect> outerClip = clip;
    if (const auto* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled()) {
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            const Rect bounds = BoundsOf(*rect, matrix);
            // Nested masks can only shrink the visible area.
            clip = clip ? clip->Intersect(bounds) : bounds;
            if (clipChanged) {
                clipChanged(clip);
            }
        }
    }
    for (const Transform* child : transform.GetChildren()) {
        WalkObject(child->GetGameObject(), matrix, clip, visit, clipChanged, false);
    }
    if (clip != outerClip && clipChanged) {
        clipChanged(outerClip);
    }
}

} // namespace engine
