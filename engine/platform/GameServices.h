#pragma once

#include <string>

namespace engine {

// Leaderboards and the player's sign-in with the platform's game services.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsLocalPlayerAuthenticated() const = 0;
    // Asks the platform to sign the player in; the answer comes later, if at all.
    virtual void AuthenticateLocalPlayer() = 0;
    virtual std::string DescribeLocalPlayer() const = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace engine
