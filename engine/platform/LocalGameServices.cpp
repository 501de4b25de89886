/*
 * Records each leaderboard request, repeated ids included, before logging it and calling the view,
 * if one is set.
 */
#include "engine/platform/LocalGameServices.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

std::string LocalGameServices::DescribeLocalPlayer() const {
    const char* user = std::getenv("USER");
    // USER may be unset, and appending a null pointer to a string is undefined.
    return std::string("local player ") + (user != nullptr ? user : "player");
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    _shown.push_back(leaderboardId);
    _log.Write("[GameServices] leaderboard " + leaderboardId);
    if (_view) {
        _view(leaderboardId);
    }
}

} // namespace engine
