/*
 * Sums the children's widths and takes their greatest height, then places them from the aligned
 * start, moving x along by each width and gap.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    glm::vec2 used{0.0f};
    for (const RectTransform* child : children) {
        used.x += child->GetSize().x;
        used.y = std::max(used.y, child->GetSize().y);
    }
    // The count is raised to 1 before subtracting, since an unsigned 0 - 1 would wrap to a huge
    // number.
    used.x += spacing.x * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    if (fitContent) {
        if (auto* own = GetGameObject().GetComponent<RectTransform>()) {
            own->SetSize({used.x + padding.left + padding.right, own->GetSize().y});
        }
    }
    const glm::vec2 start = AlignedStart(used);
    float x = start.x;
    for (RectTransform* child : children) {
        const glm::vec2 size = child->GetSize();
        // A fraction of 0.5 puts a child 40 high in a row of 100 at offset 30.
        const float y = start.y + (used.y - size.y) * (1.0f - VerticalFraction(childAlignment));
        PlaceChild(*child, {x, y});
        x += size.x + spacing.x;
    }
}

} // namespace engine
