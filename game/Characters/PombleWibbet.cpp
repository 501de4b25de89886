/*
 * Runs a pet frame by frame: what it does, plays and says. Update takes a snapshot of the home,
 * the meters and the tutorial, derives defaultState from it, then lets squishes, taps and finished
 * clips decide the actual state. State changes go through SetState, which enters a state when it
 * is new and advances the timer of a once state at each call, so such a state needs that call
 * every frame to end. The worn costume is given the same clips as the body. Awake must come before
 * Update, since it fetches the components and meters used there.
 */
#include "game/Characters/PombleWibbet.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/Characters/PinchZoom.h"
#include "game/Characters/Squishable.h"
#include "game/Characters/TouchAndDrag.h"
#include "game/Costumes/Costume.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

using S = PombleState;

constexpr const char* SelfieScene = "scn_misc_selfie";
constexpr const char* ARSelfieScene = "scn_misc_ar-selfie";
// The AR scene's name carries the platform it was made for ("scn_misc_ar-pomble-android").
constexpr std::string_view ARScenePrefix = "scn_misc_ar-pomble";

// Needs are compared with a strict less-than: 19 is low, 20 is enough.
constexpr int LowNeed = 20;
constexpr float NormalFade = 0.08f;
// The pet takes its last squish of the tutorial in before the tutorial moves on.
constexpr float LastSquishPauseSeconds = 1.0f;
constexpr float IdleVoiceDelay = 1.0f;
constexpr float LootBoxRevealSeconds = 1.5f;
// In degrees, measured over the three angles together. Closer than this, Turn jumps to the target
// and stops, where easing alone would only creep nearer.
constexpr float TurnTolerance = 0.1f;
// The mouth's front, toward whoever looks at the pet: sprites face the camera along -z.
constexpr glm::vec3 InFrontOfMouth{0.0f, 0.0f, -0.125f};

constexpr glm::vec3 SelfieModelPosition{0.0f, -0.27f, 0.0f};
constexpr float SelfieScale = 4.0f;
constexpr glm::vec3 SelfiePosition{0.0f, -2.0f, -2.0f};
constexpr float SelfieTurn = 180.0f;
constexpr float SelfieMinScale = 3.0f;
constexpr float SelfieMaxScale = 6.0f;
constexpr float ARSelfieScale = 0.09f;
constexpr glm::vec3 ARSelfieRotation{-12.0f, -8.0f, 0.0f};
constexpr glm::vec3 ARSelfiePosition{-0.02f, -0.12f, 0.2f};
constexpr float ARMinScale = 2.0f;
constexpr float ARMaxScale = 6.0f;

bool IsOneOf(S s, std::initializer_list<S> states) {
    return std::find(states.begin(), states.end(), s) != states.end();
}

// The resting states the home keeps replacing by the default of the moment. Asked in every
// frame, so a switch rather than a list.
bool IsResting(S s) {
    switch (s) {
    case S::Idle:
    case S::Tired:
    case S::IdleSit:
    case S::Sleeping:
    case S::UnhappyLoop:
    case S::TiredSit:
    case S::Hungry:
    case S::HungrySit:
    case S::UnhappySit:
        return true;
    // Loops such as TongueOutSit and HappyLoopSit are left out on purpose of the rule: UpdateState
    // then holds them instead of replacing them by the default.
    default:
        return false;
    }
}

bool IsSquishing(S s) {
    return s == S::Squishing || s == S::SquishingSit;
}

// A state and its sitting twin: changing rooms swaps them without a fade or a sound.
bool IsPostureSwap(S from, S to) {
    // Listed once and compared both ways round. A pair that is missing here, such as Squishing and
    // SquishingSit, gets the normal fade.
    constexpr std::pair<S, S> Twins[] = {{S::Idle, S::IdleSit},
                                         {S::Tired, S::TiredSit},
                                         {S::UnhappyLoop, S::UnhappySit},
                                         {S::Hungry, S::HungrySit}};
    for (const auto& [standing, sitting] : Twins) {
        if ((from == standing && to == sitting) || (from == sitting && to == standing)) {
            return true;
        }
    }
    return false;
}

