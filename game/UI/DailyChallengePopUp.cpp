/*
 * Shows either the challenge or its waiting reward, a choice made once in OnEnable from
 * HasRewardToCollect. The exit and collect buttons exclude each other, so a waiting reward is
 * shown without the exit button. After that Update rewrites only the description and the
 * countdown, once a second; buttons and reward amounts stay as they were until the popup is
 * enabled again.
 */
#include "game/UI/DailyChallengePopUp.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

engine::GameObject* ParentOf(engine::Text* label) {
    if (label == nullptr || label->GetGameObject().GetTransform().GetParent() == nullptr) {
        return nullptr;
    }
    return &label->GetGameObject().GetTransform().GetParent()->GetGameObject();
}

} // namespace

DailyChallengeManager& DailyChallengePopUp::Manager() const {
    return AppManager::instance->GetDailyChallengeManager();
}

void DailyChallengePopUp::OnEnable() {
    accumulator = 0.0f;
    SetUp(Manager().HasRewardToCollect());
}

void DailyChallengePopUp::SetUp(bool collecting) {
    SetActiveIfAny(exitButton, !collecting);
    SetActiveIfAny(collectButton, collecting);
    RefreshTexts();
    // The amounts shown are those of the current streak level, whether or not a reward is waiting.
    const int streak = Manager().GetStreak();
    const int candy = DailyChallengeManager::GetRewardCandies(streak);
    if (candyRewardText != nullptr) {
        candyRewardText->SetText("+" + std::to_string(candy));
    }
    if (coneRewardText != nullptr) {
        coneRewardText->SetText("+" + std::to_string(DailyChallengeManager::GetRewardCones(streak)));
    }
    SetActiveIfAny(ParentOf(candyRewardText), candy > 0);
    // With no candy to show beside it, the cone reward moves to x 0 and keeps its height.
    if (engine::GameObject* coneParent = ParentOf(coneRewardText); coneParent != nullptr && candy <= 0) {
        engine::Transform& place = coneParent->GetTransform();
        place.SetLocalPosition({0.0f, place.GetLocalPosition().y, 0.0f});
    }
}

void DailyChallengePopUp::RefreshTexts() {
    if (descriptionText != nullptr) {
        descriptionText->SetText(Manager().GetDescription());
    }
    if (countdownText != nullptr) {
        countdownText->SetText(Manager().GetTimeRemaining());
    }
}

void DailyChallengePopUp::Update() {
    accumulator += App().GetTime().DeltaTime();
    if (accumulator >= 1.0f) {
        accumulator = 0.0f;
        RefreshTexts();
    }
}

// Closes without the PopUpClosed sound that the exit button plays.
void DailyChallengePopUp::CollectButtonPressed() {
    Manager().CollectDailyReward();
    GetGameObject().SetActive(false);
}

void DailyChallengePopUp::ExitButtonPressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    GetGameObject().SetActive(false);
}

} // namespace game
