/*
 * Moves each layer's playing states through time, fires the events they pass, takes transitions
 * and gives the object's transform a pose to work out later. Requests by name are resolved to a
 * layer and a state number, and Jump or Fade then replaces that layer's current or next playback.
 * Each frame Advance moves the clocks, ends finished fades, tries the exits, defers the pose and
 * delivers events last. Cached flags and clocks let quiet frames skip most of this, so
 * NoteStatesChanged has to follow every change of a current or next state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/anim/AnimationEventListener.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A frame that spans many loops of a very short clip fires each event at most this often.
constexpr double MaxEventRepeatsPerAdvance = 8.0;

// How many times the playhead passes `eventTime` (or the same point of a later loop) while it
// moves from `from` to `to`; a start exactly on the event counts when `inclusive`.
double Crossings(double eventTime, double from, double to, bool loop, bool inclusive) {
    // Without looping the span is (from, to], or [from, to] when inclusive, so an event that lies
    // exactly at the end of one advance does not fire again at the start of the next.
    if (!loop) {
        const bool after = inclusive ? eventTime >= from : eventTime > from;
        return after && eventTime <= to ? 1.0 : 0.0;
    }
    // Each floor steps up by one whenever the event point is reached in another loop, so the
    // difference is the number of passes. With the event at 0.25, moving from 0.9 to 2.3 gives
    // floor(2.05) - floor(0.65) = 2.
    double count = std::floor(to - eventTime) - std::floor(from - eventTime);
    // The difference leaves out a start exactly on the event: from 0 to 0.1 with the event at 0
    // gives 0 - 0. The one added here lets such an event fire when the state is entered.
    if (inclusive && from - eventTime == std::floor(from - eventTime)) {
        count += 1.0;
    }
    return std::min(count, MaxEventRepeatsPerAdvance);
}

// Turns a normalized time that may run past 1 into a position on the curves: 2.25 becomes 0.25 in
// a looping state, and 1.0 in one that does not loop, which so holds its last pose.
float MotionTime(const AnimatorState& state, double normalizedTime) {
    if (state.loop) {
        return static_cast<float>(normalizedTime - std::floor(normalizedTime));
    }
    return static_cast<float>(std::clamp(normalizedTime, 0.0, 1.0));
}

// Builds the list of exits for each state number. The entries point into the table's own
// transitions, so they are valid only while the controller that owns the table is held.
std::vector<std::vector<const AnimatorTransition*>> ExitsByState(const AnimatorController::Layer& table) {
    std::vector<std::vector<const AnimatorTransition*>> exits(table.states.size());
    for (std::size_t state = 0; state < exits.size(); ++state) {
        // Two passes put the transitions from any state ahead of the state's own, and each group
        // keeps the table's order. TakeTransition takes the first that fits, so this order is the
        // priority.
        for (const bool fromAnyState : {true, false}) {
            for (const AnimatorTransition& transition : table.transitions) {
                const bool isAnyState = transition.from == AnimatorTransition::AnyState;
                // A transition from any state would otherwise also apply in its own target and
                // could restart it again and again; it is listed there only when the table allows
                // it.
                const bool restartsItself =
                    isAnyState && transition.to == static_cast<int>(state) && !transition.canTransitionToSelf;
                if (isAnyState == fromAnyState &&
                    (isAnyState || transition.from == static_cast<int>(state)) && !restartsItself) {
                    exits[state].push_back(&transition);
                }
            }
        }
    }
    return exits;
}

// The exits that need no trigger, in the same order: all that can be taken while none is set.
std::vector<std::vector<const AnimatorTransition*>>
UntriggeredExits(const std::vector<std::vector<const AnimatorTransition*>>& exits) {
    std::vector<std::vector<const AnimatorTransition*>> untriggered(exits.size());
    for (std::size_t state = 0; state < exits.size(); ++state) {
        std::copy_if(exits[state].begin(), exits[state].end(), std::back_inserter(untriggered[state]),
                     [](const AnimatorTransition* transition) { return transition->trigger.empty(); });
    }
    return untriggered;
}

} // namespace

// A transform still waiting for this animator's pose has to get it now, while the layers it is
// computed from exist.
Animator::~Animator() {
    if (_poseDeferred) {
        GetTransform().SettlePose();
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The waiting pose would be computed from the layers replaced below, so it is dropped before
    // they go.
    DropDeferredPose();
    _controller = std::move(controller);
    // The old layers point into the previous table, which may be gone once the controller is
    // replaced, so they are cleared without being read.
    _layers.clear();
    if (_controller) {
        for (const AnimatorController::Layer& layer : _controller->GetLayers()) {
            LayerPlayback playback;
            playback.table = &layer;
            playback.exits = ExitsByState(layer);
            playback.untriggeredExits = UntriggeredExits(playback.exits);
            // A layer without states gets -1, which the rest of the class treats as nothing
            // playing. Code that indexes the states checks for it first.
            playback.current.state = layer.states.empty() ? -1 : layer.defaultState;
            _layers.push_back(playback);
        }
    }
    // This has to wait until the last layer is added: the steady clocks hold pointers into
    // _layers, and a growing vector would move its elements.
    NoteStatesChanged();
    // The object goes back to where it stood before the old table moved it. With the flag cleared,
    // the next motion records a new rest pose from there.
    if (_motionApplied) {
        GetTransform().SetLocalPosition(_restPosition);
        GetTransform().SetLocalRotation(_restRotation);
        _motionApplied = false;
    }
}

void Animator::LoadController(std::string_view model) {
    SetController(AnimatorController::LoadModel(model, App().GetLog()));
}

// Finds the layer and state number for a name, and logs the reason when there is none. Without a
// controller the layer count is 0, so an explicit layer is refused and the search over all layers
// runs from 0 to -1, which never touches the null controller.
std::optional<Animator::Resolved> Animator::Resolve(std::string_view state, int layer) const {
    const std::string tableName = _controller ? _controller->GetName() : std::string("(no table)");
    if (layer != AnyLayer && (layer < 0 || layer >= GetLayerCount())) {
        App().GetLog().Write("[Animator] " + tableName + ": no layer " + std::to_string(layer));
        return std::nullopt;
    }
    const int first = layer == AnyLayer ? 0 : layer;
    const int last = layer == AnyLayer ? GetLayerCount() - 1 : layer;
    for (int i = first; i <= last; ++i) {
        const int found = _controller->GetLayers()[static_cast<std::size_t>(i)].FindState(state);
        if (found >= 0) {
            return Resolved{i, found};
        }
    }
    App().GetLog().Write("[Animator] " + tableName + ": no state \"" + std::string(state) + "\"");
    return std::nullopt;
}

// The playback must have a state: -1 would index far outside the table.
const AnimatorState& Animator::StateOf(int layer, const Playback& playback) const {
    return _layers[static_cast<std::size_t>(layer)].table->states[static_cast<std::size_t>(playback.state)];
}

double Animator::NormalizedTime(int layer, const Playback& playback) const {
    return NormalizedTime(StateOf(layer, playback), playback);
}

double Animator::NormalizedTime(const AnimatorState& state, const Playback& playback) {
    // A state without length has no fraction to compute. A looping one stays at 0; another is at 0
    // until its first advance and at 1 after it, so its events all fire once and an exit time of 1
    // can be met.
    if (state.length <= 0.0f) {
        return state.loop || playback.entered ? 0.0 : 1.0;
    }
    return playback.seconds / state.length;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    const AnimatorState& state = StateOf(layer, playback);
    return {state.name,   state.clip,  static_cast<float>(NormalizedTime(layer, playback)),
            state.length, state.speed, state.loop};
}

// During a fade only the state being entered counts. A request for the one being left is therefore
// treated as a change, not as already playing.
bool Animator::IsCurrentOrNext(const LayerPlayback& playback, int state) const {
    return playback.next ? playback.next->state == state : playback.current.state == state;
}

// Starts a state at once and ends any fade. The pose owed for the last frame is written first,
// because worked out later it would come from the new state.
void Animator::Jump(int layer, int state, double seconds) {
    SettlePose();
    LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    playback.current = Playback{state, seconds, true};
    playback.next.reset();
    NoteStatesChanged();
}

// Starts a blend towards a state. A fade already under way has its next state replaced and its
// weight restarted at 0, while the current state stays the one being left.
void Animator::Fade(int layer, int state, float fadeSeconds, double seconds) {
    LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    // Sending zero and negative durations to Jump means that a layer with a next state has a
    // positive fadeSeconds, which GetTransitionWeight divides by.
    if (fadeSeconds <= 0.0f || playback.current.state < 0) {
        Jump(layer, state, seconds);
        return;
    }
    SettlePose();
    playback.next = Playback{state, seconds, true};
    playback.fadeElapsed = 0.0f;
    playback.fadeSeconds = fadeSeconds;
    NoteStatesChanged();
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    const std::optional<Resolved> target = Resolve(state, layer);
    if (!target) {
        return false;
    }
    // The length turns the fraction into seconds: 0.5 of a 2 second state starts it at 1 second.
    // Passing on the resolved layer keeps the second lookup on the same state.
    const float length = _controller->GetLayers()[static_cast<std::size_t>(target->layer)]
                             .states[static_cast<std::size_t>(target->state)]
                             .length;
    return PlayInFixedTime(state, target->layer,
                           normalizedTime ? std::optional<float>(*normalizedTime * length) : std::nullopt);
}

bool Animator::PlayInFixedTime(std::string_view state, int layer, std::optional<float> seconds) {
    const std::optional<Resolved> target = Resolve(state, layer);
    if (!target) {
        return false;
    }
    LayerPlayback& playback = _layers[static_cast<std::size_t>(target->layer)];
    // Asked for a state that is already being faded in, this ends the fade at once and keeps the
    // time that state has reached. If it is simply playing, nothing changes.
    if (!seconds && IsCurrentOrNext(playback, target->state)) {
        if (playback.next) {
            SettlePose();
            playback.current = *playback.next;
            playback.next.reset();
            NoteStatesChanged();
        }
        return true;
    }
    Jump(target->layer, target->state, seconds.value_or(0.0f));
    return true;
}

bool Animator::CrossFade(std::string_view state, float normalizedFadeDuration, int layer,
                         std::optional<float> normalizedTimeOffset) {
    const std::optional<Resolved> target = Resolve(state, layer);
    if (!target) {
        return false;
    }
    const auto& states = _controller->GetLayers()[static_cast<std::size_t>(target->layer)].states;
    // The fade is a fraction of the state being left and the offset a fraction of the target. With
    // lengths of 2 and 4 seconds, a fade of 0.25 lasts 0.5 seconds and an offset of 0.25 starts at
    // 1 second. A source without length gives a fade of 0, so the change is immediate.
    const Playback& current = _layers[static_cast<std::size_t>(target->layer)].current;
    const float sourceLength =
        current.state >= 0 ? states[static_cast<std::size_t>(current.state)].length : 0.0f;
    const float targetLength = states[static_cast<std::size_t>(target->state)].length;
    return CrossFadeInFixedTime(
        state, normalizedFadeDuration * sourceLength, target->layer,
        normalizedTimeOffset ? std::optional<float>(*normalizedTimeOffset * targetLength) : std::nullopt);
}

bool Animator::CrossFadeInFixedTime(std::string_view state, float fadeSeconds, int layer,
                                    std::optional<float> timeOffsetSeconds) {
    const std::optional<Resolved> target = Resolve(state, layer);
    if (!target) {
        return false;
    }
    // Repeating the same request every frame leaves a running fade as it is, where PlayInFixedTime
    // would cut it short.
    if (!timeOffsetSeconds &&
        IsCurrentOrNext(_layers[static_cast<std::size_t>(target->layer)], target->state)) {
        return true;
    }
    Fade(target->layer, target->state, fadeSeconds, timeOffsetSeconds.value_or(0.0f));
    return true;
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger no transition uses could never be taken, so it would stay set and keep Advance off
    // its short path. It is refused, and logged once per name for this animator. Without a
    // controller there is nothing to check against, and the trigger is kept for a table set later.
    if (_controller && !_controller->UsesTrigger(trigger)) {
        if (_reportedTriggers.emplace(trigger).second) {
            App().GetLog().Write("[Animator] " + _controller->GetName() +
                                 ": no transition uses the trigger \"" + std::string(trigger) + "\"");
        }
        return;
    }
    _triggers.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (const auto found = _triggers.find(trigger); found != _triggers.end()) {
        _triggers.erase(found);
    }
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return _triggers.find(trigger) != _triggers.end();
}

// Asks without logging, unlike Resolve, so it suits a check for a state that may be absent. A
// layer out of range gives false.
bool Animator::HasState(std::string_view state, int layer) const {
    for (int i = 0; i < GetLayerCount(); ++i) {
        if ((layer == AnyLayer || layer == i) &&
            _controller->GetLayers()[static_cast<std::size_t>(i)].FindState(state) >= 0) {
            return true;
        }
    }
    return false;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount() || _layers[static_cast<std::size_t>(layer)].current.state < 0) {
        return {};
    }
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].current);
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= GetLayerCount() || _layers[static_cast<std::size_t>(layer)].current.state < 0) {
        return {};
    }
    return StateOf(layer, _layers[static_cast<std::size_t>(layer)].current).name;
}

std::optional<AnimatorStateInfo> Animator::GetNextStateInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return std::nullopt;
    }
    return InfoOf(layer, *_layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < GetLayerCount() && _layers[static_cast<std::size_t>(layer)].next.has_value();
}

float Animator::GetTransitionWeight(int layer) const {
    if (!IsInTransition(layer)) {
        return 0.0f;
    }
    const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    return std::clamp(playback.fadeElapsed / playback.fadeSeconds, 0.0f, 1.0f);
}

std::optional<float> Animator::GetClipLength(std::string_view clip) const {
    const AnimatorState* found = _controller ? _controller->FindClip(clip) : nullptr;
    return found != nullptr ? std::optional<float>(found->length) : std::nullopt;
}

void Animator::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
}

void Animator::LateUpdate() {
    Advance(App().GetTime().DeltaTime());
}

void Animator::Advance(float seconds) {
    // This frame's pose replaces one that nothing read.
    DropDeferredPose();
    // With no event, fade or exit possible, only the clocks need to move. A set trigger leads to
    // the full path even in steady states, since it may open an exit.
    if (_statesAreSteady && _triggers.empty()) {
        for (const SteadyClock& clock : _steadyClocks) {
            clock.playback->entered = false;
            clock.playback->seconds += static_cast<double>(seconds) * _speed * clock.stateSpeed;
        }
        ApplyMotion();
        return;
    }
    std::vector<std::string> events;
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
        if (playback.current.state < 0) {
            continue;
        }
        // Both states of a fade keep running, so the one being left can still fire events.
        AdvancePlayback(layer, playback.current, seconds, events);
        if (playback.next) {
            AdvancePlayback(layer, *playback.next, seconds, events);
            // The fade counts plain seconds, without the animator's or the state's speed: at a
            // speed of 2, a 0.5 second fade still lasts 0.5 seconds while the clips move on by 1.
            playback.fadeElapsed += seconds;
            if (playback.fadeElapsed >= playback.fadeSeconds) {
                // The whole playback is taken over, so the new current state goes on from the time
                // it reached during the fade.
                playback.current = *playback.next;
                playback.next.reset();
                NoteStatesChanged();
            }
        }
        // Exits are not tried during a fade, but they are in the advance that ends one. A state
        // entered here first moves in the next advance. A trigger taken by one layer is gone for
        // the layers after it.
        if (!playback.next && !ExitsOf(playback).empty()) {
            TakeTransition(layer);
        }
    }
    ApplyMotion();
    // Listeners run after all layers have moved and the pose is deferred, so one that calls Play
    // or changes the controller does not disturb the loop above.
    if (!events.empty()) {
        Deliver(events);
    }
}

void Animator::AdvancePlayback(int layer, Playback& playback, float seconds,
                               std::vector<std::string>& events) const {
    const AnimatorState& state = StateOf(layer, playback);
    // This is read before MoveOn clears the flag; it makes an event lying exactly on the starting
    // time count.
    const bool inclusive = playback.entered;
    if (state.events.empty()) {
        MoveOn(playback, state, seconds);
        return;
    }
    const double from = NormalizedTime(state, playback);
    MoveOn(playback, state, seconds);
    const double to = NormalizedTime(state, playback);
    for (const AnimatorState::Event& event : state.events) {
        // A looping state without length stays at time 0, so it is treated as not looping: its
        // events at 0 fire once, on entry.
        const double times =
            Crossings(event.normalizedTime, from, to, state.loop && state.length > 0.0f, inclusive);
        for (double i = 0.0; i < times; i += 1.0) {
            events.push_back(event.name);
        }
    }
}

void Animator::MoveOn(Playback& playback, const AnimatorState& state, float seconds) const {
    // The same arithmetic stands in the steady path of Advance, and the two have to stay alike or
    // a state's pace would depend on which path runs.
    playback.entered = false;
    playback.seconds += static_cast<double>(seconds) * _speed * std::max(state.speed, 0.0f);
}

const std::vector<const AnimatorTransition*>& Animator::ExitsOf(const LayerPlayback& playback) const {
    const auto& exits = _triggers.empty() ? playback.untriggeredExits : playback.exits;
    return exits[static_cast<std::size_t>(playback.current.state)];
}

void Animator::TakeTransition(int layer) {
    const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    const Playback& current = playback.current;
    for (const AnimatorTransition* transition : ExitsOf(playback)) {
        // A transition with both a trigger and an exit time needs both, and its trigger stays set
        // while the time is awaited. Loops add up in the normalized time, so an exit time of 1.5
        // is met halfway through the second loop.
        if ((!transition->trigger.empty() && !IsTriggerSet(transition->trigger)) ||
            (transition->exitTime && NormalizedTime(layer, current) < *transition->exitTime)) {
            continue;
        }
        ResetTrigger(transition->trigger);
        // The length is read before Fade, which may replace the current state. A fade of 0.25 from
        // a 1.2 second state lasts 0.3 seconds.
        const float fadeSeconds = transition->fade * StateOf(layer, current).length;
        Fade(layer, transition->to, fadeSeconds, 0.0);
        return;
    }
}

bool Animator::PlaysMotion() const {
    return std::any_of(_layers.begin(), _layers.end(), [](const LayerPlayback& playback) {
        const auto& states = playback.table->states;
        const auto hasMotion = [&states](const Playback& at) {
            return at.state >= 0 && states[static_cast<std::size_t>(at.state)].HasMotion();
        };
        return hasMotion(playback.current) || (playback.next && hasMotion(*playback.next));
    });
}

bool Animator::StatesAreSteady() const {
    // Exits that need a trigger do not count here, because Advance checks for set triggers itself.
    // An animator without layers is steady too.
    return std::all_of(_layers.begin(), _layers.end(), [](const LayerPlayback& playback) {
        if (playback.current.state < 0) {
            return true;
        }
        const auto index = static_cast<std::size_t>(playback.current.state);
        const AnimatorState& state = playback.table->states[index];
        return !playback.next && state.events.empty() && playback.untriggeredExits[index].empty();
    });
}

void Animator::NoteStatesChanged() {
    _playsMotion = PlaysMotion();
    _statesAreSteady = StatesAreSteady();
    _steadyClocks.clear();
    if (_statesAreSteady) {
        for (LayerPlayback& playback : _layers) {
            if (playback.current.state >= 0) {
                const AnimatorState& state =
                    playback.table->states[static_cast<std::size_t>(playback.current.state)];
                // The clock points at the playback inside _layers, so the list is rebuilt whenever
                // states change and is empty while they are not steady.
                _steadyClocks.push_back({&playback.current, std::max(state.speed, 0.0f)});
            }
        }
    }
}

// Position and rotation fall back to rest separately, so a state with only position keys keeps the
// rest rotation.
Animator::Pose Animator::PoseOf(const AnimatorState& state, const Playback& at, const Pose& rest) {
    if (!state.HasMotion()) {
        return rest;
    }
    const float time = MotionTime(state, NormalizedTime(state, at));
    return {state.position.IsEmpty() ? rest.position : state.position.Sample(time, at.positionKey),
            state.rotation.IsEmpty() ? rest.rotation : state.rotation.SampleRotation(time, at.rotationKey)};
}

// Only states with motion keys move the object; without them it is left alone entirely.
void Animator::ApplyMotion() {
    if (!_motionApplied && !_playsMotion) {
        return;
    }
    // Nothing plays a next state without a current one, so the states in play move the object
    // exactly when some of them have motion keys.
    const bool moves = _playsMotion;
    Transform& transform = GetTransform();
    if (moves) {
        // The rest pose is recorded only when motion begins. On later frames the transform holds
        // an animated pose, and recording that would lose the place to return to.
        if (!_motionApplied) {
            _restPosition = transform.GetLocalPosition();
            _restRotation = transform.GetLocalRotation();
        }
        transform.DeferPose(*this);
        _poseDeferred = true;
    } else if (_motionApplied) {
        // Motion has just ended, so the object is put back once; after that the early return
        // leaves it alone.
        transform.SetLocalPosition(_restPosition);
        transform.SetLocalRotation(_restRotation);
    }
    _motionApplied = moves;
}

void Animator::WritePose() {
    // The pose is no longer owed from here on, so SettlePose, DropDeferredPose and the destructor
    // have nothing more to do for it.
    _poseDeferred = false;
    const Pose rest{_restPosition, _restRotation};
    Pose pose = rest;
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
        if (playback.current.state < 0) {
            continue;
        }
        const AnimatorState& currentState = StateOf(layer, playback.current);
        const AnimatorState* nextState = playback.next ? &StateOf(layer, *playback.next) : nullptr;
        if (!currentState.HasMotion() && !(nextState != nullptr && nextState->HasMotion())) {
            continue;
        }
        // A later layer with motion replaces the result of the earlier ones completely, blending
        // from rest and not from their pose. A layer without motion is skipped and leaves that
        // result standing.
        pose = PoseOf(currentState, playback.current, rest);
        if (nextState != nullptr) {
            const Pose next = PoseOf(*nextState, *playback.next, rest);
            const float weight = GetTransitionWeight(layer);
            // At a weight of 0.25, positions of 0 and 2 on an axis blend to 0.5. A state without
            // motion takes part with the rest pose, so the object eases in or out of it.
            pose = {glm::mix(pose.position, next.position, weight),
                    glm::slerp(pose.rotation, next.rotation, weight)};
        }
    }
    Transform& transform = GetTransform();
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

void Animator::SettlePose() {
    if (_poseDeferred) {
        GetTransform().SettlePose();
    }
}

void Animator::DropDeferredPose() {
    if (_poseDeferred) {
        GetTransform().DropPendingPose(*this);
        _poseDeferred = false;
    }
}

void Animator::Deliver(const std::vector<std::string>& events) {
    std::vector<AnimationEventListener*> listeners;
    // The walk goes up the parents and stops at the first object with an active listener. One
    // whose listeners are all disabled is passed over.
    for (Transform* at = &GetTransform(); at != nullptr && listeners.empty(); at = at->GetParent()) {
        for (const auto& component : at->GetGameObject().GetComponents()) {
            if (auto* listener = dynamic_cast<AnimationEventListener*>(component.get());
                listener != nullptr && component->IsActiveAndEnabled()) {
                listeners.push_back(listener);
            }
        }
    }
    for (const std::string& event : events) {
        for (AnimationEventListener* listener : listeners) {
            listener->OnAnimationEvent(event);
        }
    }
}

} // namespace engine
