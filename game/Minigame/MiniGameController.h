#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class AdManager;
class MinigameCompleteScreen;
struct RewardEventArgs;

// The base of every minigame's controller: the top bar with the run's score and cones, the end of
// a run (the complete screen and its rewards), replaying with its energy rule, buying energy with
// candy or an advertisement, the second-chance screen and the quit question. A game derives from
// it, starts its run with StartMinigame on its first frame, keeps score and cones with SetScore
// and SetCones, and ends the run with OpenKeepPlayingScreen.
class MiniGameController : public engine::Component {
public:
    static constexpr const char* Tag = "GameController";
    static constexpr int ReplayEnergyThreshold = 20;
    static constexpr int AdEnergy = 50;
    // Below this width-to-height ratio the top bar moves down, clear of a tall screen's notch.
    static constexpr float TallScreenAspect = 0.5f;
    static constexpr float TallTopBarY = -90.0f;
    static constexpr float TallBubblesTopBarY = -280.0f;

    // The end of a run: the close button goes and the complete screen comes.
    void OpenKeepPlayingScreen();
    // Opens the complete screen and grants the run's rewards.
    void OpenGameOverScreen();
    void RemoveMiniGameCompleteScreen();
    void RemoveKeepPlayingScreen();
    // A new run; a game's override calls this one so that each replay is reported.
    virtual void Restart();
    // Carries on after a second chance.
    virtual void KeepPlaying();

    void OpenQuitScreen();
    void TryToRestart();
    void ExitCantPlayAdScreen();
    void ExitCantPlayCandyScreen();
    void PayWithGemsToGetEnergy();
    void PlayAdForEnergy();
    void PlayAd();
    void AdCompleted(bool successful);
    void AdManagerOnAdWatched(AdManager& sender, const RewardEventArgs& e);

    // Places the top bar for a screen of that width-to-height ratio; a run's start does it for
    // the game's screen.
    void LayOutTopBar(float screenAspect);

    int GetScore() const { return score; }
    int GetCones() const { return iceCreamCones; }
    const std::string& GetMinigameName() const { return minigameName; }
    int GetMinigameID() const { return minigameID; }
    bool IsKeepPlayingAd() const { return keepPlayingAd; }

    // Scene references, set by the minigame screens' builder.
    engine::Handle<engine::GameObject> miniGameCompleteScreen;
    engine::Handle<engine::GameObject> keepPlayingScreen;
    engine::Handle<engine::GameObject> closeButton;
    engine::Handle<engine::GameObject> quitScreen;
    engine::Handle<engine::GameObject> cantPlayAdScreen;
    engine::Handle<engine::GameObject> cantPlayCandyScreen;
    engine::Handle<engine::GameObject> cantPlayCandyAdButton; // offered only while an ad is loaded
    engine::Handle<engine::RectTransform> topBar;
    engine::Handle<engine::RectTransform> scoreHolder;
    engine::Handle<engine::RectTransform> candyHolder;
    engine::Handle<engine::RectTransform> scoreImage;
    engine::Handle<engine::RectTransform> scoreCandyImage;
    engine::Handle<engine::Text> currentScoreText;
    engine::Handle<engine::Text> currentConesText;

protected:
    // The run starts: from now until the player leaves the scene the energy drains faster.
    void StartMinigame(const std::string& minigameName);
    void SetScore(int s);
    void SetCones(int s);

    int score = 0;
    int iceCreamCones = 0;
    std::string minigameName;
    int minigameID = -1;
    bool keepPlayingAd = false;

private:
    MinigameCompleteScreen* CompleteScreen() const;
    void ShowScoreAlone();
    void ShowRewardedAd(bool forKeepPlaying);
};

} // namespace game
