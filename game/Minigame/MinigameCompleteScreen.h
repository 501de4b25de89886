#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The screen at the end of a run: turns the run's cones into ice-cream cones, XP and happiness,
// keeps the game's best score, offers an advertisement that doubles the cones, the game's
// leaderboard, a replay and the way home.
class MinigameCompleteScreen final : public engine::Component {
public:
    static constexpr const char* DoubleConesAdType = "Double cones from minigame";
    static constexpr int ReplayCandy = 3;

    // The run's rewards, the best score and which buttons show; called as the screen opens.
    void HandleScoreAndIceCream(int score, int cones, const std::string& _minigameName);
    void ExitMinigame();
    void ShowLeaderboard();
    void PlayAd();
    void AdCompleted();
    void AdNotCompleted();
    // Scores are never submitted to the leaderboard service: it shows the stored best.
    void PostScoreToLeaderboard(int score) {}
    std::string GetGlobalLeaderboardID() const;

    int GetConesRewarded() const { return conesRewarded; }
    const std::string& GetMinigameName() const { return minigameName; }

    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> highText;
    engine::Handle<engine::GameObject> adButton;
    engine::Handle<engine::GameObject> replayButton;
    engine::Handle<engine::GameObject> leaderboardButton;
    engine::Handle<engine::GameObject> bigSplash;
    engine::Handle<engine::GameObject> adSplash;
    engine::Handle<engine::GameObject> leaderboardSplash;

private:
    void ShowAdButton(bool shown);
    void ShowReplayButton();
    void KeepHighScore(int score);
    void RaiseHappiness(int cones);
    void CreditCones(int cones);
    void DoubleMinigameRewardAdWatched();

    std::string minigameName;
    int conesRewarded = 0;
    int scoreToPost = -1;
};

} // namespace game
