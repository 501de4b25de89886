/*
 * Works out the pet counts, spawn delays and shown time from the arguments alone, keeping no
 * state.
 */
#include "game/Minigame/SquishAPomble/SquishAPombleRules.h"

#include <algorithm>
#include <cmath>

namespace game {

int SquishAPombleRules::PetsToSquish(int level) {
    return 2 * level + 2;
}

int SquishAPombleRules::AfterSquish(int remaining, bool baddy) {
    return baddy ? remaining + baddyPenalty : remaining - 1;
}

float SquishAPombleRules::NextMoleDelay(int level, float draw) {
    // A draw of 1.0 at level 8 gives 1.0 - 7 * 0.1325 = 0.0725, which is raised to 0.1.
    return std::max(shortestTimeNextMole, draw - static_cast<float>(level - 1) * nextMoleAccelMult);
}

int SquishAPombleRules::ShownSeconds(float timeLeft) {
    return static_cast<int>(std::nearbyint(timeLeft));
}

} // namespace game