// Nothing for once states, so tapping again during a reaction does not start it over, and nothing
// for Sleeping, which a tap here does not disturb.
std::optional<S> TapReaction(S s) {
    switch (s) {
    case S::Idle:
        return S::Happy;
    case S::Tired:
        return S::TiredTouch;
    case S::IdleSit:
        return S::HappySit;
    case S::UnhappyLoop:
        return S::UnhappyTouch;
    case S::TiredSit:
        return S::TiredSitTouch;
    case S::Hungry:
        return S::HungryTouch;
    case S::HungrySit:
        return S::HungrySitTouch;
    case S::UnhappySit:
        return S::UnhappySitTouch;
    default:
        return std::nullopt;
    }
}

bool RepeatsVoice(S s) {
    return IsOneOf(
        s, {S::Idle, S::Unhappy, S::Tired, S::IdleSit, S::UnhappyLoop, S::TiredSit, S::Hungry, S::HungrySit});
}

// A null category means that the state is silent.
struct Voice {
    const char* category = nullptr;
    float delay = 0.0f;
};

Voice VoiceOf(S s) {
    if (IsOneOf(s, {S::Idle, S::IdleSit})) {
        return {"idle", IdleVoiceDelay};
    }
    if (IsOneOf(s, {S::Happy, S::HappySit, S::HappyLoopSit})) {
        return {"happy"};
    }
    if (IsOneOf(s, {S::Unhappy, S::UnhappyLoop, S::UnhappyTouch, S::UnhappySitTouch})) {
        return {"sad"};
    }
    if (IsOneOf(s, {S::Tired, S::TiredSit, S::TiredTouch, S::TiredSitTouch})) {
        return {"yawn"};
    }
    if (IsOneOf(s, {S::Eating, S::EatSit})) {
        return {"eatNom"};
    }
    if (IsOneOf(s, {S::Hungry, S::HungrySit, S::HungryTouch, S::HungrySitTouch})) {
        return {"hungry"};
    }
    return {};
}

// Reactions are not remembered, so that coming back to the same resting state stays quiet.
bool RemembersVoice(S s) {
    // Tired, then a tap, then Tired again: TiredTouch yawns but leaves Tired as the last
    // remembered state, so the return is silent. Happy is remembered, so going back to Idle after
    // it speaks again.
    return !IsOneOf(s, {S::Squishing, S::Eating, S::EatSit, S::SquishingSit, S::HungryTouch, S::TiredTouch,
                        S::UnhappyTouch, S::HungrySitTouch, S::TiredSitTouch, S::UnhappySitTouch});
}

std::string SecondsText(float seconds) {
    char text[32];
    // Gives 1.5 as "1.5", where std::to_string would write "1.500000".
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

} // namespace

// Works from its arguments alone, and the order of the tests is the priority: customization
// screen, tutorial, energy, fullness, happiness. With energy 15 and fullness 10 on the hunger
// screen the pet is TiredSit, because energy is asked first.
PombleState PombleWibbet::ChooseRestingState(const Surroundings& around, PombleState currentDefault) {
    const std::string_view screen = around.mainScreen;
    const bool happyRoom = screen == UIManager::HappyScreen;
    // In the happy room the pet sits until a tap makes it stand, see ReactToTap.
    const bool sittingRoom = screen == UIManager::HungerScreen || screen == UIManager::SleepScreen ||
                             (happyRoom && !around.isStandingInHappyScreen);
    if (screen == UIManager::CustomizationScreen) {
        return S::Idle;
    }
    if (!around.tutorialCompleted) {
        // Without the home screen there is no tutorial step to go by, so the pet keeps the default
        // it had.
        if (!around.hasScreenManager) {
            return currentDefault;
        }
        const int step = around.tutorialStep;
        // The steps script the pose whatever the meters say: 7 to 11 sit, 15 is tired, 16 to 21
        // are tired and sitting, 22 sits again. Another step, such as 5, gives Idle.
        if (step >= 7 && step <= 11) {
            return S::IdleSit;
        }
        if (step == 15) {
            return S::Tired;
        }
        if (step >= 16 && step <= 21) {
            return S::TiredSit;
        }
        return step == 22 ? S::IdleSit : S::Idle;
    }
    if (around.energy < LowNeed) {
        return sittingRoom && around.hasScreenManager ? S::TiredSit : S::Tired;
    }
    if (around.fullness < LowNeed) {
        return sittingRoom ? S::HungrySit : S::Hungry;
    }
    // From here on energy and fullness are known to be sufficient, so happiness alone decides
    // between the idle and the unhappy states.
    if (around.happiness >= LowNeed) {
        return around.inMasterScene && around.hasScreenManager && sittingRoom ? S::IdleSit : S::Idle;
    }
    if (!around.hasScreenManager) {
        return S::UnhappyLoop;
    }
    if (screen == UIManager::HungerScreen || screen == UIManager::SleepScreen) {
        return S::UnhappySit;
    }
    if (happyRoom) {
        return around.isStandingInHappyScreen ? S::UnhappyLoop : S::UnhappySit;
    }
    return S::UnhappyLoop;
}

