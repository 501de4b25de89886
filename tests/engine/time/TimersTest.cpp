/*
 * Checks delayed calls and coroutines by running a scene frame by frame and reading back what was
 * recorded. SetUp builds one object with a bare component; the tests register work on that
 * component, let time pass with engine.Wait or engine.RunFrames, then compare counters or the
 * event log. Several coroutines write frame numbers into the log, so the expected strings pin down
 * the frame in which a wait ends. Work is registered before time is advanced, since a timer or
 * suspended routine gets on as frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class Host : public engine::Component {};

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Load("timers", [this](engine::SceneManager& scenes) {
            // These pointers refer to what the scene creates, so a test that destroys the object
            // must not use them once it is gone.
            object = &scenes.CreateObject("host");
            host = &object->AddComponent<Host>();
        });
    }
    double Now() { return engine.App().GetTime().TotalTime(); }

    // Declared before engine and therefore destroyed after it: a routine still suspended when a
    // test ends may refer to this log.
    std::vector<std::string> events;
    EngineFixture engine;
    engine::GameObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(TimersTest, ADelayedCallRunsOnceWhenItsTimeHasCome) {
    std::vector<double> firedAt;
    host->Invoke("Ping", 0.5f, [&] { firedAt.push_back(Now()); });
    EXPECT_TRUE(host->IsInvoking("Ping"));
    engine.Wait(0.45);
    EXPECT_TRUE(firedAt.empty());
    engine.Wait(1.0);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0], 0.5, EngineFixture::FrameSeconds);
    EXPECT_FALSE(host->IsInvoking("Ping"));
}

TEST_F(TimersTest, ARepeatingCallKeepsItsPeriodUntilCancelled) {
    int count = 0;
    host->InvokeRepeating("Tick", 36.0f, 36.0f, [&] { ++count; });
    // Ten periods end at 36, 72 and so on up to 360 seconds. The extra second leaves room for
    // rounding to frames and stays well short of the eleventh call at 396.
    engine.Wait(36.0 * 10 + 1.0);
    EXPECT_EQ(count, 10);
    host->CancelInvoke("Tick");
    EXPECT_FALSE(host->IsInvoking("Tick"));
    engine.Wait(100.0);
    EXPECT_EQ(count, 10);
}

TEST_F(TimersTest, CancellingByNameLeavesOtherNamesAlone) {
    int a = 0;
    int b = 0;
    host->InvokeRepeating("A", 1.0f, 1.0f, [&] { ++a; });
    host->InvokeRepeating("B", 1.0f, 1.0f, [&] { ++b; });
    host->CancelInvoke("A");
    engine.Wait(3.1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
}

TEST_F(TimersTest, ACallMayCancelItselfAndAnother) {
    int own = 0;
    int other = 0;
    host->InvokeRepeating("Other", 1.0f, 1.0f, [&] { ++other; });
    // Own is first due at 0.5 seconds, before Other's first call at 1.0, so Other is cancelled
    // without having run. Own also removes its timer from inside its own call, which the code
    // running the timers has to cope with.
    host->InvokeRepeating("Own", 0.5f, 1.0f, [&] {
        ++own;
        host->CancelInvoke("Own");
        host->CancelInvoke("Other");
    });
    engine.Wait(5.0);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(TimersTest, CallsEndWithTheirComponentButRunWhileItIsDisabled) {
    int count = 0;
    host->InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ++count; });
    host->SetEnabled(false);
    engine.Wait(2.1);
    EXPECT_EQ(count, 2);
    // Disabling left the timer running, with calls at 1 and 2 seconds. Had the timer outlived the
    // object, three more seconds would take the count to 5.
    engine.Scenes().Destroy(*object);
    engine.Wait(3.0);
    EXPECT_EQ(count, 2);
}

// The coroutine frame keeps both parameters as references, so the log and the clock must outlive
// the routine.
engine::Routine Steps(std::vector<std::string>& events, const engine::Time& time) {
    events.push_back("begin@" + std::to_string(time.FrameCount()));
    co_await engine::NextFrame{};
    events.push_back("next@" + std::to_string(time.FrameCount()));
    co_await engine::WaitFrames{3};
    events.push_back("three@" + std::to_string(time.FrameCount()));
    co_await engine::WaitForSeconds{1.0f};
    events.push_back("second@" + std::to_string(time.FrameCount()));
}

TEST_F(TimersTest, ARoutineRunsToItsFirstWaitAtOnceAndThenFrameByFrame) {
    engine.RunFrames(1);
    host->StartRoutine(Steps(events, engine.App().GetTime()));
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1"}));
    engine.RunFrames(70);
    // Started in frame 1, the routine resumes in frame 2, then in 2 + 3 = 5, and one second at 60
    // frames brings it to 65.
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "next@2", "three@5", "second@65"}));
}

// The name is taken by value because it is read after the suspension, when a temporary string made
// for the call would be gone.
engine::Routine Marker(std::vector<std::string>& events, std::string name) {
    co_await engine::EndOfFrame{};
    events.push_back(name);
}

class LateRecorder : public engine::Component {
public:
    explicit LateRecorder(std::vector<std::string>& events)
        : _events(events) {}
    void LateUpdate() override { _events.push_back("late"); }

private:
    std::vector<std::string>& _events;
};

TEST_F(TimersTest, EndOfFrameRoutinesResumeAfterLateUpdateInTheSameFrame) {
    object->AddComponent<LateRecorder>(events);
    host->StartRoutine(Marker(events, "end"));
    engine.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"late", "end"}));
}

engine::Routine FrameEnds(std::vector<std::string>& events, const engine::Time& time) {
    for (int i = 0; i < 3; ++i) {
        co_await engine::EndOfFrame{};
        events.push_back("end@" + std::to_string(time.FrameCount()));
    }
    co_await engine::WaitFrames{2};
    events.push_back("frames@" + std::to_string(time.FrameCount()));
    co_await engine::EndOfFrame{};
    events.push_back("later end@" + std::to_string(time.FrameCount()));
}

// A wait for the frame's end begun at its end reaches the next frame's; one begun while the
// frame's routines run reaches this frame's.
TEST_F(TimersTest, EachFramesEndReachesTheRoutinesThatWaitForIt) {
    engine.RunFrames(1);
    host->StartRoutine(FrameEnds(events, engine.App().GetTime()));
    engine.RunFrames(8);
    // Frame 1 is over when the routine starts, so its first wait gets the end of frame 2. The
    // two-frame wait begun at the end of frame 4 is over in frame 6, early enough for the last
    // wait to catch that same frame's end.
    EXPECT_EQ(events, (std::vector<std::string>{"end@2", "end@3", "end@4", "frames@6", "later end@6"}));
}

engine::Routine Inner(std::vector<std::string>& events) {
    events.push_back("inner start");
    co_await engine::WaitFrames{2};
    events.push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>& events) {
    events.push_back("outer start");
    // Awaiting the routine runs it at once up to its own first wait, which is why both start
    // entries are logged before a frame has run.
    co_await Inner(events);
    events.push_back("outer end");
    // The log holds four entries by now and nothing else adds to it, so Outer is still waiting
    // here when the test ends.
    co_await engine::WaitUntil{[&events] { return events.size() > 10; }};
    events.push_back("never");
}

TEST_F(TimersTest, ARoutineAwaitingAnotherGoesOnWhenTheInnerOneEnds) {
    host->StartRoutine(Outer(events));
    EXPECT_EQ(events, (std::vector<std::string>{"outer start", "inner start"}));
    engine.RunFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(TimersTest, RoutinesStopWhenStoppedDeactivatedOrDestroyed) {
    int stopped = 0;
    int deactivated = 0;
    int destroyed = 0;
    engine::RoutineHandle handle = host->StartRoutine(Forever(stopped));
    engine.RunFrames(3);
    host->StopRoutine(handle);
    EXPECT_FALSE(handle);
    engine.RunFrames(3);
    // One tick at the start and one in each of the first three frames make 4; the three frames
    // after the stop add none.
    EXPECT_EQ(stopped, 4);

    host->StartRoutine(Forever(deactivated));
    object->SetActive(false);
    engine.RunFrames(3);
    EXPECT_EQ(deactivated, 1);
    // An inactive object cannot start routines.
    EXPECT_FALSE(host->StartRoutine(Forever(deactivated)));

    object->SetActive(true);
    host->StartRoutine(Forever(destroyed));
    engine.Scenes().Destroy(*object);
    engine.RunFrames(3);
    // The tick at the start plus one more: after Destroy is called, the routine is still resumed
    // once before the object goes.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(engine.App().GetRoutines().RunningCount(), 0u);
}

// The body does not read held. It lives in the coroutine frame, so its use count tells whether
// that frame still exists.
engine::Routine Holding(std::shared_ptr<int> held, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
    }
}

// A routine's frame (and what it holds) goes in the frame it ends or is stopped, never later.
TEST_F(TimersTest, EndedAndStoppedRoutinesLetGoOfWhatTheyHold) {
    const auto ends = std::make_shared<int>(0);
    const auto stops = std::make_shared<int>(0);
    host->StartRoutine(Holding(ends, 2));
    engine::RoutineHandle stopped = host->StartRoutine(Holding(stops, 100));
    EXPECT_EQ(ends.use_count(), 2);
    // Two waits take two resumes. In the second the loop ends and the frame's share is released,
    // leaving only the test's own.
    engine.RunFrames(2);
    EXPECT_EQ(ends.use_count(), 1) << "ended";
    EXPECT_EQ(stops.use_count(), 2);
    host->StopRoutine(stopped);
    EXPECT_EQ(stops.use_count(), 1) << "stopped";
}

TEST_F(TimersTest, WaitForSecondsFollowsScaledGameTime) {
    bool done = false;
    // The flag is passed as a parameter because captures live in the lambda object, not in the
    // coroutine frame.
    auto routine = [](bool& flag) -> engine::Routine {
        co_await engine::WaitForSeconds{1.0f};
        flag = true;
    };
    host->StartRoutine(routine(done));
    engine.App().GetTime().SetTimeScale(0.0f);
    // Game time stands still at scale 0, so the whole second is still to run after this wait.
    engine.Wait(5.0);
    EXPECT_FALSE(done);
    engine.App().GetTime().SetTimeScale(1.0f);
    engine.Wait(1.1);
    EXPECT_TRUE(done);
}

} // namespace
