#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Which days of the reward calendar are unlocked and which of them are claimed, and the stored
// text of that: one character per day, '1' claimed, '0' unlocked and unclaimed, 'x' locked.
class DailyRewardStreakDefinition {
public:
    static constexpr char CLAIMED = '1';
    static constexpr char UNCLAIMED = '0';
    static constexpr char LOCKED = 'x';

    DailyRewardStreakDefinition() = default;
    // Reads the stored text for a calendar of `rewardsLength` days; characters past the end of
    // the text count as locked, and at least the first day is unlocked.
    DailyRewardStreakDefinition(std::string_view stored, int rewardsLength);
    // A new calendar: day 1 unlocked, nothing claimed.
    static DailyRewardStreakDefinition GetNewStreak(int rewardsLength);
    // Whether the text can be read as a calendar: only the three day characters.
    static bool IsReadable(std::string_view stored);

    int CurrentStreak = 1;
    std::vector<bool> ClaimedDayList;

    int CurrentDayIndex() const { return CurrentStreak - 1; }
    bool HasSomethingToClaim() const;
    bool IsDayClaimable(int dayIndex) const;
    void SetClaimed(int dayIndex);
    // Unlocks one more day; false when every day was unlocked already.
    bool TryIncreaseStreak();
    std::string ToString() const;

private:
    int DayCount() const { return static_cast<int>(ClaimedDayList.size()); }
};

} // namespace game
