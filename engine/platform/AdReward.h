#pragma once

#include <string>

namespace engine {

// What a rewarded advertisement says the player earned: the reward's type and amount as the ad
// unit is set up with the service. The game pays its own reward and only passes these on.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

} // namespace engine
