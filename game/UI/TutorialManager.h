#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class FoodUIManager;
class LootBox;
class UIManager;

// Leads a new player once through the home: a box with the first pet, feeding it, squishing it,
// bedtime and energy for candy, the first level, the bestie and a dance, and the minigames. One
// counter says where they are; the player's actions elsewhere raise it, and a routine waits for
// each next value and sets that step up. The two questions of the first run (data consent, birth
// year) take the two steps before the walk-through.
class TutorialManager final : public engine::Component {
public:
    static constexpr int ConsentStep = 3;
    static constexpr int AgeStep = 4;
    static constexpr int FirstStep = 5;
    static constexpr int LastStep = 27;
    static constexpr int PointerCount = 16;
    static constexpr int LampPointer = 7;

    void Awake() override;
    // The pointer shown follows its control, which a layout may still be moving.
    void LateUpdate() override;

    void startTutorial();
    // A second advance before the step it led to has been set up is ignored, so that a double
    // tap cannot skip a step.
    void NextTutorialStep();
    int GetCurrentTutorialStep() const { return tutorialStep; }
    void SetTutorialStep(int step) { tutorialStep = step; }
    void ChangeTutorialPointer(int pointerID);
    void DisablePointer(int pointerID);

    std::vector<engine::Handle<engine::GameObject>> tutorialPointers;
    // What each pointer points at; a pointer with none stays where its screen file puts it.
    std::vector<engine::Handle<engine::RectTransform>> pointerTargets;

private:
    engine::Routine TutorialRoutine();
    engine::Routine WaitForStep(int step);
    engine::Routine WaitForLootBox();
    void RunStep(int step);
    void Begin(int step);

    void Step5();
    void Step6();
    void Step7();
    void Step8();
    void Step10();
    void Step11();
    void Step12();
    void Step13();
    void Step14();
    void Step15();
    void Step16();
    void Step17();
    void Step18();
    void Step19();
    void Step21();
    void Step22();
    void Step23();
    void Step24();
    void Step25();
    void Step26();
    void Step27();

    void Large(const char* textId, bool forceCenter = false);
    void Medium(const char* textId);
    void HideBubbles();
    void ShowMeter(engine::GameObject* meter);
    void PlacePointer(int pointerID);

    int tutorialStep = ConsentStep;
    int stepSetUp = ConsentStep;
    int currentPointerID = 0;
    bool pointerShown = false; // the current pointer, unless its control is hidden
    engine::Handle<UIManager> uimanager;
    engine::Handle<FoodUIManager> foodUIManager;
    engine::Handle<LootBox> lootBox;
};

} // namespace game
