#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine {

class Log;

// The desktop's game services: a local player who is always signed in. A leaderboard request is
// remembered, logged and handed to the game's local view, there being no store's overlay.
class LocalGameServices final : public GameServices {
public:
    explicit LocalGameServices(Log& log)
        : _log(log) {}

    bool IsAvailable() const override { return true; }
    bool IsLocalPlayerAuthenticated() const override { return true; }
    void AuthenticateLocalPlayer() override {}
    std::string DescribeLocalPlayer() const override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void SetLocalLeaderboardView(LeaderboardView view) override { _view = std::move(view); }
    const std::vector<std::string>& GetShownLeaderboards() const { return _shown; }

private:
    Log& _log;
    std::vector<std::string> _shown;
    LeaderboardView _view;
};

} // namespace engine
