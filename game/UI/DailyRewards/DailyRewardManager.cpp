/*
 * Loads the calendar's rewards, works out at start-up how far the player's streak has come, and
 * pays out claimed days. Initialize reads the rewards first because their count sets the length of
 * each streak built afterwards. The streak lives in _currentStreak and is written to the store as
 * text after start-up and after each claim, so the next start can pick it up from there.
 */
#include "game/UI/DailyRewards/DailyRewardManager.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Utils/CatalogueSource.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

// Adds only to a balance the store already holds; a missing key is not created.
void AddIfPresent(engine::Store& store, const char* key, int amount) {
    if (store.HasKey(key)) {
        store.SetInt(key, store.GetInt(key) + amount);
    }
}

} // namespace

void DailyRewardManager::Initialize() {
    LoadRewards();
    const PlayerDataManager& player = AppManager::instance->GetPlayerDataManager();
    // On the first login any stored streak text is ignored and day 1 is unlocked.
    if (player.IsCurrentSessionFirstLogin()) {
        _currentStreak = DailyRewardStreakDefinition::GetNewStreak(RewardsLength());
    } else if (std::optional<DailyRewardStreakDefinition> stored = ReadStoredStreak()) {
        _currentStreak = *stored;
        // Day numbers are subtracted, not hours, so a start late one evening and another early the
        // next morning count as one day apart.
        const long long days = player.GetTodayLoginDate().DayNumber() - player.GetLastLoginDate().DayNumber();
        AdvanceCalendar(days);
    } else {
        _currentStreak = DailyRewardStreakDefinition::GetNewStreak(RewardsLength());
    }
    // Written back in every case, so a replaced or advanced streak is stored even if nothing is
    // claimed in this session.
    App().GetStore().SetString(Constants::DAILYREWARD_STREAK, _currentStreak.ToString());
}

void DailyRewardManager::LoadRewards() {
    engine::Log& log = App().GetLog();
    const CatalogueSource source{engine::Application::AssetPath(RewardsFile), "days", "DailyRewardManager",
                                 "day"};
    // Cleared first, so a list that cannot be read leaves an empty calendar of length 0.
    _rewards.clear();
    const std::optional<nlohmann::json> days = source.ReadList(log);
    if (!days) {
        return;
    }
    for (const nlohmann::json& day : *days) {
        if (!day.is_object() || !day.value("candy", nlohmann::json()).is_number_integer() ||
            !day.value("cones", nlohmann::json()).is_number_integer()) {
            source.Report(log, "a day needs whole \"candy\" and \"cones\" amounts: " + day.dump());
            // One bad entry drops the whole list: skipping just that day would shift the later
            // ones to other indexes, and the stored text marks days by position.
            _rewards.clear();
            return;
        }
        _rewards.push_back(DailyReward{day["candy"].get<int>(), day["cones"].get<int>()});
    }
}

// A text that is missing or damaged (a save from before the calendar, another program's write)
// cannot say which days were claimed, so the calendar starts over today.
std::optional<DailyRewardStreakDefinition> DailyRewardManager::ReadStoredStreak() const {
    const std::string stored = App().GetStore().GetString(Constants::DAILYREWARD_STREAK);
    if (!DailyRewardStreakDefinition::IsReadable(stored)) {
        App().GetLog().Warn("[DailyRewardManager] cannot read dailyRewardStreak \"" + stored +
                            "\"; a new calendar starts");
        return std::nullopt;
    }
    return DailyRewardStreakDefinition(stored, RewardsLength());
}

void DailyRewardManager::AdvanceCalendar(long long daysSincePreviousStart) {
    engine::Log& log = App().GetLog();
    if (daysSincePreviousStart == 1) {
        // In a calendar of 7 days, a streak of 3 becomes 4, while a streak of 7 cannot grow and a
        // new calendar replaces it.
        if (!_currentStreak.TryIncreaseStreak()) {
            log.Write("DailyRewardManager NEW STREAK STARTED");
            _currentStreak = DailyRewardStreakDefinition::GetNewStreak(RewardsLength());
        }
        log.Write("STREAK AFTER " + _currentStreak.ToString());
    } else if (daysSincePreviousStart > 1) {
        _currentStreak = DailyRewardStreakDefinition::GetNewStreak(RewardsLength());
    } else {
        // Reached for a difference of 0 and also for a negative one, as when the clock was set
        // back; the streak stays unchanged.
        log.Write("SAME DAY " + _currentStreak.ToString());
    }
}

bool DailyRewardManager::CheckHasDailyRewardToClaim() const {
    const bool hasSomething = IS_ENABLED && _currentStreak.HasSomethingToClaim();
    App().GetLog().Write(std::string("CheckHasDailyRewardToClaim : ") + (hasSomething ? "True" : "False"));
    return hasSomething;
}

void DailyRewardManager::TryClaimDay(int dayIndex) {
    // Also turns away every index when the calendar is empty, before _rewards is accessed.
    if (dayIndex < 0 || dayIndex >= RewardsLength()) {
        return;
    }
    const DailyReward& reward = _rewards[dayIndex];
    _currentStreak.SetClaimed(dayIndex);
    engine::Store& store = App().GetStore();
    AddIfPresent(store, Constants::ICECREAM, reward.IceCreamCone);
    AddIfPresent(store, Constants::CANDY, reward.Candy);
    store.SetString(Constants::DAILYREWARD_STREAK, _currentStreak.ToString());
    // Balances and claimed mark are all set before this one flush, so they are written out
    // together.
    store.Flush();
}

} // namespace game
