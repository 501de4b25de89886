/*
 * Runs the first-time tutorial as one long routine that leads the player from control to control.
 * Two numbers drive it: tutorialStep is the step the player has reached, stepSetUp the last step
 * whose screen was prepared. NextTutorialStep raises the first only while both are equal; the
 * routine notices, and RunStep prepares the next step and catches the second up. Each step locks
 * or shows controls, changes the speech bubble and moves a single pointer, which LateUpdate keeps
 * on its control.
 */
#include "game/UI/TutorialManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Food/FoodUIManager.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/LootBox.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/LevelUIManager.h"
#include "game/UI/TutorialPointer.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr float PollSeconds = 0.1f;
constexpr float AfterLootBoxSeconds = 4.0f;
constexpr float AfterGreetingSeconds = 2.0f;
constexpr float BeforeWantToPlaySeconds = 1.0f;
// Has to be enough to open the level screen, because step 20 points at that screen's close button.
constexpr int TutorialXP = 75;
constexpr int StarterPomble = 1;
// The pointers, by the control each marks.
constexpr int HappyMeterPointer = 0;
constexpr int BestieMeterPointer = 1;
constexpr int HungerMeterPointer = 2;
constexpr int SleepMeterPointer = 3;
constexpr int FoodShopPointer = 4;
constexpr int FirstFoodPointer = 5;
constexpr int FoodShopExitPointer = 6;
// These values index both tutorialPointers and pointerTargets, so both lists must keep this order.
// LampPointer is declared on the class, since SleepMeter uses it too.
constexpr int SleepCandyPointer = 8;
constexpr int PayWithCandyPointer = 9;
constexpr int LevelScreenClosePointer = 10;
constexpr int DiscoPointer = 11;
constexpr int PlayMinigamePointer = 12;
constexpr int MinigameEntryPointer = 13;
constexpr int PomblePointer = 14;

AppManager& Hub() {
    return *AppManager::instance;
}

// Changes only whether the button takes presses; the object stays as visible as it was. A null
// object or one without a Button is skipped.
void SetButtonEnabled(engine::GameObject* object, bool enabled) {
    if (auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr) {
        button->SetInteractable(enabled);
    }
}

} // namespace

// Both managers must sit on the same object as this component. Without a UIManager the routine
// ends at once, which is why the steps can use uimanager unchecked.
void TutorialManager::Awake() {
    uimanager = GetGameObject().GetComponent<UIManager>();
    foodUIManager = GetGameObject().GetComponent<FoodUIManager>();
}

