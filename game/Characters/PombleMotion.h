#pragma once

#include <string_view>

#include "game/Characters/PomblePose.h"

namespace game {

// The procedural motion of every animation of the pet: a pose for an animator state at a
// normalised time (loops keep counting past 1; once clips hold their end).
class PombleMotion {
public:
    static PomblePose Sample(std::string_view animation, float normalizedTime);
};

} // namespace game
