/*
 * Keeps released bubbles in a stack and hands out the latest first, calling the owner's actions at
 * each step. The total covers bubbles kept and handed out, so it falls when one is found destroyed
 * or is dropped.
 */
#include "game/Minigame/Sleep/BubblePool.h"

#include <algorithm>

#include "game/Minigame/Sleep/Bubble.h"

namespace game {

BubblePool::BubblePool(Actions actions, int defaultCapacity, int maxSize)
    : _actions(std::move(actions))
    , _maxSize(maxSize) {
    _kept.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
}

Bubble* BubblePool::Get() {
    Bubble* bubble = TakeKept();
    if (bubble == nullptr) {
        bubble = _actions.create();
        if (bubble == nullptr) {
            return nullptr;
        }
        // Counted after the null check, so a failed create leaves the total right.
        ++_countAll;
    }
    if (_actions.onGet) {
        _actions.onGet(*bubble);
    }
    return bubble;
}

// A kept bubble destroyed by something else is no longer the pool's.
Bubble* BubblePool::TakeKept() {
    while (!_kept.empty()) {
        Bubble* bubble = _kept.back();
        _kept.pop_back();
        if (bubble != nullptr) {
            return bubble;
        }
        --_countAll;
    }
    return nullptr;
}

void BubblePool::Release(Bubble& bubble) {
    if (std::find(_kept.begin(), _kept.end(), &bubble) != _kept.end()) {
        return;
    }
    if (_actions.onRelease) {
        _actions.onRelease(bubble);
    }
    // With room for 20, a release that finds 20 kept destroys the bubble instead.
    if (static_cast<int>(_kept.size()) < _maxSize) {
        _kept.push_back(&bubble);
        return;
    }
    --_countAll;
    if (_actions.onDestroy) {
        _actions.onDestroy(bubble);
    }
}

} // namespace game
