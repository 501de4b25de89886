/*
 * Runs a guessing game with three boxes. InitGame finds the pet, builds the boxes under this
 * object and begins shrinking it; Update drives that resize and, while canPick is set, looks for a
 * tap on a box. StartGame launches Shuffle, which closes the lids, hides the pet, swaps boxes and
 * then opens picking; a tapped box launches Reveal, which shows the outcome and ends the round.
 * Both routines share one handle, so starting one first stops the other. InitGame has to come
 * before StartGame, and DestroyGame takes down what it built.
 */
#include "game/ARPomble/ARPombleShuffleController.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARPombleBox.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

// In the root's local units: at the shrunk scale of 0.05, neighbouring boxes end up 7 * 0.05 =
// 0.35 apart in the parent's space.
constexpr float BoxSpacing = 7.0f;
constexpr float TurnSpeed = 3.0f;
constexpr float ResizeSeconds = 1.0f;

// AppManager::instance must be set before anything here calls this.
AppManager& Hub() {
    return *AppManager::instance;
}

} // namespace

// Looks the texts up once for Reveal, whose random indices must stay within these 3 and 2 entries.
// Later rounds don't come through here, so isFirstSwap stays false for them.
void ARPombleShuffleController::Start() {
    const AppManager& hub = Hub();
    correctStrings = {hub.Localise("awesome!"), hub.Localise("way-to-go!"), hub.Localise("amazing!")};
    incorrectStrings = {hub.Localise("too-bad"), hub.Localise("try-again")};
    isFirstSwap = true;
}

// Hides the game panel at once, but the shuffle panel waits until Resize has finished shrinking
// the root, about a second later.
void ARPombleShuffleController::InitGame() {
    Hub().GetAnalyticsManager().ReportARModeStarted("shuffle_cones");
    SetActiveIfAny(gamePanel, false);
    FindPomble();
    box1 = CreateBox(1, -BoxSpacing);
    box2 = CreateBox(2, 0.0f);
    box3 = CreateBox(3, BoxSpacing);
    SetStatus("");
    _resize = RootResize::Shrinking;
    _resizeProgress = 0.0f;
    ShowHelpTheFirstTime();
}

// Overwrites any handle from an earlier visit, with null if no tagged object or component is
// found; the other methods test for that and run on without a pet.
void ARPombleShuffleController::FindPomble() {
    engine::GameObject* found = App().GetSceneManager().FindWithTag(PombleWibbet::Tag);
    pomble = found != nullptr ? found->GetComponent<PombleWibbet>() : nullptr;
    if (PombleWibbet* pet = pomble.Get()) {
        pet->RotateTo(glm::vec3(0.0f), TurnSpeed);
        pet->SetState(PombleState::Idle);
    }
    Hub().GetUISoundsPlayer().StopMusic();
}

// Returns null if the template can't be instantiated or carries no ARPombleBox. The number is
// fixed for the box's lifetime, wherever swaps take it.
ARPombleBox* ARPombleShuffleController::CreateBox(int number, float x) {
    engine::GameObject* object = App().GetSceneManager().Instantiate(boxTemplate, &GetTransform());
    if (object == nullptr) {
        return nullptr;
    }
    object->SetName("box" + std::to_string(number));
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition({x, 0.0f, 0.0f});
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(BoxScale));
    ARPombleBox* box = object->GetComponent<ARPombleBox>();
    if (box != nullptr) {
        box->boxNumber = number;
        box->aRPombleShuffleController = this;
    }
    return box;
}

void ARPombleShuffleController::ShowHelpTheFirstTime() {
    engine::Store& store = App().GetStore();
    if (helpPopUp != nullptr && !store.HasKey(HelpFlag)) {
        // Written only when there is a pop-up to show, so a scene without one doesn't use up the
        // first showing.
        store.SetString(HelpFlag, "true");
        helpPopUp->SetActive(true);
    }
}

void ARPombleShuffleController::HelpButtonPressed() {
    if (helpPopUp != nullptr && !helpPopUp->IsActiveSelf()) {
        helpPopUp->SetActive(true);
    }
}

void ARPombleShuffleController::Update() {
    // Runs outside the round too, since the root shrinks before StartGame and grows back after
    // DestroyGame.
    Resize();
    if (inGame && canPick) {
        PickABox();
    }
}

