#pragma once

#include <array>
#include <cassert>

#include "game/Minigame/Bubbles/BubblesCell.h"

namespace game {

// The cells next to one cell, in the grid's neighbour order. A hexagonal cell has at most six,
// so they live in place and a search allocates nothing per step.
class BubblesNeighbours {
public:
    static constexpr int MaxCount = 6;

    void Add(const BubblesCell cell) {
        assert(_count < MaxCount);
        _cells[_count++] = cell;
    }
    const BubblesCell* begin() const { return _cells.data(); }
    const BubblesCell* end() const { return _cells.data() + _count; }

private:
    std::array<BubblesCell, MaxCount> _cells{};
    int _count = 0;
};

} // namespace game
