/*
 * Connects the calendar's data with its day components. Each time the popup is enabled, every
 * component present is matched by position to a reward, filled with the current streak's state and
 * given a callback. A press travels from the day component through that callback to
 * DailyRewardManager, which records the claim; the component updates its own look, so the popup is
 * not rebuilt.
 */
#include "game/UI/DailyRewards/DailyRewardUIManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/DailyRewards/DailyRewardDayComponent.h"
#include "game/UI/DailyRewards/DailyRewardManager.h"

namespace game {

void DailyRewardUIManager::OnEnable() {
    ShowDailyReward();
}

void DailyRewardUIManager::ShowDailyReward() {
    if (AppManager::instance == nullptr) {
        return;
    }
    const DailyRewardManager& calendar = AppManager::instance->GetDailyRewardManager();
    const auto& rewards = calendar.GetRewards();
    const DailyRewardStreakDefinition& streak = calendar.CurrentStreak();
    for (std::size_t i = 0; i < _dayComponents.size(); ++i) {
        DailyRewardDayComponent* day = _dayComponents[i];
        if (day == nullptr) {
            continue;
        }
        // Components beyond the last reward are hidden; with 7 components and 5 rewards, indexes 5
        // and 6 disappear.
        const bool inCalendar = i < rewards.size();
        day->GetGameObject().SetActive(inCalendar);
        if (!inCalendar) {
            continue;
        }
        const int index = static_cast<int>(i);
        day->SetReward(rewards[i], streak.CurrentDayIndex(), index, streak.IsDayClaimable(index));
        // The callback holds a plain pointer to this object, which must therefore still exist when
        // a day is pressed.
        day->OnClaimAction = [this](int dayIndex) { OnDayClaimed(dayIndex); };
    }
}

void DailyRewardUIManager::OnDayClaimed(int dayIndex) {
    App().GetLog().Write("Claiming : " + std::to_string(dayIndex));
    AppManager::instance->GetDailyRewardManager().TryClaimDay(dayIndex);
}

void DailyRewardUIManager::OnCloseClicked() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
