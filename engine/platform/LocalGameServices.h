#pragma once

#include <string>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine {

class Log;

// The desktop's game services: a local player who is always signed in. Leaderboard requests
// are remembered (and logged) rather than shown by a store's overlay.
class LocalGameServices final : public GameServices {
public:
    explicit LocalGameServices(Log& log)
        : _log(log) {}

    bool IsAvailable() const override { return true; }
    bool IsLocalPlayerAuthenticated() const override { return true; }
    void AuthenticateLocalPlayer() override {}
    std::string DescribeLocalPlayer() const override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    const std::vector<std::string>& GetShownLeaderboards() const { return _shown; }

private:
    Log& _log;
    std::vector<std::string> _shown;
};

} // namespace engine
