#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Characters/PombleState.h"

namespace engine {
class Animator;
class Burst;
class GameObject;
} // namespace engine

namespace game {

class Costume;
class MeterManager;
class PinchZoom;
class PombleManager;
class Squishable;
class TouchAndDrag;
class UIManager;

// Brings a pet to life: each frame it picks a resting state from the needs and the room shown,
// reacts to squishes and taps, plays the one-shot reactions others ask for (eating, dancing, the
// camera modes' tricks) and keeps the pet's voice going. The states are animator states of the
// pet's model, played in step on the costume it wears.
class PombleWibbet final : public engine::Component {
public:
    static constexpr const char* Tag = "PombleWibbet";
    static constexpr float MIN_TIME_TO_NEXT_SOUND = 5.0f;
    static constexpr float MAX_TIME_TO_NEXT_SOUND = 7.0f;

    // The modes, chosen by the scene the pet is made in.
    static constexpr const char* DefaultMode = "Default";
    static constexpr const char* ARMode = "AR";
    static constexpr const char* SelfieMode = "Selfie";
    static constexpr const char* SelfieARMode = "SelfieAR";

    // What the pet knows of where it is when it picks its resting state.
    struct Surroundings {
        bool hasScreenManager = false;
        std::string_view mainScreen; // the room shown; empty without a screen manager
        bool inMasterScene = false;
        bool tutorialCompleted = true;
        int tutorialStep = -1; // -1: no tutorial runs
        bool isStandingInHappyScreen = false;
        int energy = 100;
        int fullness = 100;
        int happiness = 100;
        bool asleep = false;
    };

    // The resting state of an awake pet: the customisation room first, then the tutorial, then
    // energy before fullness before happiness, so a tired, hungry, sad pet shows tiredness.
    static PombleState ChooseRestingState(const Surroundings& around, PombleState currentDefault);
    static bool IsDance(PombleState s) { return s == PombleState::Dance1; }

    void Awake() override;
    void Update() override;

    // Enters a state, or keeps a state already entered ticking. A restart plays the animation
    // from its start; a screen switch makes the entry instant and silent.
    void SetState(PombleState s, bool restartAnim = false, bool isSwitchingScreen = false);
    // Called by the squish component each time a squash goes deep enough.
    void OnFullSquish();
    bool GetDidFinishDance() const { return didFinishDance; }
    void SetDidFinishDance(bool b) { didFinishDance = b; }
    void ShowTongue(bool b);
    // 0 takes the costume off; any other id dresses the pet in that costume's model for it.
    void SetCostume(int id);
    void SetInvisible(bool b);
    // Where food must arrive to be eaten, in the world.
    glm::vec3 GetValidMouthPosition() const;
    // Starts an eased turn to local Euler angles (degrees).
    void RotateTo(const glm::vec3& targetRot, float speed);
    void SetUiManager(UIManager* ui);

    const std::string& GetMode() const { return mode; }
    PombleState GetDefaultState() const { return defaultState; }
    engine::GameObject* GetCostume() const { return costume; }
    engine::Animator* GetAnimator() const;

    PombleState state = PombleState::Idle;
    bool setStateToDefault = false;

    // Parts of the pet's template.
    engine::Handle<engine::GameObject> pombleModel; // its children are what SetInvisible hides
    engine::Handle<engine::GameObject> tongue;      // optional
    engine::Handle<engine::Burst> crumbs;           // the eating burst; its place marks the mouth
    engine::Handle<engine::GameObject> dropShadow;

private:
    // What the last look around saw and the versions of what it read: the store's, the room
    // shown and the scene loads. During the tutorial its step moves with none of them.
    struct Sources {
        engine::ObjectSlots::Id uiManager;
        bool hasUiManager = false;      // a destroyed one keeps its id
        std::uint64_t storeVersion = 0; // none yet
        std::uint64_t mainScreenChanges = 0;
        std::uint64_t sceneLoads = 0;
        bool operator==(const Sources&) const = default;
    };
    struct SeenAround {
        Surroundings around;
        Sources sources;
    };

    const Surroundings& LookAround();
    Surroundings ReadSurroundings() const;
    void ChooseDefaultState(const Surroundings& around);
    void UpdateState(const Surroundings& around);
    bool WasTapped() const;
    bool ReactToTap(const Surroundings& around);
    void SnapToDefaultIfAsked();
    void RepeatVoice();
    void Turn();
    void ShowDropShadow(const Surroundings& around);

    void EnterLoopState(const PombleStateInfo& row);
    void EnterOnceState(const PombleStateInfo& row);
    void TickOnceState(const PombleStateInfo& row);
    void PassPostureToSquish(const PombleStateInfo& row);
    float ChooseFadeAndVoice(PombleState next);
    void PlayAnimation(std::string_view animation, float fade);
    std::string_view ChooseAnimation(const PombleStateInfo& row) const;
    void TryToPlaySound(bool forced);
    bool MaySpeak() const;

    bool InMasterScene() const;
    bool IsSquishingEnabled() const;
    bool IsTutorialCompleted() const;
    std::string_view CurrentMainScreen() const;

    void TakeCreationPose(std::string_view sceneName);

    engine::Handle<engine::Animator> animator;
    engine::Handle<Squishable> squishable;
    engine::Handle<PinchZoom> pinchZoom;
    engine::Handle<TouchAndDrag> touchAndDrag;
    engine::Handle<MeterManager> meterManager;
    engine::Handle<PombleManager> pombleManager;
    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::GameObject> costume;
    engine::Handle<Costume> wornCostume;

    float stateTimer = 0.0f;
    float stateLength = 0.0f;
    std::string mode = DefaultMode;
    glm::vec3 targetRotation{0.0f};
    float rotationSpeed = 0.0f;
    bool rotating = false;
    PombleState defaultState = PombleState::Idle;
    PombleState lastStateSoundPlayed = PombleState::Idle;
    bool isStanding = true;
    bool isStandingInHappyScreen = false;
    float timeToNextSound = 0.0f;
    bool didFinishDance = false;
    bool restartAnim = false;
    bool playWardrobeAnimation = true;
    bool isSwitchingScreen = false;
    SeenAround seen;

    static constexpr std::array<const char*, 2> happyAnimations{"happy", "happy2"};
    static constexpr std::array<const char*, 2> wardrobeAnimations{"wardrobe1", "wardrobe2"};
};

} // namespace game