void PombleWibbet::Awake() {
    assert(AppManager::instance != nullptr && "the pet needs the service hub");
    animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    squishable = GetGameObject().GetComponent<Squishable>();
    pinchZoom = GetGameObject().GetComponent<PinchZoom>();
    touchAndDrag = GetGameObject().GetComponent<TouchAndDrag>();
    // LookAround reads this without a null check, so it has to be set before the first Update.
    meterManager = &AppManager::instance->GetMeterManager();
    ShowTongue(false);
    // Needs the components fetched above, and sets the mode that MaySpeak, UpdateState and
    // SetCostume go by.
    TakeCreationPose(GetGameObject().GetSceneManager().GetActiveSceneName());
    SetState(S::Idle);
    // The sound code tests this pointer for null; assigned before SetState, it could let the
    // opening state already speak.
    pombleManager = &AppManager::instance->GetPombleManager();
}

void PombleWibbet::TakeCreationPose(std::string_view sceneName) {
    // The input components are optional: a pet without one of them passes null here and in
    // zoomLimits.
    const auto disable = [](engine::Component* component) {
        if (component != nullptr) {
            component->SetEnabled(false);
        }
    };
    const auto zoomLimits = [this](float minScale, float maxScale) {
        if (pinchZoom != nullptr) {
            pinchZoom->targetObject = &GetGameObject();
            pinchZoom->minScale = minScale;
            pinchZoom->maxScale = maxScale;
        }
    };
    engine::Transform& transform = GetTransform();
    if (sceneName == SelfieScene) {
        mode = SelfieMode;
        disable(squishable);
        if (pombleModel != nullptr) {
            pombleModel->GetTransform().SetLocalPosition(SelfieModelPosition);
        }
        // The model was just moved inside the root, so the centre given by the template no longer
        // applies.
        if (auto* collider = GetGameObject().GetComponent<engine::SphereCollider>()) {
            collider->SetCenter(glm::vec3(0.0f));
        }
        transform.SetLocalScale(glm::vec3(SelfieScale));
        transform.SetLocalEulerAngles({0.0f, SelfieTurn, 0.0f});
        transform.SetPosition(SelfiePosition);
        zoomLimits(SelfieMinScale, SelfieMaxScale);
    } else if (sceneName == ARSelfieScene) {
        mode = SelfieARMode;
        disable(touchAndDrag);
        disable(pinchZoom);
        disable(squishable);
        // The parent comes first, because the scale, rotation and position below are local and are
        // meant relative to the camera. Without a camera the same numbers apply under the present
        // parent.
        if (engine::Camera* camera = engine::Camera::Main()) {
            transform.SetParent(&camera->GetTransform(), false);
        } else {
            App().GetLog().Write("[PombleWibbet] no main camera to hold the pet");
        }
        transform.SetLocalScale(glm::vec3(ARSelfieScale));
        transform.SetLocalEulerAngles(ARSelfieRotation);
        transform.SetLocalPosition(ARSelfiePosition);
    } else if (sceneName.starts_with(ARScenePrefix)) {
        mode = ARMode;
        disable(touchAndDrag);
        disable(pinchZoom);
        // The zoom is switched off for now, but its target and limits are stored for when it gets
        // enabled.
        zoomLimits(ARMinScale, ARMaxScale);
    } else {
        mode = DefaultMode;
        disable(touchAndDrag);
        disable(pinchZoom);
    }
}

