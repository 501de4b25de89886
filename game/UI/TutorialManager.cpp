#include "game/UI/TutorialManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

constexpr float PollSeconds = 0.1f;

} // namespace

void TutorialManager::Awake() {
    uimanager = GetGameObject().GetComponent<UIManager>();
}

void TutorialManager::startTutorial() {
    App().GetLog().Write("startTutorial");
    StartRoutine(TutorialRoutine());
}

void TutorialManager::NextTutorialStep() {
    ++tutorialStep;
    App().GetLog().Write("NextTutorialStep: " + std::to_string(tutorialStep));
}

engine::Routine TutorialManager::TutorialRoutine() {
    if (uimanager == nullptr) {
        co_return;
    }
    uimanager->ShowOnboardingQuestion(uimanager->gdprPopUp);
    co_await WaitForStep(AgeStep);
    uimanager->ShowOnboardingQuestion(uimanager->agePopUp);
    co_await WaitForStep(FirstStep);
}

engine::Routine TutorialManager::WaitForStep(int step) {
    while (tutorialStep != step) {
        co_await engine::WaitForSeconds{PollSeconds};
    }
}

} // namespace game
