/*
 * Converts the calendar between its stored text and a pair of values: the count of unlocked days
 * and a claimed flag per day. Unlocked days are the first CurrentStreak ones, so a day's lock
 * state is not kept separately but follows from its index. For three days, "10x" reads as a streak
 * of 2 with only the first flag set, and ToString gives "10x" again.
 */
#include "game/UI/DailyRewards/DailyRewardStreakDefinition.h"

#include <algorithm>

namespace game {

DailyRewardStreakDefinition::DailyRewardStreakDefinition(std::string_view stored, int rewardsLength)
    : ClaimedDayList(static_cast<std::size_t>(std::max(rewardsLength, 0)), false) {
    int unlocked = 0;
    // Text beyond the calendar's length is ignored, so a calendar that became shorter can still
    // read an older, longer text.
    const int covered = std::min(DayCount(), static_cast<int>(stored.size()));
    for (int i = 0; i < covered; ++i) {
        if (stored[i] == LOCKED) {
            continue;
        }
        ++unlocked;
        ClaimedDayList[i] = stored[i] == CLAIMED;
    }
    CurrentStreak = std::max(unlocked, 1);
}

DailyRewardStreakDefinition DailyRewardStreakDefinition::GetNewStreak(int rewardsLength) {
    return DailyRewardStreakDefinition(
        std::string(static_cast<std::size_t>(std::max(rewardsLength, 0)), LOCKED), rewardsLength);
}

bool DailyRewardStreakDefinition::IsReadable(std::string_view stored) {
    return !stored.empty() && std::all_of(stored.begin(), stored.end(), [](char day) {
        return day == CLAIMED || day == UNCLAIMED || day == LOCKED;
    });
}

bool DailyRewardStreakDefinition::HasSomethingToClaim() const {
    // The cap is needed because TryIncreaseStreak can raise CurrentStreak above the number of
    // days.
    const int unlocked = std::min(CurrentStreak, DayCount());
    for (int i = 0; i < unlocked; ++i) {
        if (!ClaimedDayList[i]) {
            return true;
        }
    }
    return false;
}

// Looks only at range and claimed flag, so a locked day also returns true; callers must compare
// the index with the streak themselves.
bool DailyRewardStreakDefinition::IsDayClaimable(int dayIndex) const {
    return dayIndex >= 0 && dayIndex < DayCount() && !ClaimedDayList[dayIndex];
}

void DailyRewardStreakDefinition::SetClaimed(int dayIndex) {
    if (dayIndex >= 0 && dayIndex < DayCount()) {
        ClaimedDayList[dayIndex] = true;
    }
}

bool DailyRewardStreakDefinition::TryIncreaseStreak() {
    const bool wasBelowEnd = CurrentStreak < DayCount();
    // Raised even when the result is false; DailyRewardManager then replaces the whole streak.
    ++CurrentStreak;
    return wasBelowEnd;
}

std::string DailyRewardStreakDefinition::ToString() const {
    std::string stored;
    stored.reserve(ClaimedDayList.size());
    for (int i = 0; i < DayCount(); ++i) {
        if (i >= CurrentStreak) {
            stored += LOCKED;
        } else {
            stored += ClaimedDayList[i] ? CLAIMED : UNCLAIMED;
        }
    }
    return stored;
}

} // namespace game