void PombleWibbet::Update() {
    // A copy, not a reference: LookAround rewrites its cached value, and the steps below must
    // agree on one picture of the frame.
    const Surroundings around = LookAround();
    // The default is chosen first because UpdateState applies it in the same frame. The voice
    // comes after the state, so that it belongs to what the pet now does.
    ChooseDefaultState(around);
    UpdateState(around);
    SnapToDefaultIfAsked();
    RepeatVoice();
    if (rotating) {
        Turn();
    }
    // What the steps above did may have switched the room.
    ShowDropShadow(LookAround());
}

// Read in every frame, and nearly always unchanged: read again only once something it comes
// from moved.
const PombleWibbet::Surroundings& PombleWibbet::LookAround() {
    const engine::Store& store = App().GetStore();
    const UIManager* home = uiManager;
    // Whether the manager still exists is compared besides its id, so losing it under an unchanged
    // id also counts as a change.
    const Sources now{uiManager.GetId(), home != nullptr, store.GetVersion(),
                      home != nullptr ? home->GetMainScreenChanges() : 0,
                      GetGameObject().GetSceneManager().GetSceneLoads()};
    // During the tutorial the cache is bypassed, so a new step is seen in the frame it appears.
    if (now != seen.sources || !seen.around.tutorialCompleted) {
        seen = {ReadSurroundings(), now};
    }
    // Not among the compared sources, since a tap changes it from inside this class; it is copied
    // at each call instead.
    seen.around.isStandingInHappyScreen = isStandingInHappyScreen;
    return seen.around;
}

PombleWibbet::Surroundings PombleWibbet::ReadSurroundings() const {
    Surroundings around;
    around.hasScreenManager = uiManager != nullptr;
    around.mainScreen = CurrentMainScreen();
    around.inMasterScene = InMasterScene();
    around.tutorialCompleted = IsTutorialCompleted();
    // -1 lies outside the step ranges tested in this class.
    around.tutorialStep = uiManager != nullptr ? uiManager->GetTutorialStep() : -1;
    around.energy = meterManager->GetSleepPercentage();
    // A high value means well fed: ChooseRestingState takes less than 20 as hungry.
    around.fullness = meterManager->GetHungerPercentage();
    around.happiness = meterManager->GetPombleHappinessPercentage();
    around.asleep = meterManager->IsSleeping();
    return around;
}

void PombleWibbet::ChooseDefaultState(const Surroundings& around) {
    // Sleep overrides the choice by needs. defaultState doubles as the memory of it: the first
    // frame asleep starts FallingAsleep, later frames see Sleeping already there and leave the
    // clip to run.
    if (around.asleep) {
        if (defaultState != S::Sleeping) {
            SetState(S::FallingAsleep);
        }
        defaultState = S::Sleeping;
        return;
    }
    if (defaultState == S::Sleeping) {
        // Set before WakingUp starts, so that the clip has a waking state to end in; the next
        // frame chooses again by the needs.
        defaultState = S::IdleSit;
        SetState(S::WakingUp);
        return;
    }
    defaultState = ChooseRestingState(around, defaultState);
}

