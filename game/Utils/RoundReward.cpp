/*
 * Splits the value at its floor and compares the fraction with one half.
 */
#include "game/Utils/RoundReward.h"

#include <cmath>

namespace game {

int RoundReward(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const int whole = static_cast<int>(below);
    if (fraction < 0.5) {
        return whole;
    }
    if (fraction > 0.5) {
        return whole + 1;
    }
    // For -2.5 the floor is -3, and -3 % 2 is -1, so the result is -2.
    return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace game
