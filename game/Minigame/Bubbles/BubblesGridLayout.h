#pragma once

#include <glm/vec2.hpp>

#include "game/Minigame/Bubbles/BubblesCell.h"

namespace game {

// Where the cells of the bubble grid sit. Columns are 0.875 of a bubble's width apart so that
// neighbouring columns interlock; even columns hang half a cell lower than odd ones.
class BubblesGridLayout {
public:
    static constexpr float ColumnSpacing = 0.875f;

    // tileSizeX and tileSizeY: a bubble picture's width and height; origin: where the grid
    // holder sits in the frame that CellPosition answers in.
    BubblesGridLayout(float tileSizeX, float tileSizeY, glm::vec2 origin);

    // Relative to the grid holder.
    glm::vec2 LocalCellPosition(BubblesCell cell) const;
    // In the holder's parent frame: the frame of the shot's flight and of AddBubble's positions.
    glm::vec2 CellPosition(BubblesCell cell) const;

private:
    float _tileSizeX;
    float _tileSizeY;
    glm::vec2 _origin;
};

} // namespace game
