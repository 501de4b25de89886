/*
 * Shows one calendar day and passes a press on it to whoever set OnClaimAction. SetReward stores
 * the day's index and derives the button and both markers from two facts: whether the day has been
 * reached and whether it is still unclaimed. OnClaimClicked later sends that stored index, so
 * SetReward has to run before a press can name the right day.
 */
#include "game/UI/DailyRewards/DailyRewardDayComponent.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

void ShowAmount(engine::GameObject* container, engine::Text* label, int amount) {
    SetActiveIfAny(container, amount > 0);
    if (label != nullptr) {
        label->SetText(std::to_string(amount));
    }
}

// Puts the day number in place of the three characters "{0}"; a translation without them is shown
// unchanged.
std::string DayTitle(int dayNumber) {
    std::string title = AppManager::instance->Localise("daily-reward-day");
    const std::size_t slot = title.find("{0}");
    if (slot != std::string::npos) {
        title.replace(slot, 3, std::to_string(dayNumber));
    }
    return title;
}

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

} // namespace

void DailyRewardDayComponent::SetReward(const DailyRewardManager::DailyReward& reward, int currentStreak,
                                        int index, bool isClaimable) {
    _dayIndex = index;
    if (_dayTitle != nullptr) {
        _dayTitle->SetText(DayTitle(index + 1));
    }
    ShowAmount(_candyContainer, _candyText, reward.Candy);
    ShowAmount(_coneContainer, _coneText, reward.IceCreamCone);
    // Locked wins over claimable: with currentStreak 2, an unclaimed day 1 gets an active button
    // and no marker, while an unclaimed day 3 gets the locked marker and an inactive button.
    const bool isReached = index <= currentStreak;
    if (_button != nullptr) {
        _button->SetInteractable(isClaimable && isReached);
    }
    SetActiveIfAny(_locked, !isReached);
    SetActiveIfAny(_claimed, !isClaimable && isReached);
    App().GetLog().Write("SetReward : day " + std::to_string(index) + ", currentStreak " +
                         std::to_string(currentStreak) + ", isLocked " + YesNo(!isReached) +
                         ", is claimable " + YesNo(isClaimable));
}

void DailyRewardDayComponent::OnClaimClicked() {
    // Disabled before the callback runs, so the button is already off while the claim is being
    // handled.
    if (_button != nullptr) {
        _button->SetInteractable(false);
    }
    if (OnClaimAction) {
        OnClaimAction(_dayIndex);
    }
    SetActiveIfAny(_claimed, true);
}

} // namespace game
