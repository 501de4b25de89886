/*
 * Carries a minigame run from its start through the score display and game over to the ways of
 * playing on. StartMinigame stores the name and id that the daily challenge check, the complete
 * screen and the analytics report use, so it has to come before them. OpenGameOverScreen pays out
 * from score and iceCreamCones as they stand at that moment. A replay comes through TryToRestart,
 * a candy payment or a rewarded ad; the ad's purpose waits in keepPlayingAd until AdCompleted
 * reads it.
 */
#include "game/Minigame/MiniGameController.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Minigame/MinigameCompleteScreen.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/Utils/RoundReward.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr const char* KeepPlayingAdType = "Keep playing minigame";
constexpr const char* SleepAdType = "MiniGame Sleep";
constexpr float XPPerCone = 1.5f;

AppManager& Hub() {
    return *AppManager::instance;
}

void SetActiveIfAny(engine::RectTransform* rect, bool active) {
    if (rect != nullptr) {
        rect->GetGameObject().SetActive(active);
    }
}

void SetAnchoredX(engine::RectTransform* rect, float x) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
    }
}

// The games whose cone count is their score show the score alone.
bool ShowsScoreAlone(const std::string& name) {
    return name == "FlappyPomble" || name == "TacoToss";
}

std::string WholeNumberText(float value) {
    char text[32];
    // %g drops trailing zeros, so -90.0f is written as -90.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

void MiniGameController::StartMinigame(const std::string& name) {
    minigameName = name;
    const MiniGameManager::MiniGameDescription* game = Hub().GetMiniGameManager().GetMiniGameByName(name);
    if (game == nullptr) {
        App().GetLog().Warn("[MiniGameController] " + name + " is not in the minigame catalogue");
    }
    // An unknown game still runs, with -1 as its id.
    minigameID = game != nullptr ? game->Id : -1;
    Hub().GetMeterManager().UpdatePlayingMinigame(true);
    // The casts keep the fraction; a whole-number division would give 0 for every portrait screen.
    LayOutTopBar(static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height));
}

void MiniGameController::LayOutTopBar(float screenAspect) {
    // A 1080 x 2400 screen gives 0.45 and moves the bar; 1080 x 1920 gives about 0.56 and leaves
    // it where the scene put it, as does exactly 0.5.
    if (screenAspect < TallScreenAspect && topBar != nullptr) {
        const float y = minigameName == "Bubbles" ? TallBubblesTopBarY : TallTopBarY;
        topBar->SetAnchoredPosition({topBar->GetAnchoredPosition().x, y});
        App().GetLog().Write("topbar: " + WholeNumberText(y));
    }
    if (ShowsScoreAlone(minigameName)) {
        ShowScoreAlone();
    }
}

void MiniGameController::ShowScoreAlone() {
    if (currentScoreText != nullptr) {
        SetAnchoredX(currentScoreText->GetGameObject().GetComponent<engine::RectTransform>(), 10.0f);
    }
    SetAnchoredX(scoreHolder, 0.0f);
    SetActiveIfAny(scoreImage, false);
    SetActiveIfAny(scoreCandyImage, true);
    SetActiveIfAny(candyHolder, false);
}

// Takes the new total, not an increment, and keeps it even when there is no label to show it.
void MiniGameController::SetScore(int s) {
    score = s;
    if (currentScoreText != nullptr) {
        currentScoreText->SetText(std::to_string(s));
    }
}

void MiniGameController::SetCones(int s) {
    iceCreamCones = s;
    if (currentConesText != nullptr) {
        currentConesText->SetText(std::to_string(s));
    }
}

void MiniGameController::OpenKeepPlayingScreen() {
    SetActiveIfAny(closeButton, false);
    OpenGameOverScreen();
}

// Meant to be called once per ended run: each call adds XP here and has HandleScoreAndIceCream
// credit cones and happiness again.
void MiniGameController::OpenGameOverScreen() {
    SetActiveIfAny(miniGameCompleteScreen, true);
    Hub().GetDailyChallengeManager().CheckIfChallengeCompleted(minigameID, score);
    if (MinigameCompleteScreen* complete = CompleteScreen()) {
        complete->HandleScoreAndIceCream(score, iceCreamCones, minigameName);
    }
    // Ten cones pass 10 * 1.5 = 15 to RoundReward.
    Hub().GetLevelManager().UpdateXP(RoundReward(static_cast<float>(iceCreamCones) * XPPerCone));
}