// Interpolates the root's scale over ResizeSeconds. A quarter of the way through shrinking, it is
// 0.1 + (0.05 - 0.1) * 0.25 = 0.0875.
void ARPombleShuffleController::Resize() {
    if (_resize == RootResize::None) {
        return;
    }
    // The clamp keeps a long frame from carrying the scale past its end value.
    _resizeProgress = std::clamp(_resizeProgress + App().GetTime().DeltaTime() / ResizeSeconds, 0.0f, 1.0f);
    const bool shrinking = _resize == RootResize::Shrinking;
    const float from = shrinking ? RootScale : ShrunkRootScale;
    const float to = shrinking ? ShrunkRootScale : RootScale;
    GetTransform().SetLocalScale(glm::vec3(from + (to - from) * _resizeProgress));
    if (_resizeProgress < 1.0f) {
        return;
    }
    _resize = RootResize::None;
    // The panel shown depends on the direction: the shuffle panel after shrinking, the game panel
    // after growing.
    SetActiveIfAny(shrinking ? shufflePanel.Get() : gamePanel.Get(), true);
}

// Boxes aren't put back in their starting places, so each new round goes on from where the last
// one left them.
void ARPombleShuffleController::StartGame() {
    inGame = true;
    canPick = false;
    SetActiveIfAny(startButton, false);
    movesRemaining = 10;
    SetStatus(Hub().Localise("shuffling"));
    if (PombleWibbet* pet = pomble.Get()) {
        pet->SetState(PombleState::Idle);
    }
    StopRoutine(_routine);
    _routine = StartRoutine(Shuffle());
}

// Takes about 9 seconds plus ten frames: 0.4 + 0.6 before the countdown, 1 after it, then a second
// for each of the seven swaps.
engine::Routine ARPombleShuffleController::Shuffle() {
    for (ARPombleBox* box : {box1.Get(), box2.Get(), box3.Get()}) {
        if (box != nullptr) {
            box->Close();
        }
    }
    co_await engine::WaitForSeconds{0.4f};
    // The lids get 0.4 seconds to close first, or the pet would be seen vanishing.
    SetPombleVisible(false);
    co_await engine::WaitForSeconds{0.6f};
    App().GetLog().Write("move around start ");
    while (movesRemaining > 0) {
        --movesRemaining;
        App().GetLog().Write("move");
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{1.0f};
    for (int swap = 0; swap < Swaps; ++swap) {
        Swap();
        co_await engine::WaitForSeconds{1.0f};
    }
    // Set last, so a tap during the swaps does nothing.
    canPick = true;
    SetStatus(Hub().Localise("pick-a-lid"));
}

// Only the first shuffle after the scene loads is sure to move the pet's box.
void ARPombleShuffleController::Swap() {
    engine::Random& random = App().GetRandom();
    // The upper bound is exclusive: a is 1 to 3 and b is 1 or 2, choosing between the two other
    // boxes.
    int a = random.Range(1, 4);
    const int b = random.Range(1, 3);
    if (isFirstSwap) {
        a = 2;
        isFirstSwap = false;
    }
    const std::array<ARPombleBox*, 3> boxes{box1.Get(), box2.Get(), box3.Get()};
    ARPombleBox* moving = boxes[static_cast<std::size_t>(a - 1)];
    // Maps b to a box other than a. For a = 1, b gives 2 or 3; for a = 2, it gives 1 or 3; for a =
    // 3, it gives 1 or 2. A box is thus never paired with itself.
    const int partnerNumber = a == 1 ? b + 1 : (a == 2 ? (b == 1 ? 1 : 3) : b);
    ARPombleBox* partner = boxes[static_cast<std::size_t>(partnerNumber - 1)];
    if (moving == nullptr || partner == nullptr) {
        return;
    }
    // Copied before either move starts, so the partner's goal is the place the first box is
    // leaving.
    const glm::vec3 movingAt = moving->GetTransform().GetLocalPosition();
    moving->MoveTo(partner->GetTransform().GetLocalPosition(), false);
    partner->MoveTo(movingAt, true);
}

void ARPombleShuffleController::PickABox() {
    const engine::Input& input = App().GetInput();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input.WasPointerReleased() || input.IsPointerTakenByUi() || camera == nullptr) {
        return;
    }
    const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld3D::For(App()).Raycast(
        camera->ScreenPointToRay(input.GetPointerPosition()), engine::PhysicsWorld3D::MaxRayDistance,
        engine::LayerMask::Everything);
    // A tap that misses the boxes returns before canPick is cleared, so the player can try again.
    if (!hit || !hit->GetGameObject().CompareTag(ARPombleBox::Tag)) {
        return;
    }
    // Cleared before Reveal starts, so a second tap can't restart it with another box.
    canPick = false;
    selectedBox = hit->GetGameObject().GetComponent<ARPombleBox>();
    StopRoutine(_routine);
    _routine = StartRoutine(Reveal());
}

