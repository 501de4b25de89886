/*
 * Pins down which lifecycle calls a component gets, in what order and in which frame. Recorder
 * components append "name.Method" to a shared list, which a test clears once the setup calls are
 * done and then compares with the exact expected sequence. The list must outlive the engine,
 * because components still report while it shuts down. A scene is built by a callback passed to
 * the fixture, frames are run by hand, and changes are made between frames or, in the
 * parameterised test, from inside a component's Update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// Records every lifecycle call as "name.Method".
class Recorder : public engine::Component {
public:
    // Holds the list by reference, so the list has to outlive the component; the name is its own
    // copy.
    Recorder(std::vector<std::string>& calls, std::string name)
        : _calls(calls)
        , _name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // One callback with a flag becomes two different entries, so a test can tell gaining focus
    // from losing it.
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* method) { _calls.push_back(_name + "." + method); }

    std::vector<std::string>& _calls;
    std::string _name;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> calls; // outlives the engine, whose shutdown still reports
    EngineFixture engine;
};

TEST_F(LifecycleTest, ABuiltSceneAwakensInCreationOrderAndStartsBeforeTheFirstUpdate) {
    engine.Load("one", [&](engine::SceneManager& scenes) {
        scenes.CreateObject("a").AddComponent<Recorder>(calls, "a");
        engine::GameObject& b = scenes.CreateObject("b");
        b.AddComponent<Recorder>(calls, "b1");
        b.AddComponent<Recorder>(calls, "b2");
        // Nothing awakens while the builder runs.
        EXPECT_TRUE(calls.empty());
    });
    // Each component gets Awake and OnEnable as a pair before the next one awakens. Start is
    // missing because no frame has run yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b1.Awake", "b1.OnEnable", "b2.Awake",
                                               "b2.OnEnable"}));
    calls.clear();
    engine.RunFrames(2);
    // Calls go phase by phase, not object by object: every Update comes before the first
    // LateUpdate. Start appears in the first frame alone, so the two frames give 9 and 6 entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b1.Start", "b2.Start", "a.Update", "b1.Update",
                                               "b2.Update", "a.LateUpdate", "b1.LateUpdate", "b2.LateUpdate",
                                               "a.Update", "b1.Update", "b2.Update", "a.LateUpdate",
                                               "b1.LateUpdate", "b2.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveObjectAwakensOnlyWhenFirstActivated) {
    engine::GameObject* hidden = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        hidden = &scenes.CreateObject("hidden");
        hidden->AddComponent<Recorder>(calls, "h");
        // Switched off while the builder still runs, before anything awakens, so the component
        // doesn't even get Awake.
        hidden->SetActive(false);
    });
    engine.RunFrames(1);
    EXPECT_TRUE(calls.empty());
    hidden->SetActive(true);
    engine.RunFrames(1);
    hidden->SetActive(false);
    // The first activation brings the whole opening sequence, squeezed into one frame. The first
    // frame, run while hidden, left no trace.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update", "h.LateUpdate",
                                               "h.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
    engine::GameObject* parent = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        parent = &scenes.CreateObject("parent");
        scenes.CreateObject("child", &parent->GetTransform()).AddComponent<Recorder>(calls, "c");
    });
    // Drops the child's Awake and OnEnable. No frame has run, so its Start is still to come.
    calls.clear();
    parent->SetActive(false);
    engine::GameObject* child = parent->FindChild("child");
    ASSERT_NE(child, nullptr);
    // The child's own flag stays set; it is inactive only through its parent, which is why showing
    // the parent brings it back.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    engine.RunFrames(1);
    parent->SetActive(true);
    // The frame run while the parent was hidden adds nothing, not even the pending Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    engine::GameObject* doomed = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        doomed = &scenes.CreateObject("doomed");
        doomed->AddComponent<Recorder>(calls, "d");
        scenes.CreateObject("child", &doomed->GetTransform()).AddComponent<Recorder>(calls, "c");
    });
    // Uses up the Start calls, so that the list below holds only the frame of the destruction.
    engine.RunFrames(1);
    calls.clear();
    engine.Scenes().Destroy(*doomed);
    // The object is marked at once, yet no callback has run and it can still be used until the
    // frame ends.
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_TRUE(calls.empty());
    engine.RunFrames(1);
    // The doomed pair still gets a full frame. Then each component gets OnDisable straight before
    // its OnDestroy, the parent's ahead of the child's.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Update", "c.Update", "d.LateUpdate", "c.LateUpdate",
                                               "d.OnDisable", "d.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().FindByName("doomed", true), nullptr);
    EXPECT_EQ(engine.Scenes().FindByName("child", true), nullptr);
}

TEST_F(LifecycleTest, ALoadReplacesTheSceneAtTheEndOfTheFrameButKeepsPersistentObjects) {
    // Registering only stores the builder; it runs when the load is carried out, so "s" reports
    // nothing before then.
    engine.Scenes().RegisterScene("two", [&](engine::SceneManager& scenes) {
        scenes.CreateObject("second").AddComponent<Recorder>(calls, "s");
    });
    engine.Load("one", [&](engine::SceneManager& scenes) {
        engine::GameObject& keeper = scenes.CreateObject("keeper");
        keeper.AddComponent<Recorder>(calls, "k");
        scenes.CreateObject("first").AddComponent<Recorder>(calls, "f");
        scenes.MarkPersistent(keeper);
    });
    engine.RunFrames(1);
    calls.clear();
    engine.Scenes().LoadScene("two");
    // LoadScene is a request: the old scene stays active until the coming frame has ended.
    EXPECT_EQ(engine.Scenes().GetActiveSceneName(), "one");
    engine.RunFrames(1);
    EXPECT_EQ(engine.Scenes().GetActiveSceneName(), "two");
    // The old scene runs its last frame in full and is torn down before the new one awakens. The
    // keeper gets neither OnDisable nor OnDestroy, and "s" has no Start yet because the swap came
    // at the end of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"k.Update", "f.Update", "k.LateUpdate", "f.LateUpdate",
                                               "f.OnDisable", "f.OnDestroy", "s.Awake", "s.OnEnable"}));
    EXPECT_NE(engine.Scenes().FindByName("keeper"), nullptr);
    EXPECT_EQ(engine.Scenes().FindByName("first", true), nullptr);
}

TEST_F(LifecycleTest, TemplatesBuildWholeTreesThatAwakenTogether) {
    engine.Load("one", [](engine::SceneManager&) {});
    engine.Scenes().RegisterTemplate(
        "Pet", [&](engine::SceneManager& scenes, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scenes.CreateObject("Pet", parent);
            root.SetTag("PombleWibbet");
            root.AddComponent<Recorder>(calls, "root");
            scenes.CreateObject("Model", &root.GetTransform()).AddComponent<Recorder>(calls, "model");
            // Even in a scene that is already running, adding components inside a template's
            // builder awakens nothing until the tree is complete.
            EXPECT_TRUE(calls.empty());
            return root;
        });
    engine::GameObject* pet = engine.Scenes().Instantiate("Pet");
    ASSERT_NE(pet, nullptr);
    // The whole tree is awake when Instantiate returns, with no frame run in between, the root
    // ahead of its child.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "model.Awake", "model.OnEnable"}));
    EXPECT_EQ(engine.Scenes().FindWithTag("PombleWibbet"), pet);
    // An unknown name gives null and a log line, so callers have to check the result.
    EXPECT_EQ(engine.Scenes().Instantiate("NoSuchTemplate"), nullptr);
    EXPECT_TRUE(engine.App().GetLog().Contains("unknown template NoSuchTemplate"));
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTimeAwakenAtOnceAndStartNextFrame) {
    engine::GameObject* object = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) { object = &scenes.CreateObject("o"); });
    // Outside a builder nothing holds the component back, so Awake and OnEnable run before
    // AddComponent returns.
    object->AddComponent<Recorder>(calls, "late");
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.RunFrames(1);
    // Entries 0 and 1 are Awake and OnEnable, so entry 2 is the first call the frame made.
    EXPECT_EQ(calls.at(2), "late.Start");
}

TEST_F(LifecycleTest, FocusAndQuitReachEveryLiveComponent) {
    engine.Load("one", [&](engine::SceneManager& scenes) {
        scenes.CreateObject("a").AddComponent<Recorder>(calls, "a");
        engine::GameObject& off = scenes.CreateObject("off");
        off.AddComponent<Recorder>(calls, "off");
        // Never awakened, so it must hear neither focus changes nor the quit.
        off.SetActive(false);
    });
    calls.clear();
    engine.App().SetFocus(false);
    // Repeats are swallowed: two losses of focus give one Blur, and two quits below give one Quit.
    engine.App().SetFocus(false);
    engine.App().SetFocus(true);
    engine.App().Quit();
    engine.App().Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Blur", "a.Focus", "a.Quit"}));
}

TEST_F(LifecycleTest, ADisabledComponentSkipsItsUpdatesButKeepsItsState) {
    Recorder* recorder = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        recorder = &scenes.CreateObject("a").AddComponent<Recorder>(calls, "a");
    });
    engine.RunFrames(1);
    calls.clear();
    recorder->SetEnabled(false);
    engine.RunFrames(1);
    recorder->SetEnabled(true);
    engine.RunFrames(1);
    // The disabled frame leaves no entries. Enabling again repeats neither Awake nor Start, so the
    // component goes on with what it had.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

// Runs a change to the scene from inside its own Update.
class Switcher : public engine::Component {
public:
    // Refers to the test's function object instead of copying it, so the test can fill it in long
    // after the component was built.
    explicit Switcher(std::function<void()>& change)
        : _change(change) {}

    void Update() override {
        // An empty function means nothing to do. It is emptied again after the call, so one
        // assignment makes one change.
        if (_change) {
            _change();
            _change = nullptr;
        }
    }

private:
    std::function<void()>& _change;
};

struct MidFrameChange {
    const char* name;
    // Late's state going into the frame of the change, set after the first frame.
    bool lateStartsHidden;
    // Keeps late inactive through the first frame. It stays unstarted only if lateStartsHidden is
    // set too, or the second frame would start it.
    bool lateNeverStarted;
    std::function<void(engine::GameObject& early, engine::GameObject& switcher, engine::GameObject& late)>
        change;
    std::vector<std::string> updates; // of the frame that makes the change
};

class MidFrameChangeTest : public ::testing::TestWithParam<MidFrameChange> {};

// Objects in creation order: early, switch, late. The switch's Update changes which are active.
TEST_P(MidFrameChangeTest, LaterComponentsSeeTheChangeInTheSameFrame) {
    const MidFrameChange& param = GetParam();
    std::vector<std::string> calls;
    EngineFixture engine;
    std::function<void()> change;
    engine::GameObject* early = nullptr;
    engine::GameObject* switcher = nullptr;
    engine::GameObject* late = nullptr;
    engine.Load("one", [&](engine::SceneManager& scenes) {
        early = &scenes.CreateObject("early");
        early->AddComponent<Recorder>(calls, "early");
        switcher = &scenes.CreateObject("switch");
        switcher->AddComponent<Switcher>(change);
        late = &scenes.CreateObject("late");
        late->AddComponent<Recorder>(calls, "late");
        // Decides whether late gets its Start in the first frame. A late that is hidden only
        // afterwards counts as started.
        late->SetActive(!param.lateNeverStarted);
    });
    engine.RunFrames(1);
    late->SetActive(!param.lateStartsHidden);
    // A settling frame: a late that was just hidden or shown has gone through it before the change
    // is made.
    engine.RunFrames(1);
    calls.clear();
    // Armed only now, so that the switch did nothing in the first two frames and makes its change
    // in the third.
    change = [&] { param.change(*early, *switcher, *late); };
    engine.RunFrames(1);
    // Hiding and showing also records OnDisable, OnEnable and the like; only who got an Update
    // matters here.
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Update"); });
    EXPECT_EQ(calls, param.updates);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, MidFrameChangeTest,
    ::testing::Values(MidFrameChange{"HidingALaterOneSkipsIt",
                                     false,
                                     false,
                                     [](engine::GameObject&, engine::GameObject&, engine::GameObject& late) {
                                         // Late comes after the switch in creation order, so its
                                         // turn is still ahead and is dropped.
                                         late.SetActive(false);
                                     },
                                     {"early.Update"}},
                      MidFrameChange{"ShowingALaterStartedOneRunsIt",
                                     true,
                                     false,
                                     [](engine::GameObject&, engine::GameObject&, engine::GameObject& late) {
                                         // Late had its Start in the first frame and was hidden in
                                         // the second, so it can take its turn right away.
                                         late.SetActive(true);
                                     },
                                     {"early.Update", "late.Update"}},
                      MidFrameChange{"ShowingALaterNewOneStartsItNextFrame",
                                     true,
                                     true,
                                     [](engine::GameObject&, engine::GameObject&, engine::GameObject& late) {
                                         // Start has to come before Update, and this frame's Start
                                         // calls are already over, so late waits for the next
                                         // frame.
                                         late.SetActive(true);
                                     },
                                     {"early.Update"}},
                      MidFrameChange{"HidingAndShowingALaterOneRunsItOnce",
                                     false,
                                     false,
                                     [](engine::GameObject&, engine::GameObject&, engine::GameObject& late) {
                                         // The off and on must cancel out: late's turn is still
                                         // ahead, and it gets exactly one.
                                         late.SetActive(false);
                                         late.SetActive(true);
                                     },
                                     {"early.Update", "late.Update"}},
                      MidFrameChange{"HidingAndShowingAnEarlierOneRunsItOnce",
                                     false,
                                     false,
                                     [](engine::GameObject& early, engine::GameObject&, engine::GameObject&) {
                                         // Early has had its turn by now; switching it back on
                                         // must not earn it a second one.
                                         early.SetActive(false);
                                         early.SetActive(true);
                                     },
                                     {"early.Update", "late.Update"}},
                      MidFrameChange{"HidingItselfLeavesTheRest",
                                     false,
                                     false,
                                     [](engine::GameObject&, engine::GameObject& switcher,
                                        engine::GameObject&) { switcher.SetActive(false); },
                                     {"early.Update", "late.Update"}}),
    [](const ::testing::TestParamInfo<MidFrameChange>& info) { return std::string(info.param.name); });

} // namespace