void PombleWibbet::UpdateState(const Surroundings& around) {
    // In the AR selfie the pet just sits idle: squishes, taps and the wardrobe are skipped.
    if (mode == SelfieARMode) {
        SetState(S::IdleSit);
        return;
    }
    if (around.hasScreenManager && squishable != nullptr) {
        // During the tutorial only its squish steps let the player squash the pet; once it is
        // done the pet is squishable again.
        squishable->SetEnabled(around.tutorialCompleted ||
                               (around.tutorialStep >= 12 && around.tutorialStep <= 14));
    }
    if (IsSquishingEnabled()) {
        // Passed on in each frame, so that the clothes take the same squashed shape as the body.
        if (wornCostume != nullptr) {
            wornCostume->SetSquishFromTopBlend(squishable->GetSquishFromTopBlend());
            wornCostume->SetSquishFromTopWhileSittingBlend(squishable->GetSquishFromTopWhileSittingBlend());
        }
        if (squishable->GetIsBeingSquished()) {
            SetState(isStanding ? S::Squishing : S::SquishingSit);
            return;
        }
        // The finger has let go: the squish state is a loop and would not end by itself.
        if (IsSquishing(state)) {
            SetState(defaultState);
            return;
        }
    }
    if (WasTapped() && ReactToTap(around)) {
        return;
    }
    // The request stays set while a squish or a tap returns earlier, and is served in a later
    // frame.
    if (around.mainScreen == UIManager::CustomizationScreen && playWardrobeAnimation) {
        SetState(S::Wardrobe);
        playWardrobeAnimation = false;
        return;
    }
    if (around.inMasterScene && IsResting(state)) {
        SetState(defaultState);
    } else {
        // Setting the same state again changes nothing for a loop, but it is what advances a once
        // state's timer.
        SetState(state);
    }
}

// A tap is a release with at most one finger, not taken by the UI, whose ray from the main camera
// hits the pet's collider. Selfie mode has no taps.
bool PombleWibbet::WasTapped() const {
    const engine::Input& input = App().GetInput();
    if (!input.WasPointerReleased() || input.GetTouchCount() > 1 || input.IsPointerTakenByUi() ||
        mode == SelfieMode) {
        return false;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::PhysicsWorld3D::For(App()).Raycast(camera->ScreenPointToRay(input.GetPointerPosition()));
    return hit && hit->GetGameObject().GetName() == GetGameObject().GetName();
}

bool PombleWibbet::ReactToTap(const Surroundings& around) {
    // On the happy screen a tap also makes the pet stand up. From IdleSit with its needs met it
    // plays Happy; the next frame no longer counts the room as a sitting one, so the default
    // becomes Idle, and Happy ends in that.
    if (around.mainScreen == UIManager::HappyScreen &&
        !IsOneOf(defaultState, {S::Tired, S::UnhappyLoop, S::TiredSit, S::Hungry})) {
        SetState(S::Happy);
        isStandingInHappyScreen = true;
        return true;
    }
    if (const std::optional<S> reaction = TapReaction(state)) {
        SetState(*reaction);
        return true;
    }
    return false;
}

void PombleWibbet::SnapToDefaultIfAsked() {
    if (!setStateToDefault) {
        return;
    }
    App().GetLog().Write(std::string("defaultState:") + PombleStateInfo::Of(defaultState)->name);
    // Restarts the clip even if the state is the same; marked as a screen switch, it gets no fade
    // and no voice.
    SetState(defaultState, true, true);
    setStateToDefault = false;
}

void PombleWibbet::RepeatVoice() {
    if (timeToNextSound <= 0.0f) {
        return;
    }
    timeToNextSound -= App().GetTime().DeltaTime();
    if (timeToNextSound <= 0.0f) {
        // Renewed before trying to speak: if MaySpeak refuses, TryToPlaySound returns without
        // touching the timer, which would then stay at zero or below and end the repeats.
        timeToNextSound = App().GetRandom().Range(MIN_TIME_TO_NEXT_SOUND, MAX_TIME_TO_NEXT_SOUND);
        TryToPlaySound(true);
    }
}

void PombleWibbet::Turn() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 current = transform.GetLocalEulerAngles();
    if (glm::distance(current, targetRotation) > TurnTolerance) {
        // Covers a share of the remaining angle, so the turn slows down toward its end. With speed
        // 5 and a frame of 0.02 seconds the share is 0.1: of 90 degrees left, 9 are turned. The
        // clamp keeps a long frame from overshooting.
        const float step = std::clamp(App().GetTime().DeltaTime() * rotationSpeed, 0.0f, 1.0f);
        transform.SetLocalEulerAngles(current + (targetRotation - current) * step);
    } else {
        transform.SetLocalEulerAngles(targetRotation);
        rotating = false;
    }
}