void TutorialManager::LateUpdate() {
    if (currentPointerID < 0 || currentPointerID >= static_cast<int>(tutorialPointers.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(currentPointerID);
    engine::GameObject* pointer = tutorialPointers[index];
    // pointerShown is needed besides the ID: DisablePointer keeps the ID, and without the flag
    // this method would switch the hand on again.
    if (pointer == nullptr || !pointerShown) {
        return;
    }
    // A pointer waits hidden while its control is, as in a popup that is still to open.
    const engine::RectTransform* target = index < pointerTargets.size() ? pointerTargets[index] : nullptr;
    const bool targetShown = target == nullptr || target->GetGameObject().IsActiveInHierarchy();
    pointer->SetActive(targetShown);
    if (targetShown) {
        // Placed again on each update, so the hand follows a control that moves or is laid out
        // anew.
        PlacePointer(currentPointerID);
    }
}

void TutorialManager::startTutorial() {
    App().GetLog().Write("startTutorial");
    StartRoutine(TutorialRoutine());
}

// Moves on by one step at most for each step set up. With both numbers at 8, a first press gives
// 9; a second finds 9 against 8 and is ignored until RunStep(9) has run. A double tap therefore
// cannot skip a step.
void TutorialManager::NextTutorialStep() {
    if (tutorialStep != stepSetUp) {
        return;
    }
    ++tutorialStep;
    App().GetLog().Write("NextTutorialStep: " + std::to_string(tutorialStep));
}

engine::Routine TutorialManager::TutorialRoutine() {
    if (uimanager == nullptr) {
        co_return;
    }
    uimanager->ShowOnboardingQuestion(uimanager->gdprPopUp);
    co_await WaitForStep(AgeStep);
    // The two opening questions do not go through RunStep, so the step is marked as set up by
    // hand; otherwise NextTutorialStep would refuse the answer to the age question.
    stepSetUp = AgeStep;
    uimanager->ShowOnboardingQuestion(uimanager->agePopUp);
    co_await WaitForStep(FirstStep);

    RunStep(FirstStep);
    // Calls to NextTutorialStep have no effect during this wait and the greeting: tutorialStep is
    // already one ahead of stepSetUp.
    co_await WaitForLootBox();
    co_await engine::WaitForSeconds{AfterLootBoxSeconds};
    Large("hello-im-wibbet");
    co_await engine::WaitForSeconds{AfterGreetingSeconds};
    // Needs no WaitForStep, because Step5 moved on to step 6 itself.
    RunStep(6);
    for (int step = 7; step <= LastStep; ++step) {
        if (step == 19) {
            co_await engine::WaitUntil{[this] { return tutorialStep == 19; }};
        } else {
            co_await WaitForStep(step);
        }
        if (step == 11) {
            // Step 11 has been reached but not set up during this pause, so further calls to
            // NextTutorialStep are ignored.
            co_await engine::WaitForSeconds{BeforeWantToPlaySeconds};
        }
        RunStep(step);
    }
    co_await engine::NextFrame{};
}

// Waiting for the exact number is enough, since tutorialStep cannot run past a step that is not
// set up yet. The check comes every 0.1 s, so a step may open that much after the press.
engine::Routine TutorialManager::WaitForStep(int step) {
    while (tutorialStep != step) {
        co_await engine::WaitForSeconds{PollSeconds};
    }
}

engine::Routine TutorialManager::WaitForLootBox() {
    // Until Step5 has stored the box, a null handle counts as not opened.
    while (lootBox == nullptr || !lootBox->isOpened) {
        co_await engine::WaitForSeconds{PollSeconds};
    }
}

void TutorialManager::Begin(int step) {
    // Marked before the step's own code runs, because Step5 calls NextTutorialStep from inside it.
    stepSetUp = step;
    // The report goes out as the step is set up, before the player has done what it asks.
    Hub().GetAnalyticsManager().ReportTutorialStepCompleted(std::to_string(step));
    App().GetLog().Write("TutorialStep" + std::to_string(step));
}

// Steps 9 and 20 only move the pointer, so they have no method of their own. A number without a
// case is still marked and reported.
void TutorialManager::RunStep(int step) {
    Begin(step);
    switch (step) {
    case 5:
        Step5();
        break;
    case 6:
        Step6();
        break;
    case 7:
        Step7();
        break;
    case 8:
        Step8();
        break;
    case 9:
        ChangeTutorialPointer(FoodShopExitPointer);
        break;
    case 10:
        Step10();
        break;
    case 11:
        Step11();
        break;
    case 12:
        Step12();
        break;
    case 13:
        Step13();
        break;
    case 14:
        Step14();
        break;
    case 15:
        Step15();
        break;
    case 16:
        Step16();
        break;
    case 17:
        Step17();
        break;
    case 18:
        Step18();
        break;
    case 19:
        Step19();
        break;
    case 20:
        ChangeTutorialPointer(LevelScreenClosePointer);
        break;
    case 21:
        Step21();
        break;
    case 22:
        Step22();
        break;
    case 23:
        Step23();
        break;
    case 24:
        Step24();
        break;
    case 25:
        Step25();
        break;
    case 26:
        Step26();
        break;
    case 27:
        Step27();
        break;
    default:
        break;
    }
}

// The living room, empty but for the box the first pet comes in.
void TutorialManager::Step5() {
    UIManager& ui = *uimanager;
    // Clears everything first; the lines below bring back only what this step needs.
    ui.DisableAllUI();
    Hub().GetUISoundsPlayer().PlayLivingRoomMusic();
    ui.SetCurrentActiveScreen(ui.meterPanel);
    ui.MovePombleToRoom(UIManager::HappyRoom, false);
    if (PombleWibbet* pet = ui.GetPombleWibbet()) {
        // The pet is already in the room but must not be seen before the box is opened.
        pet->SetInvisible(true);
    }
    SetActiveIfAny(ui.happyMeterGlow, true);
    if (engine::GameObject* box = App().GetSceneManager().Instantiate(ui.lootBox)) {
        lootBox = box->GetComponent<LootBox>();
        if (lootBox != nullptr) {
            lootBox->SetPombleID(StarterPomble);
        }
        ui.MoveToSpot(*box, UIManager::HappyRoom);
    }
    // The step has no control to press. Moving on here lets the routine run step 6 as soon as the
    // box is open and the greeting over.
    NextTutorialStep();
}

void TutorialManager::Step6() {
    ShowMeter(uimanager->hungerMeter);
    Large("hungry-go-kitchen");
    ChangeTutorialPointer(HungerMeterPointer);
}

void TutorialManager::Step7() {
    UIManager& ui = *uimanager;
    // The gauge was the control to press in step 6. It stays in view but is locked now that the
    // pet is in the kitchen; steps 12 and 16 do the same with their gauges.
    SetButtonEnabled(ui.hungerMeter, false);
    ui.MovePombleToRoom(UIManager::KitchenRoom, true);
    SetActiveIfAny(ui.hungerMeterGlow, true);
    Large("no-more-food");
    SetActiveIfAny(ui.feedButtons, true);
    SetActiveIfAny(ui.foodShopButton, true);
    if (foodUIManager != nullptr) {
        foodUIManager->DisableFoodUIButtons();
    }
    ChangeTutorialPointer(FoodShopPointer);
}

void TutorialManager::Step8() {
    HideBubbles();
    ChangeTutorialPointer(FirstFoodPointer);
}

void TutorialManager::Step10() {
    Large("drag-food-mouth");
    SetActiveIfAny(uimanager->meterPanel, true);
    ShowMeter(uimanager->hungerMeter);
    // Dragging food has no single control to point at, so the hand goes away.
    DisablePointer(currentPointerID);
}

void TutorialManager::Step11() {
    SetActiveIfAny(uimanager->meterPanel, true);
    ShowMeter(uimanager->happyMeter);
    Large("want-to-play");
    ChangeTutorialPointer(HappyMeterPointer);
}

void TutorialManager::Step12() {
    UIManager& ui = *uimanager;
    SetButtonEnabled(ui.happyMeter, false);
    HideBubbles();
    ShowMeter(ui.hungerMeter);
    ui.MovePombleToRoom(UIManager::HappyRoom, true);
    SetActiveIfAny(ui.happyMeterGlow, true);
    Large("squish-me");
    ChangeTutorialPointer(PomblePointer);
}

// Neither this step nor the next touches the pointer that step 12 put on the pet; step 15 takes it
// down.
void TutorialManager::Step13() {
    Large("keep-squishing");
}

void TutorialManager::Step14() {
    Large("love-being-squished", true);
}

void TutorialManager::Step15() {
    UIManager& ui = *uimanager;
    DisablePointer(PomblePointer);
    Large("come-see-bedroom");
    ShowMeter(ui.sleepMeter);
    SetActiveIfAny(ui.happyMeterGlow, false);
    SetActiveIfAny(ui.sleepMeterGlow, true);
    ChangeTutorialPointer(SleepMeterPointer);
}

void TutorialManager::Step16() {
    UIManager& ui = *uimanager;
    SetButtonEnabled(ui.sleepMeter, false);
    ui.MovePombleToRoom(UIManager::Bedroom, true);
    if (PombleWibbet* pet = ui.GetPombleWibbet()) {
        // The shadow stays off for the bedroom steps and returns in step 23, when the pet moves to
        // the disco room.
        SetActiveIfAny(pet->dropShadow, false);
    }
    Large("turn-off-light");
    SetActiveIfAny(ui.lampButton, true);
    ChangeTutorialPointer(LampPointer);
}

void TutorialManager::Step17() {
    UIManager& ui = *uimanager;
    Hub().GetUISoundsPlayer().PlaySleepingMusic();
    // The lamp toggles sleep, so another press would wake the pet; it stays locked until step 21
    // asks for exactly that.
    SetButtonEnabled(ui.lampButton, false);
    HideBubbles();
    SetActiveIfAny(ui.sleepCandyButton, true);
    ChangeTutorialPointer(SleepCandyPointer);
}

void TutorialManager::Step18() {
    UIManager& ui = *uimanager;
    // With the exit locked, the player is kept to the pay button that the pointer marks.
    SetButtonEnabled(ui.payForSleepPopUpExitButton, false);
    SetButtonEnabled(ui.sleepCandyButton, false);
    ChangeTutorialPointer(PayWithCandyPointer);
}

// The first level: its screen opens by itself once the XP is in.
void TutorialManager::Step19() {
    UIManager& ui = *uimanager;
    SetButtonEnabled(ui.sleepCandyButton, false);
    HideBubbles();
    SetActiveIfAny(ui.topPanel, true);
    // The top panel appears here, but its counters are locked so that they cannot lead away from
    // the tutorial.
    for (engine::GameObject* counter :
         {ui.levelScreenButton, ui.candyContainerButton, ui.iceCreamContainerButton}) {
        SetButtonEnabled(counter, false);
    }
    // The next control to mark is on the level screen, so no hand is shown until step 20.
    DisablePointer(currentPointerID);
    Hub().GetLevelManager().UpdateXP(TutorialXP);
    if (ui.levelUIManager != nullptr) {
        ui.levelUIManager->DisableContainers();
    }
}

void TutorialManager::Step21() {
    UIManager& ui = *uimanager;
    SetActiveIfAny(ui.meterPanel, true);
    // Brings back the three gauges met so far; the bestie gauge follows in step 22.
    for (engine::GameObject* meter : {ui.hungerMeter, ui.sleepMeter, ui.happyMeter}) {
        ShowMeter(meter);
    }
    SetButtonEnabled(ui.lampButton, true);
    ChangeTutorialPointer(LampPointer);
}

void TutorialManager::Step22() {
    UIManager& ui = *uimanager;
    Hub().GetUISoundsPlayer().PlayLivingRoomMusic();
    Large("introduce-to-bestie");
    // The pet is awake again, so the lamp is locked once more to keep it from going back to bed.
    SetButtonEnabled(ui.lampButton, false);
    SetButtonEnabled(ui.bestieMeter, true);
    ShowMeter(ui.bestieMeter);
    // Created one step before the move to the disco room, where step 23 introduces it.
    ui.InstantiateBestie();
    ChangeTutorialPointer(BestieMeterPointer);
}

void TutorialManager::Step23() {
    UIManager& ui = *uimanager;
    SetActiveIfAny(ui.sleepMeterGlow, false);
    SetActiveIfAny(ui.bestieMeterGlow, true);
    ui.MovePombleToRoom(UIManager::DiscoRoom, true);
    if (PombleWibbet* pet = ui.GetPombleWibbet()) {
        SetActiveIfAny(pet->dropShadow, true);
    }
    SetActiveIfAny(ui.lampButton, false);
    SetActiveIfAny(ui.sleepCandyButton, false);
    SetButtonEnabled(ui.lampButton, false);
    SetButtonEnabled(ui.bestieMeter, false);
    // The large bubble from step 22 is taken down before the medium one opens.
    HideBubbles();
    Medium("meet-zippy");
    SetActiveIfAny(ui.discoButton, true);
    ChangeTutorialPointer(DiscoPointer);
}

// Clears the hand and the bubble and locks the disco button, which stays in view until step 26
// hides it.
void TutorialManager::Step24() {
    DisablePointer(DiscoPointer);
    HideBubbles();
    SetButtonEnabled(uimanager->discoButton, false);
}

void TutorialManager::Step25() {
    Medium("lets-play-game");
    // Step 12 locked this gauge; it has to take presses again, as it is the way to step 26.
    SetButtonEnabled(uimanager->happyMeter, true);
    Hub().GetUISoundsPlayer().PlayLivingRoomMusic();
    ChangeTutorialPointer(HappyMeterPointer);
}

void TutorialManager::Step26() {
    UIManager& ui = *uimanager;
    SetActiveIfAny(ui.discoButton, false);
    ui.MovePombleToRoom(UIManager::HappyRoom, true);
    SetActiveIfAny(ui.happyMeterGlow, true);
    Medium("you-play-minigames");
    SetButtonEnabled(ui.happyMeter, false);
    SetActiveIfAny(ui.playMinigameButton, true);
    if (ui.dailyChallengeArea != nullptr) {
        // Hides the contents but leaves the area object itself active.
        for (engine::Transform* child : ui.dailyChallengeArea->GetTransform().GetChildren()) {
            child->GetGameObject().SetActive(false);
        }
    }
    ChangeTutorialPointer(PlayMinigamePointer);
}

void TutorialManager::Step27() {
    UIManager& ui = *uimanager;
    SetButtonEnabled(ui.playminiGameScreenExitButton, false);
    // Stored as this step opens, not after the last press, so a player who leaves from here on has
    // the tutorial marked as completed.
    App().GetStore().SetString(Constants::TUTORIAL_COMPLETED, "true");
    // A static flag, so it does not depend on this component staying alive.
    AppManager::pointAtARButton = true;
    ChangeTutorialPointer(MinigameEntryPointer);
}

void TutorialManager::Large(const char* textId, bool forceCenter) {
    uimanager->ActivateSpeechBubble("Large", Hub().Localise(textId), forceCenter);
}

void TutorialManager::Medium(const char* textId) {
    uimanager->ActivateSpeechBubble("Medium", Hub().Localise(textId), false);
}

// A gauge's percentage is unreadable on some rooms' walls without the panel behind it.
void TutorialManager::ShowMeter(engine::GameObject* meter) {
    SetActiveIfAny(uimanager->gaugesBacking, true);
    SetActiveIfAny(meter, true);
}

void TutorialManager::HideBubbles() {
    uimanager->DeactivateSpeechBubble();
}

// Makes the given pointer the only one on show. The old one is hidden before the ID changes,
// because DisablePointer clears pointerShown only for the current ID. An ID outside the list
// leaves no pointer shown.
void TutorialManager::ChangeTutorialPointer(int pointerID) {
    engine::Log& log = App().GetLog();
    log.Write("currentPointerID: " + std::to_string(currentPointerID));
    log.Write("pointerID: " + std::to_string(pointerID));
    DisablePointer(currentPointerID);
    currentPointerID = pointerID;
    if (pointerID >= 0 && pointerID < static_cast<int>(tutorialPointers.size())) {
        // Placed before it is switched on, so it does not appear at its old spot first. If its
        // control is hidden, LateUpdate hides the hand again.
        PlacePointer(pointerID);
        SetActiveIfAny(tutorialPointers[static_cast<std::size_t>(pointerID)], true);
        pointerShown = true;
    }
}

void TutorialManager::DisablePointer(int pointerID) {
    if (pointerID >= 0 && pointerID < static_cast<int>(tutorialPointers.size())) {
        SetActiveIfAny(tutorialPointers[static_cast<std::size_t>(pointerID)], false);
    }
    // Hiding some other pointer must not stop LateUpdate from handling the current one.
    if (pointerID == currentPointerID) {
        pointerShown = false;
    }
}

// A pointer stands above its control, wherever the layout put the control: at the low end of
// its bob the fingertip (the bottom of the hand) touches the control's top edge, so the hand
// never covers the control's caption.
void TutorialManager::PlacePointer(int pointerID) {
    const auto index = static_cast<std::size_t>(pointerID);
    engine::GameObject* pointer = tutorialPointers[index];
    engine::RectTransform* target = index < pointerTargets.size() ? pointerTargets[index] : nullptr;
    // The hand's parent is what gets moved, since the hand's own local position belongs to its
    // bob.
    engine::Transform* anchor = pointer != nullptr ? pointer->GetTransform().GetParent() : nullptr;
    auto* anchorRect =
        anchor != nullptr ? anchor->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    const auto* handRect = pointer != nullptr ? pointer->GetComponent<engine::RectTransform>() : nullptr;
    if (target == nullptr || anchorRect == nullptr || handRect == nullptr ||
        anchorRect->GetParentRect() == nullptr) {
        // With any of these absent the pointer is left where it stands.
        return;
    }
    // Layouts otherwise settle only as they are drawn, after this.
    engine::LayoutGroup::RefreshAll();
    const engine::Rect bounds = target->GetScreenRect();
    const glm::vec2 edge{bounds.Center().x, bounds.Max().y};
    const engine::Rect hand = handRect->GetScreenRect();
    const glm::vec2 fingertip{hand.Center().x, hand.y};
    // The hand is where it is in its bob now; it is placed as at the bob's lowest point.
    const auto* bob = pointer->GetComponent<TutorialPointer>();
    const float lowestBob = bob != nullptr ? std::min(bob->pos1.y, bob->pos2.y) : 0.0f;
    // With a bob between 10 and 40 and the hand now at 30, this is 20: the fingertip belongs 20
    // above the edge at this moment.
    const float aboveLowest = pointer->GetTransform().GetLocalPosition().y - lowestBob;
    const engine::RectTransform& parent = *anchorRect->GetParentRect();
    // Both screen points are taken into the space of the anchor's parent, and their difference is
    // the move needed. As the hand bobs up, the fingertip and aboveLowest grow alike and cancel
    // out, so repeated calls leave the anchor still.
    anchorRect->SetAnchoredPosition(anchorRect->GetAnchoredPosition() + parent.ScreenToLocalPoint(edge) -
                                    parent.ScreenToLocalPoint(fingertip) + glm::vec2(0.0f, aboveLowest));
}

} // namespace game
