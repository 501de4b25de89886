/*
 * Fills the daily challenge panel from DailyChallengeManager each time the panel is enabled, then
 * keeps it current from Update about once a second. A full refresh remembers the challenge's start
 * time; when Update later sees a greater one, a new challenge has begun and everything is filled
 * in again. Between those moments only the countdown text is rewritten. The play button hides the
 * panel and hands the challenge's scene to UIManager.
 */
#include "game/UI/DailyChallengeBottom.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr float CandylessConeY = 28.0f;

engine::GameObject* ParentOf(engine::Text* label) {
    if (label == nullptr || label->GetGameObject().GetTransform().GetParent() == nullptr) {
        return nullptr;
    }
    return &label->GetGameObject().GetTransform().GetParent()->GetGameObject();
}

// The lists are filled separately and may differ in length, so an index past the end gives null.
// Only the upper bound is checked: the index must not be negative, which holds because SetUp
// counts from 0.
template <class T> T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index < static_cast<int>(list.size()) ? static_cast<T*>(list[index]) : nullptr;
}

} // namespace

DailyChallengeManager& DailyChallengeBottom::Manager() const {
    return AppManager::instance->GetDailyChallengeManager();
}

void DailyChallengeBottom::OnEnable() {
    accumulator = 0.0f;
    SetUp();
}

void DailyChallengeBottom::SetUp() {
    const DailyChallengeManager& manager = Manager();
    startTime = manager.GetStartTime();
    const int streak = manager.GetStreak();
    // The number of streak bars decides how many levels are set up; entries beyond that in the
    // other lists are not touched.
    for (int level = 0; level < static_cast<int>(streakBars.size()); ++level) {
        SetUpStreakLevel(level, streak);
    }
    if (descriptionText != nullptr) {
        descriptionText->SetText(manager.GetDescription());
    }
    if (countdownText != nullptr) {
        countdownText->SetText(manager.GetTimeRemaining());
    }
    const int id = manager.GetID();
    // An id with no entry in minigameIcons leaves the sprite as it was.
    if (icon != nullptr && id >= 0 && id < static_cast<int>(minigameIcons.size())) {
        icon->sprite = minigameIcons[id];
    }
    SetActiveIfAny(tick, manager.HasCompleted());
}

void DailyChallengeBottom::SetUpStreakLevel(int level, int currentStreak) {
    engine::Text* candy = At(candyRewardLabels, level);
    engine::Text* cones = At(coneRewardLabels, level);
    const int candyReward = DailyChallengeManager::GetRewardCandies(level);
    if (candy != nullptr) {
        candy->SetText("+" + std::to_string(candyReward));
    }
    if (cones != nullptr) {
        cones->SetText("+" + std::to_string(DailyChallengeManager::GetRewardCones(level)));
    }
    // A level without candy hides the candy label's parent and moves the cones' parent to the
    // height set by CandylessConeY, keeping its x.
    if (candyReward <= 0) {
        SetActiveIfAny(ParentOf(candy), false);
        if (engine::GameObject* coneParent = ParentOf(cones)) {
            engine::Transform& place = coneParent->GetTransform();
            place.SetLocalPosition({place.GetLocalPosition().x, CandylessConeY, 0.0f});
        }
    }
    // A level shows either its bar or its tab. With a streak of 2, level 2 shows the bar and
    // levels 0, 1 and 3 show tabs.
    SetActiveIfAny(At(streakBars, level), level == currentStreak);
    SetActiveIfAny(At(streakTabs, level), level != currentStreak);
}

void DailyChallengeBottom::Update() {
    accumulator += App().GetTime().DeltaTime();
    if (accumulator < 1.0f) {
        return;
    }
    accumulator = 0.0f;
    if (countdownText != nullptr) {
        countdownText->SetText(Manager().GetTimeRemaining());
    }
    // Compared with the start time the last SetUp stored, so a new challenge triggers one full
    // refresh and not one every second.
    if (Manager().GetStartTime() > startTime) {
        SetUp();
    }
}

void DailyChallengeBottom::PlayButtonPressed() {
    const DailyChallengeManager& manager = Manager();
    if (!AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted() || manager.HasCompleted() ||
        !manager.HasChallenge() || uiManager == nullptr) {
        return;
    }
    // A challenge set by a build that had its game, read by one that has not.
    const std::string scene = DailyChallengeManager::GetChallengeSceneName(manager.GetID());
    if (!App().GetSceneManager().HasScene(scene)) {
        return;
    }
    // The gate's own popups must not open under this panel.
    GetGameObject().SetActive(false);
    uiManager->StartMinigame(scene);
}

} // namespace game
