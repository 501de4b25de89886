/*
 * Turns a grid cell into a point, with columns spaced along x and rows going down in y from the
 * origin given at construction.
 */
#include "game/Minigame/Bubbles/BubblesGridLayout.h"

namespace game {

BubblesGridLayout::BubblesGridLayout(const float tileSizeX, const float tileSizeY, const glm::vec2 origin)
    : _tileSizeX(tileSizeX)
    , _tileSizeY(tileSizeY)
    , _origin(origin) {}

glm::vec2 BubblesGridLayout::LocalCellPosition(const BubblesCell cell) const {
    const bool evenColumn = cell.column % 2 == 0;
    // With a tile height of 1, {2, 3} lies at y -2 and {2, 4} at -2.5.
    const float drop = evenColumn ? _tileSizeY / 2.0f : 0.0f;
    return {static_cast<float>(cell.column) * ColumnSpacing * _tileSizeX,
            -static_cast<float>(cell.row) * _tileSizeY - drop};
}

glm::vec2 BubblesGridLayout::CellPosition(const BubblesCell cell) const {
    return _origin + LocalCellPosition(cell);
}

} // namespace game
