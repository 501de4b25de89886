/*
 * Checks how an animator plays the states of its table: time keeping, fades, triggers, exit times,
 * events, layers and the motion written to the object's transform. The tests load a table or parse
 * one from text, ask for a state or set a trigger, then run frames and read the result. Requests
 * such as Play act on the state at once, while triggers, events and motion take effect as frames
 * advance. Frames last 1/64 second, so the times used here come out exact. Messages about bad
 * input are read from the application's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTestApp.h"
#include "engine/anim/AnimationEventListener.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace {

using anim_test::AnimTestApp;

// Being a component lets it sit on a game object, and being a listener lets the animator hand it
// events. The names are kept in order of arrival, so the tests can check order and repeats at
// once.
struct EventRecorder final : engine::Component, engine::AnimationEventListener {
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

// The application is declared before the animator because members are built in that order, and the
// animator is a component of an object inside it.
class AnimatorTest : public ::testing::Test {
protected:
    AnimTestApp test;
    engine::Animator& animator = test.object.AddComponent<engine::Animator>();

    // The example table is loaded anew for each test, so each begins in the state idle with no
    // trigger set.
    void SetUp() override { animator.LoadController("example"); }
    std::string Current() const { return animator.GetCurrentStateInfo().name; }
    // Counts in lengths of the state rather than seconds: 1.5 means one and a half passes.
    float Normalized() const { return animator.GetCurrentStateInfo().normalizedTime; }
};

TEST_F(AnimatorTest, ReadsTheTableAndStartsInTheDefaultState) {
    EXPECT_EQ(Current(), "idle");
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("idle"));
    EXPECT_TRUE(animator.GetCurrentStateInfo().loop);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().length, 1.0f);
    // The state is called eat but its clip is eat_01, and the lookup goes by the clip. An unknown
    // clip gives no value rather than a length of 0.
    EXPECT_EQ(animator.GetClipLength("eat_01"), 1.0f);
    EXPECT_EQ(animator.GetClipLength("eat"), std::nullopt) << "clips are found by clip name";
    EXPECT_FALSE(test.app.GetLog().Contains("[Animator]"));
}

TEST_F(AnimatorTest, LoopsRunOnAndOnceClipsHoldTheirEnd) {
    struct Case {
        const char* state;
        float seconds;
        float normalized;
        bool ended;
    };
    // Warning lasts 0.5 seconds, so 0.75 seconds make 1.5 passes. Hop lasts 1 second and plays
    // once; its normalized time still counts on to 1.5 although its pose is held. A looping state
    // has not ended even past 1.
    for (const Case& c : {Case{"idle", 0.5f, 0.5f, false}, Case{"idle", 2.25f, 2.25f, false},
                          Case{"warning", 0.75f, 1.5f, false}, Case{"hop", 0.5f, 0.5f, false},
                          Case{"hop", 1.0f, 1.0f, true}, Case{"hop", 1.5f, 1.5f, true}}) {
        // The explicit start time of 0 matters because neighbouring cases use the same state, and
        // without it the time would carry over from the case before.
        ASSERT_TRUE(animator.Play(c.state, 0, 0.0f));
        test.RunSeconds(c.seconds);
        EXPECT_EQ(Current(), c.state);
        EXPECT_FLOAT_EQ(Normalized(), c.normalized) << c.state << " after " << c.seconds;
        EXPECT_EQ(animator.GetCurrentStateInfo().HasEnded(), c.ended) << c.state << " after " << c.seconds;
    }
}

TEST_F(AnimatorTest, PlayWithoutATimeGoesOnAndWithATimeStartsThere) {
    animator.Play("warning");
    test.RunSeconds(0.25f);
    animator.Play("warning");
    // A quarter second of the 0.5 second state is 0.5; a restart would have given 0.
    EXPECT_FLOAT_EQ(Normalized(), 0.5f) << "playing the current state again does not restart it";
    animator.Play("warning", 0, 0.0f);
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    animator.Play("asleep", engine::Animator::AnyLayer, 0.25f);
    EXPECT_EQ(Current(), "asleep");
    EXPECT_FLOAT_EQ(Normalized(), 0.25f) << "a second animator can start at the point the first one is at";
    // This call takes its offset in seconds, not as a fraction: 1.5 of the 2 seconds of asleep is
    // 0.75. Asleep is already playing, so a given time also moves the current state.
    animator.PlayInFixedTime("asleep", 0, 1.5f);
    EXPECT_FLOAT_EQ(Normalized(), 0.75f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersChangeNothing) {
    animator.Play("idle", 0, 0.5f);
    EXPECT_FALSE(animator.Play("dance"));
    EXPECT_FALSE(animator.CrossFade("dance", 0.1f));
    // The state exists but the layer does not, so the request is refused and logged for the layer
    // rather than the state.
    EXPECT_FALSE(animator.Play("idle", 3));
    EXPECT_EQ(Current(), "idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    EXPECT_TRUE(test.app.GetLog().Contains("[Animator] example: no state \"dance\""));
    EXPECT_TRUE(test.app.GetLog().Contains("[Animator] example: no layer 3"));
}

TEST_F(AnimatorTest, CrossFadeTakesAFractionOfTheSourceLength) {
    animator.Play("idle", 0, 0.0f);
    // 0.25 of idle's 1 second: 16 frames.
    ASSERT_TRUE(animator.CrossFade("warning", 0.25f, engine::Animator::AnyLayer, 0.0f));
    // Half of the 16 frames gives a weight of 0.5. In those 0.125 seconds the incoming state, 0.5
    // seconds long, has run a quarter of its length.
    test.RunFrames(8);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(Current(), "idle") << "the state being left stays current while fading";
    EXPECT_EQ(animator.GetNextStateInfo()->name, "warning");
    EXPECT_FLOAT_EQ(animator.GetTransitionWeight(), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetNextStateInfo()->normalizedTime, 0.25f) << "both states run during the fade";
    test.RunFrames(8);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(Current(), "warning");
    // Once the fade is done the weight is back at 0 and the target has become the current state.
    // It kept its time: 16 frames are 0.25 seconds, half of its length.
    EXPECT_FLOAT_EQ(animator.GetTransitionWeight(), 0.0f);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
}

TEST_F(AnimatorTest, CrossFadeToWhatIsPlayingGoesOnUnlessARestartIsAsked) {
    animator.Play("idle", 0, 0.5f);
    // No time is given, so a fade to the state already playing is no fade at all and leaves its
    // time at 0.5.
    animator.CrossFade("idle", 0.08f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    animator.CrossFade("idle", 0.0f, 0, 0.0f);
    EXPECT_FLOAT_EQ(Normalized(), 0.0f) << "a fade of 0 with a time offset restarts at once";
    // Here both the fade and the offset are in seconds, so the length of the state being left does
    // not matter.
    animator.CrossFadeInFixedTime("asleep", 0.5f, 0, 1.0f);
    test.RunSeconds(0.5f);
    EXPECT_EQ(Current(), "asleep");
    EXPECT_FLOAT_EQ(Normalized(), 0.75f) << "1 s offset plus the 0.5 s fade, of 2 s";
}

TEST_F(AnimatorTest, TriggersMoveThroughTheTableAndWaitUntilTaken) {
    animator.SetTrigger("StartWarning");
    EXPECT_EQ(Current(), "idle") << "transitions are taken as the animator advances";
    test.RunFrames(1);
    EXPECT_EQ(animator.GetNextStateInfo()->name, "warning");
    EXPECT_FALSE(animator.IsTriggerSet("StartWarning")) << "the transition took the trigger";
    // These frames let the fade from the trigger run out, after which warning is the current
    // state.
    test.RunFrames(16);
    EXPECT_EQ(Current(), "warning");

    animator.SetTrigger("StartWarning"); // no transition from the warning uses it: it waits
    test.RunFrames(4);
    EXPECT_EQ(Current(), "warning");
    EXPECT_TRUE(animator.IsTriggerSet("StartWarning"));
    // Idle has a transition on this trigger, so leaving it set would send the animator back to
    // warning after Deactivate returns it to idle.
    animator.ResetTrigger("StartWarning");
    animator.SetTrigger("Deactivate");
    test.RunFrames(1);
    EXPECT_EQ(Current(), "idle") << "a transition without a fade switches at once";

    animator.SetTrigger("Activate");
    test.RunFrames(1);
    EXPECT_EQ(Current(), "asleep") << "from any state";
    animator.SetTrigger("Activate");
    test.RunFrames(1);
    // Asleep was entered at time 0 by the frame before, and one frame of 1/64 second in a 2 second
    // state gives this value. A restart would have left 0.
    EXPECT_FLOAT_EQ(Normalized(), 1.0f / 64.0f / 2.0f)
        << "an any-state transition does not restart its own target";
    // Since the transition is not taken, its trigger is not used up either.
    EXPECT_TRUE(animator.IsTriggerSet("Activate"));
}

TEST_F(AnimatorTest, ExitTimeEndsAOnceStateByItself) {
    animator.Play("eat", 0, 0.0f);
    // One frame short of the clip's 1 second, so the state must still be eat; the 64th frame
    // reaches the exit time exactly.
    test.RunSeconds(0.984375f); // 63 frames
    EXPECT_EQ(Current(), "eat");
    test.RunFrames(1);
    EXPECT_EQ(Current(), "idle");
}

TEST_F(AnimatorTest, UnknownTriggersAreLoggedOnce) {
    animator.SetTrigger("Explode");
    animator.SetTrigger("Explode");
    EXPECT_FALSE(animator.IsTriggerSet("Explode"));
    // Both calls are ignored, but the second adds no line, so a trigger set again and again does
    // not flood the log.
    EXPECT_EQ(test.app.GetLog().Count("no transition uses the trigger \"Explode\""), 1u);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTime) {
    auto& recorder = test.object.AddComponent<EventRecorder>();
    // The recorder sits on the same object as the animator. The checks below stop at 0.25, 0.75
    // and 1.5 seconds, so the last one lies beyond the clip's end at 1 second.
    animator.Play("eat", 0, 0.0f);
    test.RunSeconds(0.25f);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"TongueOut"})
        << "an event exactly at the time reached fires";
    test.RunSeconds(0.5f);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"TongueOut", "TongueIn"}));
    test.RunSeconds(0.75f);
    EXPECT_EQ(recorder.heard.size(), 2u) << "the once clip ended; nothing fires again";
}

TEST(AnimatorEvents, LoopsFireEveryPassAndListenersMayBeOnAParent) {
    AnimTestApp test;
    engine::GameObject& pet = test.object;
    // The recorder is on the parent and the animator on its child, so the events have to travel up
    // the hierarchy to be heard.
    auto& recorder = pet.AddComponent<EventRecorder>();
    engine::GameObject& model = test.app.GetSceneManager().CreateObject("body", &pet.GetTransform());
    auto& animator = model.AddComponent<engine::Animator>();
    // Event times are fractions of the state's length: 0.5 in a state of 0.5 seconds is the moment
    // 0.25 seconds into a pass.
    animator.SetController(engine::AnimatorController::Parse(
        R"({"states": [{"name": "bounce", "length": 0.5, "loop": true,
             "events": [{"time": 0, "name": "Land"}, {"time": 0.5, "name": "Top"}]}]})",
        "bouncer", test.app.GetLog()));
    test.RunSeconds(1.0f);
    // Two passes of 0.5 s: a landing at 0 and 0.5 s, the tops at 0.25 and 0.75 s; the landing
    // at exactly 1 s starts the third pass.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"Land", "Top", "Land", "Top", "Land"}));
}

TEST_F(AnimatorTest, MotionMovesTheObjectAndLetsGoAfterwards) {
    // The place where the object rests, set before any motion plays. The motion replaces it rather
    // than adding to it: x reads 0.5 during the hop, not 5.5.
    test.object.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    animator.Play("hop", 0, 0.0f);
    test.RunSeconds(0.25f);
    EXPECT_NEAR(test.object.GetTransform().GetLocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(test.object.GetTransform().GetLocalPosition().y, 1.0f, 1e-5f);
    test.RunSeconds(1.0f);
    // The hop is 1.25 seconds in, past its 1 second, so the last key still holds.
    EXPECT_NEAR(test.object.GetTransform().GetLocalPosition().x, 2.0f, 1e-5f) << "a once clip holds its end";
    animator.Play("idle");
    // The object goes back with the next frame, not with the call to Play.
    test.RunFrames(1);
    EXPECT_EQ(test.object.GetTransform().GetLocalPosition(), glm::vec3(5.0f, 0.0f, 0.0f))
        << "a state without motion puts the object back where it rested";
    // A change made while no motion plays has to last. If the old rest position were written every
    // frame, x would return to 5.
    test.object.GetTransform().SetLocalPosition({7.0f, 0.0f, 0.0f});
    test.RunFrames(1);
    EXPECT_EQ(test.object.GetTransform().GetLocalPosition().x, 7.0f) << "and then leaves it alone";
}

// Parsing keeps the good parts and logs the bad ones. A table with its states at the top level is
// read as a single layer, so layer 0 serves for both forms.
TEST(AnimatorTable, DamagedTablesGiveWhatCanBeRead) {
    AnimTestApp test;
    struct Case {
        const char* text;
        std::size_t states;
        std::size_t transitions;
        const char* logged;
    };
    // The second table has a nameless state, a good one and a repeat of it, which leaves one. A
    // transition to an unknown state, or with neither trigger nor exit time, is dropped, but its
    // states stay. A field of the wrong kind costs only that field: in the last table the trigger
    // 7 is ignored, yet the transition stays because it has an exit time.
    for (const Case& c : {
             Case{"not json {", 0, 0, "the table is not a JSON object"},
             Case{R"({"states": [{"length": 1}, {"name": "a", "length": 1}, {"name": "a"}]})", 1, 0,
                  "appears twice"},
             Case{R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "trigger": "t"}]})",
                  1, 0, "names an unknown state"},
             Case{R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})", 1, 0,
                  "neither trigger nor exitTime"},
             Case{R"({"states": [{"name": "a", "motion": {"position": [{"time": 0, "value": [1]}]}}]})", 1, 0,
                  "is not {time, value: [x, y, z]}"},
             Case{R"({"states": [{"name": "a", "clip": 5, "loop": "yes", "length": 1e300}]})", 1, 0,
                  R"("clip" wants a text, not number)"},
             Case{R"({"layers": [{"name": 2, "defaultState": [], "states": [{"name": "a"}],
                  "transitions": [{"to": "a", "trigger": 7, "exitTime": 1, "canTransitionToSelf": 1}]}]})",
                  1, 1, R"("canTransitionToSelf" wants true or false, not number)"},
         }) {
        // Without clearing, a message from an earlier table could satisfy the check for this one.
        test.app.GetLog().Clear();
        const auto controller = engine::AnimatorController::Parse(c.text, "damaged", test.app.GetLog());
        // A table that is not JSON may give no layers, and indexing the first one would then be
        // out of bounds.
        const std::size_t states =
            controller->GetLayers().empty() ? 0 : controller->GetLayers()[0].states.size();
        const std::size_t transitions =
            controller->GetLayers().empty() ? 0 : controller->GetLayers()[0].transitions.size();
        EXPECT_EQ(states, c.states) << c.text;
        EXPECT_EQ(transitions, c.transitions) << c.text;
        EXPECT_TRUE(test.app.GetLog().Contains(c.logged)) << c.text;
    }
}

TEST(AnimatorTable, MissingOrOddlyNamedModelsGiveAnEmptyAnimator) {
    AnimTestApp test;
    auto& animator = test.object.AddComponent<engine::Animator>();
    // The first name is well formed but has no table, the second is refused as a name; the two log
    // lines below differ accordingly.
    for (const char* model : {"no-such-model", "../settings"}) {
        animator.LoadController(model);
        EXPECT_EQ(animator.GetLayerCount(), 0) << model;
        EXPECT_FALSE(animator.Play("idle")) << model;
        EXPECT_EQ(animator.GetCurrentStateInfo().name, "") << model;
        // An animator without layers must also get through a frame, not only answer questions.
        test.RunFrames(1);
    }
    EXPECT_TRUE(test.app.GetLog().Contains("no-such-model.json cannot be read: no such file"));
    EXPECT_TRUE(test.app.GetLog().Contains("\"../settings\" is not a model name"));
}

TEST(AnimatorLayers, EachLayerPlaysItsOwnStates) {
    AnimTestApp test;
    auto& animator = test.object.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Parse(
        R"({"layers": [{"name": "body", "states": [{"name": "idle", "length": 1, "loop": true}]},
                       {"name": "face", "defaultState": "smile",
                        "states": [{"name": "blink", "length": 0.25}, {"name": "smile", "length": 1, "loop": true}]}]})",
        "layered", test.app.GetLog()));
    // The layer starts in its defaultState, although blink stands before smile in its list.
    EXPECT_EQ(animator.GetCurrentStateInfo(1).name, "smile");
    // With no layer named, the state is looked for across the layers. Only the face has blink, so
    // the body goes on with idle.
    EXPECT_TRUE(animator.Play("blink"));
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "idle");
    EXPECT_EQ(animator.GetCurrentStateInfo(1).name, "blink");
    EXPECT_FALSE(animator.Play("blink", 0)) << "layer 0 has no such state";
}

// A layer that only loops a plain state leaves the others their events and exits, and all
// layers keep time at the animator's speed.
TEST(AnimatorLayers, AnIdleLayerLeavesTheOthersTheirEventsAndExits) {
    AnimTestApp test;
    auto& recorder = test.object.AddComponent<EventRecorder>();
    auto& animator = test.object.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Parse(
        R"({"layers": [{"name": "body", "states": [{"name": "idle", "length": 1, "loop": true}]},
                       {"name": "face", "defaultState": "smile",
                        "states": [{"name": "smile", "length": 1, "loop": true},
                                   {"name": "blink", "length": 0.25, "events": [{"time": 0.5, "name": "Shut"}]}],
                        "transitions": [{"from": "blink", "to": "smile", "exitTime": 1.0}]}]})",
        "layered", test.app.GetLog()));
    test.RunSeconds(0.5f);
    // By now both layers are at 0.5. Blink is entered afresh at time 0, while the body keeps its
    // time.
    animator.Play("blink");
    animator.SetSpeed(0.5f);
    // At half speed these 0.25 seconds play 0.125 seconds, half of blink's 0.25, which is just
    // where its event lies.
    test.RunSeconds(0.25f);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"Shut"});
    EXPECT_EQ(animator.GetCurrentStateName(1), "blink");
    // The other half of blink takes another 0.25 seconds at this speed. The extra frame goes to
    // smile, which starts it off with 1/128 second.
    test.RunSeconds(0.25f + AnimTestApp::FrameSeconds);
    EXPECT_EQ(animator.GetCurrentStateName(1), "smile") << "the once state left by its exit time";
    test.RunSeconds(0.5f);
    // The body had 0.5 at full speed, then 1 second and one frame at half speed: 0.5 + 0.5 +
    // 0.5/64. The face has one slowed frame and 0.5 seconds at half speed since smile began: 1/128
    // + 0.25.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f + 0.5f / 64.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(1).normalizedTime, 0.25f + 1.0f / 128.0f);
}

// Which transition leaves a state when several could: those from any state first, then the
// state's own, each in the table's order; an any-state transition never restarts its own target.
TEST(AnimatorTransitions, AnyStateFirstThenTheStatesOwnInTableOrder) {
    struct Case {
        const char* start;
        const char* trigger;
        const char* reached;
    };
    AnimTestApp test;
    auto& animator = test.object.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Parse(
        R"({"states": [{"name": "a", "length": 1, "loop": true}, {"name": "b", "length": 1, "loop": true},
                       {"name": "c", "length": 1, "loop": true}, {"name": "d", "length": 1, "loop": true}],
            "transitions": [{"from": "a", "to": "b", "trigger": "go"},
                            {"from": "*", "to": "c", "trigger": "go"},
                            {"from": "a", "to": "d", "trigger": "jump"},
                            {"from": "a", "to": "b", "trigger": "jump"},
                            {"from": "*", "to": "a", "trigger": "home"}]})",
        "ordered", test.app.GetLog()));
    // From a, go leads to c although the transition to b is listed first, and jump leads to d
    // because it stands before b. The cases that stay put are c with go and a with home, already
    // at their any-state target, and b with jump, which has no transition for it.
    for (const Case& c : {Case{"a", "go", "c"}, Case{"c", "go", "c"}, Case{"a", "jump", "d"},
                          Case{"b", "jump", "b"}, Case{"b", "home", "a"}, Case{"a", "home", "a"}}) {
        animator.Play(c.start, 0, 0.0f);
        animator.SetTrigger(c.trigger);
        test.RunFrames(1);
        EXPECT_EQ(animator.GetCurrentStateInfo().name, c.reached) << c.start << " + " << c.trigger;
        const bool stayed = std::string(c.start) == c.reached;
        // A state just entered is at 0 when the frame ends, while one that stayed has moved on by
        // a frame. This tells staying in a state from entering it again, which the name alone
        // cannot.
        EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime > 0.0f, stayed)
            << c.start << " + " << c.trigger << ": only a transition taken starts its target afresh";
        // A trigger that was not taken stays set. The go left over from c would otherwise send the
        // next case to c before its jump is looked at.
        animator.ResetTrigger(c.trigger);
    }
}

TEST(AnimatorMotion, RotationKeysTurnTheObjectAlongTheShorterArc) {
    AnimTestApp test;
    auto& animator = test.object.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Parse(
        R"({"states": [{"name": "turn", "length": 1,
             "motion": {"rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}}]})",
        "turner", test.app.GetLog()));
    // Halfway between the keys of 0 and 90 degrees the turn is 45.
    test.RunSeconds(0.5f);
    EXPECT_NEAR(engine::Transform::QuatToEuler(test.object.GetTransform().GetLocalRotation()).y, 45.0f,
                1e-3f);
    // This passes the end of the state, which does not loop, so the last key holds.
    test.RunSeconds(1.0f);
    EXPECT_NEAR(engine::Transform::QuatToEuler(test.object.GetTransform().GetLocalRotation()).y, 90.0f,
                1e-3f);
}

// Frames go by without anyone reading the pose; whoever reads or sets the transform first must
// still find the pose the last frame ended with.
class AnimatorUnreadPose : public ::testing::Test {
protected:
    AnimTestApp test;
    // Taken after the application and before the animator is added; reading this reference is what
    // has to bring the pose up to date.
    engine::Transform& transform = test.object.GetTransform();
    engine::Animator& animator = test.object.AddComponent<engine::Animator>();

    void SetUp() override {
        animator.SetController(engine::AnimatorController::Parse(
            R"({"states": [{"name": "sway", "length": 1, "loop": true,
                 "motion": {"position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}],
                            "rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 80, 0]}]}},
                {"name": "still", "length": 1, "loop": true}]})",
            "swayer", test.app.GetLog()));
        // A quarter of the way the object is at x = 1 with a yaw of 20 degrees. Nothing reads the
        // transform here, so the first read is left to the test.
        test.RunSeconds(0.25f);
    }
    float Yaw() const { return engine::Transform::QuatToEuler(transform.GetLocalRotation()).y; }
};

TEST_F(AnimatorUnreadPose, AChangeOfStateKeepsThePoseTheFrameEndedWith) {
    // The new state has no motion. Its start must not lose the pose that the last frame of sway
    // had reached but nobody had read.
    animator.Play("still");
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Yaw(), 20.0f, 1e-3f);
    animator.Play("sway", 0, 0.5f);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f, 1e-5f) << "until the next frame moves it";
    test.RunFrames(1);
    // The state starts at half, which is x = 2, and the frame adds 4/64, giving 2.0625.
    EXPECT_NEAR(transform.GetLocalPosition().x, 2.0f + 4.0f * AnimTestApp::FrameSeconds, 1e-5f);
}

TEST_F(AnimatorUnreadPose, ChildrenAndSettersSeeIt) {
    engine::GameObject& child = test.app.GetSceneManager().CreateObject("child");
    child.GetTransform().SetParent(&transform, false);
    // The child lies on the axis the parent turns about, so the turn does not move it sideways and
    // its world x equals the parent's, 2 after half a second.
    child.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    test.RunSeconds(0.25f);
    EXPECT_NEAR(child.GetTransform().GetPosition().x, 2.0f, 1e-5f) << "through its parent's matrix";
    test.RunSeconds(0.25f);
    // At 0.75 seconds the pose not yet read is x = 3 and a yaw of 60. The setter replaces the
    // position only, so the rotation must be brought up to date and kept.
    transform.SetLocalPosition({9.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Yaw(), 60.0f, 1e-3f) << "setting the position leaves the animated rotation";
    EXPECT_EQ(transform.GetLocalPosition().x, 9.0f);
}

TEST_F(AnimatorUnreadPose, AnAnimatorRemovedLeavesItsLastPose) {
    // The removal does not take effect at once: the next frame still moves the object by 4/64, to
    // 1.0625. The frame after it shows that the animator is gone and the pose stays.
    test.app.GetSceneManager().Destroy(animator);
    test.RunFrames(1);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f + 4.0f * AnimTestApp::FrameSeconds, 1e-5f);
    test.RunFrames(1);
    EXPECT_NEAR(transform.GetLocalPosition().x, 1.0f + 4.0f * AnimTestApp::FrameSeconds, 1e-5f);
}

TEST_F(AnimatorTest, TheCurrentStatesNameAloneMatchesItsInfo) {
    EXPECT_EQ(animator.GetCurrentStateName(), "idle");
    // No frame runs after this call, so the fade has only just been asked for and idle is still
    // the current state.
    animator.CrossFade("asleep", 0.5f);
    EXPECT_EQ(animator.GetCurrentStateName(), "idle") << "the state being left, during a fade";
    EXPECT_EQ(animator.GetCurrentStateName(3), "") << "no such layer";
}

} // namespace
