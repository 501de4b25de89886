#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/UI/DailyRewards/DailyRewardStreakDefinition.h"

namespace game {

// The reward calendar: each start on the calendar day after the previous start unlocks one more
// day, each unlocked day's candy and cones can be claimed once, and a missed day or a finished
// calendar starts a new one. The days' amounts are data.
class DailyRewardManager final : public engine::Component {
public:
    static constexpr bool IS_ENABLED = true;
    static constexpr const char* RewardsFile = "catalogue/daily_rewards.json";

    struct DailyReward {
        int Candy = 0;
        int IceCreamCone = 0;
    };

    // Once, at start-up, after this start's date was recorded.
    void Initialize();
    bool CheckHasDailyRewardToClaim() const;
    const std::vector<DailyReward>& GetRewards() const { return _rewards; }
    const DailyRewardStreakDefinition& CurrentStreak() const { return _currentStreak; }
    void TryClaimDay(int dayIndex);

private:
    void LoadRewards();
    std::optional<DailyRewardStreakDefinition> ReadStoredStreak() const;
    void AdvanceCalendar(long long daysSincePreviousStart);
    int RewardsLength() const { return static_cast<int>(_rewards.size()); }

    std::vector<DailyReward> _rewards;
    DailyRewardStreakDefinition _currentStreak;
};

} // namespace game