void PombleWibbet::ShowDropShadow(const Surroundings& around) {
    // Leaves the shadow as it is, so a newly built one stays hidden through the tutorial.
    if (!around.hasScreenManager || dropShadow == nullptr || !around.tutorialCompleted) {
        return;
    }
    const std::string_view screen = around.mainScreen;
    dropShadow->SetActive(screen != UIManager::SleepScreen && screen != UIManager::BestieScreen);
}

// Safe to call with the current state, and called that way in each frame. A restart counts as a
// change even then. A value without a row is logged and the present state stays.
void PombleWibbet::SetState(PombleState s, bool restart, bool switchingScreen) {
    restartAnim = restart;
    isSwitchingScreen = switchingScreen;
    const PombleStateInfo* row = PombleStateInfo::Of(s);
    if (row == nullptr) {
        App().GetLog().Write("pomble default");
        return;
    }
    const bool changed = s != state || restartAnim;
    if (row->isLoop) {
        if (changed) {
            EnterLoopState(*row);
        }
        isStanding = row->isStanding;
        // Other loops put the tongue away at each call. This method does not bring it out, it
        // merely leaves it alone in TongueOutSit.
        if (s != S::TongueOutSit) {
            ShowTongue(false);
        }
        return;
    }
    if (changed) {
        EnterOnceState(*row);
    }
    TickOnceState(*row);
}

void PombleWibbet::PassPostureToSquish(const PombleStateInfo& row) {
    if (IsSquishingEnabled()) {
        // A disabled Squishable is not told, so its values are those of the last state entered
        // while it was enabled.
        squishable->SetIsStanding(isStanding);
        squishable->SetCanSquish(row.canSquish);
    }
}

float PombleWibbet::ChooseFadeAndVoice(PombleState next) {
    const PombleState previous = state;
    // Must come before TryToPlaySound, which picks the voice by the current state.
    state = next;
    if (IsPostureSwap(previous, next) || isSwitchingScreen) {
        isSwitchingScreen = false;
        return 0.0f;
    }
    TryToPlaySound(false);
    return NormalFade;
}

void PombleWibbet::EnterLoopState(const PombleStateInfo& row) {
    PassPostureToSquish(row);
    const float fade = ChooseFadeAndVoice(row.state);
    if (pombleManager != nullptr) {
        // UpdateState leaves a squish by setting defaultState, and entering that loop state is
        // what stops the squish sound.
        if (IsSquishing(row.state)) {
            pombleManager->PlaySound("squish", 0.0f);
        } else {
            pombleManager->StopSquishLoop();
        }
    }
    PlayAnimation(row.animation, fade);
    // Cleared only after PlayAnimation has read it.
    restartAnim = false;
}

void PombleWibbet::EnterOnceState(const PombleStateInfo& row) {
    PassPostureToSquish(row);
    stateTimer = 0.0f;
    if (row.state == S::EatingAR && crumbs != nullptr) {
        crumbs->Play();
    }
    const float fade = ChooseFadeAndVoice(row.state);
    const std::string animation(ChooseAnimation(row));
    PlayAnimation(animation, fade);
    // Asked for the clip just chosen, not for the row's own, so a variant lasts as long as its own
    // clip.
    if (const std::optional<float> length =
            animator != nullptr ? animator->GetClipLength(animation) : std::nullopt) {
        stateLength = *length;
        App().GetLog().Write("animVariation:" + animation + "  stateLength:" + SecondsText(stateLength));
    }
    restartAnim = false;
}

