#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace game {

class UIManager;

// Leads a new player through the first run. One counter says where they are; the player's
// actions elsewhere raise it, and a routine waits for each next value and sets that step up.
// The two questions of the first run (data consent, birth year) take the two steps before the
// walk-through begins.
class TutorialManager final : public engine::Component {
public:
    static constexpr int ConsentStep = 3;
    static constexpr int AgeStep = 4;
    static constexpr int FirstStep = 5;

    void Awake() override;

    void startTutorial();
    void NextTutorialStep();
    int GetCurrentTutorialStep() const { return tutorialStep; }
    void SetTutorialStep(int step) { tutorialStep = step; }

private:
    engine::Routine TutorialRoutine();
    engine::Routine WaitForStep(int step);

    int tutorialStep = ConsentStep;
    engine::Handle<UIManager> uimanager;
};

} // namespace game
