#pragma once

#include <string>

namespace game {

// The reward a watched advertisement reports: its type and amount as the service gives them.
// Subscribers pay their own reward and ignore both.
struct RewardEventArgs {
    std::string Name;
    double Amount = 0.0;
};

} // namespace game