// Happy and Wardrobe pick from a list at random and Dance1 follows the equipped dance; for these
// the animation in the table is not used.
std::string_view PombleWibbet::ChooseAnimation(const PombleStateInfo& row) const {
    engine::Random& random = App().GetRandom();
    switch (row.state) {
    case S::Happy:
        return happyAnimations[static_cast<std::size_t>(random.Range(0, 2))];
    case S::Wardrobe:
        return wardrobeAnimations[static_cast<std::size_t>(random.Range(0, 2))];
    case S::Dance1: {
        const DanceManager& dances = AppManager::instance->GetDanceManager();
        return dances.GetAnimation(dances.GetEquippedDance());
    }
    default:
        return row.animation;
    }
}

void PombleWibbet::PlayAnimation(std::string_view animation, float fade) {
    // With no value the start is left to the animator; zero forces the clip back to its beginning.
    const std::optional<float> fromStart = restartAnim ? std::optional<float>(0.0f) : std::nullopt;
    if (animator != nullptr) {
        animator->CrossFade(animation, fade, engine::Animator::AnyLayer, fromStart);
    }
    if (wornCostume != nullptr) {
        wornCostume->SetAnimation(animation, fade, restartAnim);
    }
}

void PombleWibbet::TickOnceState(const PombleStateInfo& row) {
    isStanding = row.isStanding;
    // Entering a state already counts its first frame. With a length of 2 seconds and frames of
    // 0.5 the fourth call reaches 2.0 and ends the state.
    stateTimer += App().GetTime().DeltaTime();
    // Tested before the length, so the pet also appears in a frame that passes both limits at
    // once.
    if (row.state == S::LootBox && stateTimer > LootBoxRevealSeconds) {
        SetInvisible(false);
    }
    if (stateTimer < stateLength) {
        return;
    }
    stateTimer = 0.0f;
    if (InMasterScene()) {
        if (IsDance(row.state)) {
            didFinishDance = true;
        }
        SetState(defaultState);
    } else {
        // The states named in this column are loops, so this nested call does not lead to another
        // one.
        SetState(row.endsIn);
    }
}

bool PombleWibbet::MaySpeak() const {
    if (pombleManager == nullptr) {
        return false;
    }
    // In the home the pet keeps quiet while a pop-up is open or the UI is not set; the selfie and
    // AR modes have no such condition.
    return mode != DefaultMode || (uiManager != nullptr && uiManager->NoPopUpsOpen());
}

void PombleWibbet::TryToPlaySound(bool forced) {
    if (!MaySpeak()) {
        return;
    }
    // Set before the check for a repeated state, so a silent return to a resting state still
    // starts the wait for its next sound.
    timeToNextSound =
        RepeatsVoice(state) ? App().GetRandom().Range(MIN_TIME_TO_NEXT_SOUND, MAX_TIME_TO_NEXT_SOUND) : 0.0f;
    if (state == lastStateSoundPlayed && !forced) {
        return;
    }
    if (const Voice voice = VoiceOf(state); voice.category != nullptr) {
        pombleManager->PlaySound(voice.category, voice.delay);
    }
    // Remembered even without a voice of its own: after Full, which is silent, Idle speaks again.
    if (RemembersVoice(state)) {
        lastStateSoundPlayed = state;
    }
}

void PombleWibbet::OnFullSquish() {
    App().GetLog().Write("OnFullSquish");
    // Without the home UI a squish adds no happiness either.
    if (uiManager == nullptr) {
        return;
    }
    const int step = uiManager->GetTutorialStep();
    if (step == 12 || step == 13) {
        uiManager->AdvanceTutorial();
    } else if (step == 14) {
        // The last squish of the tutorial: the pet has had enough for now.
        if (squishable != nullptr) {
            squishable->SetTouchingEnabled(false);
        }
        UIManager* home = uiManager;
        // The step is advanced after the pause, while touching is already off, so a further squish
        // cannot be made meanwhile.
        Invoke("AdvanceTutorial", LastSquishPauseSeconds, [home] { home->AdvanceTutorial(); });
    }
    meterManager->IncreasePombleHappiness(1);
}

void PombleWibbet::ShowTongue(bool b) {
    if (tongue != nullptr) {
        tongue->SetActive(b);
    }
}