// A right pick shows the pet as the lid opens; a wrong one shows it a second later, when the other
// boxes open too.
engine::Routine ARPombleShuffleController::Reveal() {
    ARPombleBox* selected = selectedBox.Get();
    PombleWibbet* pet = pomble.Get();
    const bool found = selected != nullptr && selected == box2.Get();
    // The swaps moved the box but not the pet, so it is brought to where box 2 stands now.
    if (pet != nullptr && box2 != nullptr) {
        pet->GetTransform().SetLocalPosition(box2->GetTransform().GetLocalPosition());
    }
    if (selected != nullptr) {
        selected->Open();
    }
    if (found) {
        SetPombleVisible(true);
        if (engine::GameObject* effect =
                App().GetSceneManager().Instantiate(correctParticleTemplate, &GetTransform());
            effect != nullptr && pet != nullptr) {
            effect->GetTransform().SetLocalPosition(pet->GetTransform().GetLocalPosition());
        }
    }
    co_await engine::WaitForSeconds{1.0f};
    engine::Random& random = App().GetRandom();
    if (found) {
        // Fetched again from the handle, because the pet may have been destroyed during the wait.
        if (PombleWibbet* shown = pomble.Get()) {
            shown->SetState(PombleState::WaveAR);
        }
        SetStatus(correctStrings[static_cast<std::size_t>(random.Range(0, 3))]);
    } else {
        SetPombleVisible(true);
        if (PombleWibbet* shown = pomble.Get()) {
            shown->SetState(PombleState::WrongAR);
        }
        SetStatus(incorrectStrings[static_cast<std::size_t>(random.Range(0, 2))]);
    }
    for (ARPombleBox* box : {box1.Get(), box2.Get(), box3.Get()}) {
        if (box != nullptr) {
            box->Open();
        }
    }
    co_await engine::WaitForSeconds{2.0f};
    StopGame();
}

// Leaves the boxes, the pet and the status text as they are, so the result stays readable until
// the next start.
void ARPombleShuffleController::StopGame() {
    selectedBox = nullptr;
    inGame = false;
    canPick = false;
    SetActiveIfAny(startButton, true);
}

void ARPombleShuffleController::DestroyGame() {
    // Stopped before the boxes are destroyed, so neither routine can resume and act on a game that
    // is gone.
    StopRoutine(_routine);
    StopGame();
    SetActiveIfAny(shufflePanel, false);
    // Pointers to the handles, not copies, so that the members themselves are reset.
    for (engine::Handle<ARPombleBox>* box : {&box1, &box2, &box3}) {
        if (ARPombleBox* made = box->Get()) {
            App().GetSceneManager().Destroy(made->GetGameObject());
        }
        *box = nullptr;
    }
    if (PombleWibbet* pet = pomble.Get()) {
        pet->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    // Leaving in the middle of a shuffle would otherwise keep the pet hidden.
    SetPombleVisible(true);
    _resize = RootResize::Growing;
    _resizeProgress = 0.0f;
}

// The status sits on a panel of its own, which has nothing to show without a text.
void ARPombleShuffleController::SetStatus(const std::string& text) const {
    if (engine::Text* label = statusText.Get()) {
        label->SetText(text);
        label->GetGameObject().SetActive(!text.empty());
    }
}

void ARPombleShuffleController::SetPombleVisible(bool visible) const {
    if (PombleWibbet* pet = pomble.Get()) {
        pet->SetInvisible(!visible);
    }
}

} // namespace game
