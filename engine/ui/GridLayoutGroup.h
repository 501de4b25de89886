#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, row by row from the top-left. With `columns` 0 as many columns
// fit as the width allows.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    int columns = 0;

    int ColumnCount() const;

protected:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace engine
