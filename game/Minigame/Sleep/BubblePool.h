#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace game {

class Bubble;

// Bubbles made once and reused: Get hands out a kept bubble (or makes one), Release keeps it
// for later, or drops it when the pool already keeps as many as it may.
class BubblePool {
public:
    struct Actions {
        std::function<Bubble*()> create; // nullptr when no bubble can be made
        std::function<void(Bubble&)> onGet;
        std::function<void(Bubble&)> onRelease;
        std::function<void(Bubble&)> onDestroy;
    };

    BubblePool(Actions actions, int defaultCapacity, int maxSize);

    // nullptr when the pool keeps none and cannot make one.
    Bubble* Get();
    // A bubble already kept is not kept twice.
    void Release(Bubble& bubble);
    int CountInactive() const { return static_cast<int>(_kept.size()); }
    int CountAll() const { return _countAll; }

private:
    Bubble* TakeKept();

    Actions _actions;
    int _maxSize;
    int _countAll = 0;
    std::vector<engine::Handle<Bubble>> _kept;
};

} // namespace game
