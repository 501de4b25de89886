/*
 * Settles a finished run: shows its results and writes the high score, happiness and cone total.
 * HandleScoreAndIceCream has to run first, because it stores the minigameName and conesRewarded
 * that the leaderboard lookup and the ad reward read later. From there the player can open the
 * leaderboard, watch an ad that credits the same cones a second time, or leave for the Master
 * scene.
 */
#include "game/Minigame/MinigameCompleteScreen.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Minigame/WibbetMaze/WibbetMazeController.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/Utils/Constants.h"
#include "game/Utils/RoundReward.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr float HappinessPerCone = 1.25f;
constexpr int ReplayEnergy = 20;

AppManager& Hub() {
    return *AppManager::instance;
}

void Write(engine::Text* label, int number) {
    if (label != nullptr) {
        label->SetText(std::to_string(number));
    }
}

} // namespace

void MinigameCompleteScreen::HandleScoreAndIceCream(int score, int cones, const std::string& _minigameName) {
    // With no cones there is nothing to double, so the ad is not offered even when one is loaded.
    ShowAdButton(cones > 0 && Hub().GetAdManager().IsAdLoaded());
    ShowReplayButton();
    // Has to be set before KeepHighScore and RaiseHappiness, which both read it.
    minigameName = _minigameName;
    conesRewarded = cones;
    Write(rewardText, cones);
    Write(scoreText, score);
    KeepHighScore(score);
    RaiseHappiness(cones);
    CreditCones(cones);
    Hub().GetTimeManager().SaveLastTimePlayed();
}

void MinigameCompleteScreen::ShowAdButton(bool shown) {
    SetActiveIfAny(adButton, shown);
    // The splash and the ad button trade places, so exactly one of them is switched on.
    SetActiveIfAny(bigSplash, !shown);
}

// Below the energy a replay takes, 3 candy can still buy it.
void MinigameCompleteScreen::ShowReplayButton() {
    const int energy = Hub().GetMeterManager().GetSleepPercentage();
    const int candy = App().GetStore().GetInt(Constants::CANDY);
    SetActiveIfAny(replayButton, energy >= ReplayEnergy || candy >= ReplayCandy);
}

void MinigameCompleteScreen::KeepHighScore(int score) {
    engine::Store& store = App().GetStore();
    const std::string key = Constants::HIGH_SCORE + minigameName;
    // The first run of a game is stored whatever its score, even 0, as there is nothing to compare
    // it with.
    if (!store.HasKey(key)) {
        store.SetInt(key, score);
        Write(highText, score);
        App().GetLog().Write("initialise highscore" + minigameName);
        return;
    }
    const int stored = store.GetInt(key);
    // With 12 stored, a score of 15 is saved and shown; a score of 9 saves nothing and the label
    // shows 12. A tie saves nothing either.
    if (score > stored) {
        store.SetInt(key, score);
    }
    Write(highText, score > stored ? score : stored);
}

void MinigameCompleteScreen::RaiseHappiness(int cones) {
    // Eight cones pass 8 * 1.25 = 10 to RoundReward.
    const int happiness = RoundReward(static_cast<float>(cones) * HappinessPerCone);
    MeterManager& meters = Hub().GetMeterManager();
    if (Hub().GetMiniGameManager().RaisesBestieHappiness(minigameName)) {
        meters.IncreaseBestieHappiness(happiness);
    } else {
        meters.IncreasePombleHappiness(happiness);
    }
}

void MinigameCompleteScreen::CreditCones(int cones) {
    engine::Store& store = App().GetStore();
    // Cones are added only to a total that already exists; this method does not create one.
    if (!store.HasKey(Constants::ICECREAM)) {
        return;
    }
    const int total = store.GetInt(Constants::ICECREAM) + cones;
    store.SetInt(Constants::ICECREAM, total);
    App().GetLog().Write("iceCreamCones: " + std::to_string(total));
}

void MinigameCompleteScreen::ExitMinigame() {
    // Ends the faster energy drain that StartMinigame switched on. It comes before the maze branch
    // so that both ways out switch it off.
    Hub().GetMeterManager().UpdatePlayingMinigame(false);
    Hub().GetUISoundsPlayer().PopUpClosed();
    engine::SceneManager& scenes = App().GetSceneManager();
    // The maze first removes the surfaces it found.
    if (scenes.GetActiveSceneName() == SceneNames::WibbetMaze) {
        if (engine::GameObject* found = scenes.FindWithTag(MiniGameController::Tag)) {
            if (auto* maze = found->GetComponent<WibbetMazeController>()) {
                // The maze controller takes over the exit here, so the return keeps Master from
                // being loaded a second time below.
                maze->ReturnToMainMenu();
                return;
            }
        }
    }
    scenes.LoadScene(SceneNames::Master);
}

void MinigameCompleteScreen::ShowLeaderboard() {
    engine::Application& app = App();
    engine::GameServices& services = app.GetGameServices();
    if (!services.IsAvailable()) {
        return;
    }
    app.GetLog().Write("GameServices available");
    if (!services.IsLocalPlayerAuthenticated()) {
        // This call only starts the sign-in and ends without opening the leaderboard.
        Hub().SignInGameServices();
        return;
    }
    scoreToPost = -1;
    services.ShowLeaderboard(GetGlobalLeaderboardID());
}

std::string MinigameCompleteScreen::GetGlobalLeaderboardID() const {
    const MiniGameManager::MiniGameDescription* game =
        Hub().GetMiniGameManager().GetMiniGameByName(minigameName);
    return game != nullptr ? game->LeaderboardId : std::string();
}

void MinigameCompleteScreen::PlayAd() {
    App().GetLog().Write("[MinigameCompleteScreen] - PlayAd");
    AdManager& ads = Hub().GetAdManager();
    // Registered under this screen, so that DoubleMinigameRewardAdWatched can remove the listener
    // again.
    ads.AddOnAdWatched(*this,
                       [this](AdManager&, const RewardEventArgs&) { DoubleMinigameRewardAdWatched(); });
    ads.ShowRewardedAd();
}

void MinigameCompleteScreen::DoubleMinigameRewardAdWatched() {
    App().GetLog().Write("[MinigameCompleteScreen - DoubleMinigameRewardAdWatched]");
    // Removed before the cones are credited, so one registration doubles them once.
    Hub().GetAdManager().RemoveOnAdWatched(*this);
    AdCompleted();
    Hub().GetAnalyticsManager().ReportAdPlayed(DoubleConesAdType);
}

// The run's cones count twice; XP and happiness stay as they were.
void MinigameCompleteScreen::AdCompleted() {
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::ICECREAM)) {
        return;
    }
    // Withdraws the offer once the reward is given, so the same run is not doubled again from the
    // button.
    ShowAdButton(false);
    // CreditCones has already added the run's cones once. With 100 before the run and 12 earned,
    // the total went to 112 and now goes to 124, while the label shows 24.
    const int total = store.GetInt(Constants::ICECREAM) + conesRewarded;
    store.SetInt(Constants::ICECREAM, total);
    App().GetLog().Write("cones doubled, iceCreamCones: " + std::to_string(total));
    Write(rewardText, 2 * conesRewarded);
}

void MinigameCompleteScreen::AdNotCompleted() {
    // Unlike ShowAdButton(false), this leaves the splash as it is.
    SetActiveIfAny(adButton, false);
}

} // namespace game
