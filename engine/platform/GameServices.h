#pragma once

#include <functional>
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

    // What shows a leaderboard where the platform has no view of its own: the game's local one.
    // A platform with its own view keeps to it.
    using LeaderboardView = std::function<void(const std::string& leaderboardId)>;
    virtual void SetLocalLeaderboardView(LeaderboardView view) {}
};

} // namespace engine
