/*
 * Counts down the popup between a run's end and its final screen. SetupKeepPlayingScreen arms it
 * and Update runs it down to ExitPopup, which hands over to the controller, unless PlayAd freezes
 * the count first.
 */
#include "game/Minigame/MinigameKeepPlayingScreen.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Utils/RoundReward.h"

namespace game {
namespace {

void Write(engine::Text* label, int number) {
    if (label != nullptr) {
        label->SetText(std::to_string(number));
    }
}

} // namespace

void MinigameKeepPlayingScreen::SetupKeepPlayingScreen(int score, int cones,
                                                       MiniGameController* gameController) {
    controller = gameController;
    timeLeft = CountdownSeconds;
    // Once PlayAd has set the flag, only this line clears it, so a popup reopened after an ad
    // needs this call to count down again.
    waitingForAd = false;
    Write(timeLeftText, static_cast<int>(CountdownSeconds));
    Write(scoreText, score);
    Write(conesText, cones);
}

// The label shows the seconds rounded, so the screen goes when it would show -1.
void MinigameKeepPlayingScreen::Update() {
    if (waitingForAd) {
        return;
    }
    timeLeft -= App().GetTime().DeltaTime();
    const int shown = RoundReward(timeLeft);
    Write(timeLeftText, shown);
    if (shown < 0) {
        ExitPopup();
    }
}

void MinigameKeepPlayingScreen::PlayAd() {
    waitingForAd = true;
    if (controller != nullptr) {
        controller->PlayAd();
    }
}

void MinigameKeepPlayingScreen::ExitPopup() {
    if (controller != nullptr) {
        controller->OpenGameOverScreen();
    }
    GetGameObject().SetActive(false);
}

} // namespace game