MinigameCompleteScreen* MiniGameController::CompleteScreen() const {
    return miniGameCompleteScreen != nullptr ? miniGameCompleteScreen->GetComponent<MinigameCompleteScreen>()
                                             : nullptr;
}

void MiniGameController::RemoveMiniGameCompleteScreen() {
    SetActiveIfAny(closeButton, true);
    SetActiveIfAny(miniGameCompleteScreen, false);
}

void MiniGameController::RemoveKeepPlayingScreen() {
    Hub().GetUISoundsPlayer().ButtonClicked();
    SetActiveIfAny(closeButton, true);
    SetActiveIfAny(keepPlayingScreen, false);
}

// Score and iceCreamCones keep their values here, so clearing them for the new run is up to the
// game's override.
void MiniGameController::Restart() {
    RemoveMiniGameCompleteScreen();
    Hub().GetAnalyticsManager().ReportMinigamePlayed(minigameName);
}

void MiniGameController::KeepPlaying() {
    RemoveKeepPlayingScreen();
}

void MiniGameController::OpenQuitScreen() {
    SetActiveIfAny(quitScreen, true);
}

// The replay button shows at an energy of 20, but a new run takes more than that.
void MiniGameController::TryToRestart() {
    if (Hub().GetMeterManager().GetSleepPercentage() > ReplayEnergyThreshold) {
        Restart();
        return;
    }
    // The ad's availability is looked up anew each time this screen opens.
    SetActiveIfAny(cantPlayCandyAdButton, Hub().GetAdManager().IsAdLoaded());
    SetActiveIfAny(cantPlayCandyScreen, true);
}

void MiniGameController::ExitCantPlayAdScreen() {
    SetActiveIfAny(cantPlayAdScreen, false);
}

void MiniGameController::ExitCantPlayCandyScreen() {
    SetActiveIfAny(cantPlayCandyScreen, false);
}

// Short of candy, an advertisement is the way left to the energy, when one is there to watch.
void MiniGameController::PayWithGemsToGetEnergy() {
    // A successful payment restarts directly, without going through the threshold in TryToRestart
    // again. With neither enough candy nor a loaded ad, nothing changes on screen.
    if (Hub().PayCandyForEnergy()) {
        Restart();
    } else if (Hub().GetAdManager().IsAdLoaded()) {
        SetActiveIfAny(cantPlayAdScreen, true);
    }
}

void MiniGameController::PlayAdForEnergy() {
    App().GetLog().Write("[MiniGameController] - PlayAdForEnergy");
    ShowRewardedAd(false);
}

void MiniGameController::PlayAd() {
    App().GetLog().Write("[MiniGameController] - PlayAd");
    ShowRewardedAd(true);
}

void MiniGameController::ShowRewardedAd(bool forKeepPlaying) {
    // Set before the ad is shown, because AdCompleted reads it to choose between carrying on the
    // run and granting energy.
    keepPlayingAd = forKeepPlaying;
    AdManager& ads = Hub().GetAdManager();
    // The listener is registered under this controller, which is how AdManagerOnAdWatched finds it
    // again to remove it.
    ads.AddOnAdWatched(
        *this, [this](AdManager& sender, const RewardEventArgs& e) { AdManagerOnAdWatched(sender, e); });
    ads.ShowRewardedAd();
}

void MiniGameController::AdManagerOnAdWatched(AdManager& sender, const RewardEventArgs& e) {
    App().GetLog().Write("[MiniGameController - AdManagerOnAdWatched]");
    // Removed before the reward is given, so one registration pays once; the next ad registers its
    // own listener.
    sender.RemoveOnAdWatched(*this);
    AdCompleted(true);
}

void MiniGameController::AdCompleted(bool successful) {
    App().GetLog().Write("[MiniGameController] - AdCompleted");
    AnalyticsManager& analytics = Hub().GetAnalyticsManager();
    if (keepPlayingAd) {
        if (successful) {
            KeepPlaying();
        } else {
            // Hides the screen directly, since RemoveKeepPlayingScreen would also play the click
            // sound and bring back the close button while the run is ending.
            SetActiveIfAny(keepPlayingScreen, false);
            OpenGameOverScreen();
        }
        analytics.ReportAdPlayed(KeepPlayingAdType);
        return;
    }
    if (successful) {
        // The energy is raised before the restart, so the new run begins with it. An unsuccessful
        // ad changes neither energy nor run, but is reported below all the same.
        Hub().GetMeterManager().IncreaseSleep(AdEnergy);
        Restart();
    }
    analytics.ReportAdPlayed(SleepAdType);
}

} // namespace game