// Takes off the old costume first, so NoCostume, or a template that cannot be instantiated, leaves
// the pet bare with both costume pointers null.
void PombleWibbet::SetCostume(int id) {
    engine::Application& app = App();
    app.GetLog().Write("set costume: " + std::to_string(id));
    engine::SceneManager& scenes = GetGameObject().GetSceneManager();
    if (costume != nullptr) {
        scenes.Destroy(*costume);
        costume = nullptr;
        wornCostume = nullptr;
    }
    if (id == CostumeManager::NoCostume) {
        return;
    }
    // The template depends on the equipped pet as well as on the costume.
    const std::string& model = AppManager::instance->GetCostumeManager().GetCostumeTemplate(
        id, AppManager::instance->GetPombleManager().GetEquippedPomble());
    costume = scenes.Instantiate(model, &GetTransform());
    if (costume == nullptr) {
        return;
    }
    engine::Transform& placed = costume->GetTransform();
    // In selfie mode the body model is shifted inside the root, and the costume has to be shifted
    // by the same amount to fit.
    placed.SetLocalPosition(mode == SelfieMode ? SelfieModelPosition : glm::vec3(0.0f));
    placed.SetLocalScale(glm::vec3(1.0f));
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    wornCostume = costume->GetComponent<Costume>();
    if (wornCostume != nullptr && animator != nullptr) {
        // Mid-fade the body is already on its way to the next clip.
        const engine::AnimatorStateInfo playing =
            animator->GetNextStateInfo().value_or(animator->GetCurrentStateInfo());
        // Joins the clip at the same point: if the body is 40 percent through, the costume starts
        // at 0.4.
        wornCostume->UpdateAnimation(playing.name, 0, playing.normalizedTime);
    }
}

void PombleWibbet::SetInvisible(bool b) {
    if (pombleModel != nullptr) {
        // Switches the model's children, which draw the pet, and not the model itself, so the
        // object with the animator and the rig stays active. The tongue lies a level deeper and
        // keeps its own setting.
        for (engine::Transform* child : pombleModel->GetTransform().GetChildren()) {
            child->GetGameObject().SetActive(!b);
        }
    }
    if (wornCostume != nullptr) {
        wornCostume->SetInvisible(b);
    }
}

glm::vec3 PombleWibbet::GetValidMouthPosition() const {
    if (crumbs == nullptr) {
        return GetTransform().GetPosition();
    }
    const engine::Transform& mouth = crumbs->GetTransform();
    // Added in the parent's space, so the offset grows and turns with the pet but ignores the
    // crumbs' own rotation and scale. Without crumbs the pet's root position stands in.
    const glm::vec3 local = mouth.GetLocalPosition() + InFrontOfMouth;
    const engine::Transform* parent = mouth.GetParent();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

void PombleWibbet::SetUiManager(UIManager* ui) {
    // LookAround compares the manager's id, so a different one makes it read the surroundings
    // afresh at its next call.
    uiManager = ui;
}

engine::Animator* PombleWibbet::GetAnimator() const {
    return animator;
}

// Replaces a turn still under way. The speed is the share of the remaining angle covered per
// second; at zero the pet does not move and the turn stays pending.
void PombleWibbet::RotateTo(const glm::vec3& targetRot, float speed) {
    targetRotation = targetRot;
    rotationSpeed = speed;
    rotating = true;
}

bool PombleWibbet::InMasterScene() const {
    return GetGameObject().GetSceneManager().GetActiveSceneName() == SceneNames::Master;
}

bool PombleWibbet::IsSquishingEnabled() const {
    // Both parts matter to callers, which use squishable without a check of their own once this is
    // true.
    return squishable != nullptr && squishable->IsEnabled();
}

bool PombleWibbet::IsTutorialCompleted() const {
    return AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted();
}

std::string_view PombleWibbet::CurrentMainScreen() const {
    // An empty name stands for having no home UI.
    return uiManager != nullptr ? std::string_view(uiManager->GetCurrentMainScreenName())
                                : std::string_view();
}

} // namespace game
