/*
 * Sizes and places children in equal cells: the column count fixes the rows, these give the used
 * area, and the aligned start of that area is the origin for each cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount() const {
    if (columns > 0) {
        return columns;
    }
    const float width = InnerSize().x;
    // One spacing is added to the width because n columns have only n - 1 gaps: 450 wide with
    // cells of 100 and gaps of 10 gives 460 / 110, so 4. The minimum of 1 matters, as Arrange
    // divides by the result.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    const int columnCount = ColumnCount();
    const int usedColumns = std::min(columnCount, std::max(count, 1));
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + columnCount - 1) / columnCount;
    const glm::vec2 used{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                         rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    if (fitContent) {
        if (auto* own = GetGameObject().GetComponent<RectTransform>()) {
            own->SetSize({own->GetSize().x, used.y + padding.top + padding.bottom});
        }
    }
    const glm::vec2 start = AlignedStart(used);
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(cellSize);
        const int column = i % columnCount;
        const int row = i / columnCount;
        PlaceChild(child,
                   start + glm::vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)));
    }
}

} // namespace engine
