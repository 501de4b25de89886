#pragma once

#include <optional>
#include <string>

namespace engine {

// A move from one state to another that the animator takes by itself: when its trigger is set,
// when the source state's normalised time reaches `exitTime`, or when both hold if both are given.
struct AnimatorTransition {
    static constexpr int AnyState = -1;

    int from = AnyState; // a state index, or AnyState
    int to = 0;
    std::string trigger;              // empty: no trigger needed
    std::optional<float> exitTime;    // normalised time of the source state
    float fade = 0.0f;                // cross-fade, as a fraction of the source state's length
    bool canTransitionToSelf = false; // only for AnyState: whether it may restart its own target
};

} // namespace engine
