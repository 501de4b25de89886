#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

class MiniGameController;

// A second chance at the end of a run: a short countdown, after which the run ends for good.
class MinigameKeepPlayingScreen final : public engine::Component {
public:
    static constexpr float CountdownSeconds = 3.0f;

    void SetupKeepPlayingScreen(int score, int cones, MiniGameController* controller);
    void ExitPopup();
    // The player takes the advertisement: the countdown stops, so the ad's own length cannot
    // end the run it was watched to continue.
    void PlayAd();
    void Update() override;

    float GetTimeLeft() const { return timeLeft; }

    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> conesText;
    engine::Handle<engine::Text> timeLeftText;

private:
    engine::Handle<MiniGameController> controller;
    float timeLeft = CountdownSeconds;
    bool waitingForAd = false;
};

} // namespace game
