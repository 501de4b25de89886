/*
 * Stacks children in a column in two passes: the first measures the widest child and the total
 * height, the second places each child from the aligned start.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    glm::vec2 used{0.0f};
    for (const RectTransform* child : children) {
        used.x = std::max(used.x, child->GetSize().x);
        used.y += child->GetSize().y;
    }
    // Gaps lie between children, so three children 10 apart add 20. The minimum of 1 keeps the
    // unsigned subtraction from wrapping when there are none.
    used.y += spacing.y * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    // Resizing comes before AlignedStart, so the start is worked out after the group has its new
    // height.
    if (fitContent) {
        if (auto* own = GetGameObject().GetComponent<RectTransform>()) {
            own->SetSize({own->GetSize().x, used.y + padding.top + padding.bottom});
        }
    }
    const glm::vec2 start = AlignedStart(used);
    float y = start.y;
    for (RectTransform* child : children) {
        const glm::vec2 size = child->GetSize();
        const float x = start.x + (used.x - size.x) * HorizontalFraction(childAlignment);
        PlaceChild(*child, {x, y});
        y += size.y + spacing.y;
    }
}

} // namespace engine
