#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/PendingPose.h"

namespace engine {

// Plays the states of an animator table. Each layer has a current state and, during a cross-fade,
// a next state whose weight grows from 0 to 1; the renderer blends their poses by that weight.
//
// Timing: the animator advances in its LateUpdate, after every Update of the frame. A Play or
// CrossFade takes effect at once (the queries answer the new state); the time that Update reads
// is the time reached at the end of the previous frame. Events fire while it advances and reach
// the AnimationEventListener components of its object (or of the nearest parent that has any).
// Triggers stay set until a transition takes them or they are reset. A disabled animator, or one
// on an inactive object, holds its state and time. The pose it moves its object to is worked out
// only when the object's transform is next read or set (headless, frames go by unread).
class Animator final : public Component, public PendingPose {
public:
    static constexpr int AnyLayer = -1;

    ~Animator();

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The table assets/anim/<model>.json.
    void LoadController(std::string_view model);
    const AnimatorController* GetController() const { return _controller.get(); }

    // Without a time, a state that is already playing goes on; with one it (re)starts there.
    // AnyLayer means the first layer that has the state. False (and a log line) for an unknown state.
    bool Play(std::string_view state, int layer = AnyLayer,
              std::optional<float> normalizedTime = std::nullopt);
    bool PlayInFixedTime(std::string_view state, int layer = AnyLayer,
                         std::optional<float> seconds = std::nullopt);
    // Fades from the current state to `state` over a fraction of the current state's length.
    bool CrossFade(std::string_view state, float normalizedFadeDuration, int layer = AnyLayer,
                   std::optional<float> normalizedTimeOffset = std::nullopt);
    bool CrossFadeInFixedTime(std::string_view state, float fadeSeconds, int layer = AnyLayer,
                              std::optional<float> timeOffsetSeconds = std::nullopt);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    int GetLayerCount() const { return static_cast<int>(_layers.size()); }
    bool HasState(std::string_view state, int layer = AnyLayer) const;
    // During a cross-fade the current state is still the one being left.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The current state's name alone (empty for none), valid while the table is: for checks made
    // every frame.
    std::string_view GetCurrentStateName(int layer = 0) const;
    std::optional<AnimatorStateInfo> GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // Weight of the next state in a cross-fade (0 when none).
    float GetTransitionWeight(int layer = 0) const;
    // Length in seconds of the clip of that name among the table's clips.
    std::optional<float> GetClipLength(std::string_view clip) const;

    float GetSpeed() const { return _speed; }
    // Multiplies every state's own speed; below 0 counts as 0.
    void SetSpeed(float speed);

    void LateUpdate() override;
    // The pose the playing states give at their present times.
    void WritePose() override;

private:
    struct Playback {
        int state = -1;
        double seconds = 0.0; // into the clip, already multiplied by the speeds
        bool entered = true;  // not yet advanced since it started
        // Where the state's motion curves were last sampled.
        mutable std::size_t positionKey = 0;
        mutable std::size_t rotationKey = 0;
    };
    struct LayerPlayback {
        const AnimatorController::Layer* table = nullptr;
        // By state, the transitions that may leave it in the order they are tried (those from
        // any state first), worked out once per table.
        std::vector<std::vector<const AnimatorTransition*>> exits;
        std::vector<std::vector<const AnimatorTransition*>>
            untriggeredExits; // those of `exits` without a trigger
        Playback current;
        std::optional<Playback> next;
        float fadeElapsed = 0.0f;
        float fadeSeconds = 0.0f;
    };
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    struct Resolved {
        int layer;
        int state;
    };
    // A steady layer's playing state: all that advancing it needs.
    struct SteadyClock {
        Playback* playback;
        float stateSpeed; // the state's own speed, at least 0
    };

    std::optional<Resolved> Resolve(std::string_view state, int layer) const;
    const AnimatorState& StateOf(int layer, const Playback& playback) const;
    double NormalizedTime(int layer, const Playback& playback) const;
    static double NormalizedTime(const AnimatorState& state, const Playback& playback);
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
    bool IsCurrentOrNext(const LayerPlayback& playback, int state) const;
    void Jump(int layer, int state, double seconds);
    void Fade(int layer, int state, float fadeSeconds, double seconds);
    void Advance(float seconds);
    void AdvancePlayback(int layer, Playback& playback, float seconds,
                         std::vector<std::string>& events) const;
    void MoveOn(Playback& playback, const AnimatorState& state, float seconds) const;
    bool PlaysMotion() const;
    // Every layer holds one state that fires no event and leaves by no exit that needs no
    // trigger: while no trigger is set, advancing only moves its time (and so its pose) on.
    bool StatesAreSteady() const;
    // The transitions that may leave the layer's current state now.
    const std::vector<const AnimatorTransition*>& ExitsOf(const LayerPlayback& playback) const;
    void TakeTransition(int layer);
    // After any layer's current or next state changed.
    void NoteStatesChanged();
    // The pose a playback's keys give, or `rest` where it has none.
    static Pose PoseOf(const AnimatorState& state, const Playback& at, const Pose& rest);
    void ApplyMotion();
    // Writes the pose deferred by an earlier frame before the states change.
    void SettlePose();
    void DropDeferredPose();
    void Deliver(const std::vector<std::string>& events);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerPlayback> _layers;
    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _reportedTriggers;
    float _speed = 1.0f;
    bool _playsMotion = false; // some layer's current or next state has motion keys
    bool _statesAreSteady = false;
    std::vector<SteadyClock> _steadyClocks; // while the states are steady
    bool _motionApplied = false;
    bool _poseDeferred = false;
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
