#pragma once

#include <string>
#include <vector>

#include "engine/platform/GameServices.h"

namespace testing_support {

// Game services whose availability and sign-in the test sets, recording what the game asks.
class FakeGameServices final : public engine::GameServices {
public:
    bool available = true;
    bool authenticated = true;
    int signInsAsked = 0;
    std::vector<std::string> shown;

    bool IsAvailable() const override { return available; }
    bool IsLocalPlayerAuthenticated() const override { return authenticated; }
    void AuthenticateLocalPlayer() override { ++signInsAsked; }
    std::string DescribeLocalPlayer() const override { return "test player"; }
    void ShowLeaderboard(const std::string& leaderboardId) override { shown.push_back(leaderboardId); }
};

} // namespace testing_support
