/*
 * Feeds made-up pointer, touch and wheel input to a camera scroller and checks where the camera
 * ends up and how wide it sees. SetUp builds a scene with the camera at (0, 2, 5) and a field of
 * view of 60 and runs one frame; after that the tests advance through Frame, one batch of input at
 * a time.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/Utils/CameraScroller.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class CameraScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Load("scroll", [this](engine::SceneManager& scenes) {
            engine::GameObject& object = scenes.CreateObject("RoomCamera");
            object.GetTransform().SetPosition({0.0f, 2.0f, 5.0f});
            camera = &object.AddComponent<engine::Camera>();
            camera->fieldOfView = 60.0f;
            object.AddComponent<game::CameraScroller>();
        });
        engine.RunFrames(1);
    }
    // The order matters: the input's new frame begins first, the events are fed into it, then the
    // app runs on them and the clock moves on.
    void Frame(const std::function<void(engine::Input&)>& feed) {
        engine::Input& input = engine.App().GetInput();
        input.BeginFrame();
        feed(input);
        engine.App().RunFrame(EngineFixture::FrameSeconds);
        engine.Clock().Tick();
    }

    EngineFixture engine;
    // Points into the loaded scene, which owns the camera.
    engine::Camera* camera = nullptr;
};

TEST_F(CameraScrollerTest, PanningStopsAtTheBounds) {
    Frame([](engine::Input& input) { input.FeedPointerDown({0.0f, 900.0f}); });
    // The camera follows the finger: a long drag to the right would carry it past the bounds.
    for (float x = 1000.0f; x <= 20000.0f; x += 1000.0f) {
        Frame([x](engine::Input& input) { input.FeedPointerMove({x, 900.0f}); });
    }
    const glm::vec3 position = camera->GetTransform().GetPosition();
    // The drag is horizontal, so x stops at its bound of 12 while y and z keep their starting
    // values.
    EXPECT_FLOAT_EQ(position.x, 12.0f);
    EXPECT_FLOAT_EQ(position.z, 5.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
}

TEST_F(CameraScrollerTest, ASmallDragMovesByTheViewportShareTimesThePanSpeed) {
    Frame([](engine::Input& input) { input.FeedPointerDown({540.0f, 900.0f}); });
    // A drag of 108 to the left moves the camera by 1 towards negative x.
    Frame([](engine::Input& input) { input.FeedPointerMove({540.0f - 108.0f, 900.0f}); });
    EXPECT_NEAR(camera->GetTransform().GetPosition().x, -1.0f, 1e-4f);
}

TEST_F(CameraScrollerTest, WideningAPinchNarrowsTheViewButNotBelowForty) {
    Frame([](engine::Input& input) {
        input.FeedTouchDown(1, {400.0f, 900.0f});
        input.FeedTouchDown(2, {600.0f, 900.0f});
    });
    // The fingers go from 200 to 300 apart, and those 100 take 10 degrees off the view. At 600
    // apart the same rate would give 20 degrees, so the limit of 40 holds.
    Frame([](engine::Input& input) { input.FeedTouchMove(2, {700.0f, 900.0f}); });
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-4f);
    Frame([](engine::Input& input) { input.FeedTouchMove(2, {1000.0f, 900.0f}); });
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraScrollerTest, TheWheelZoomsWithinItsBounds) {
    Frame([](engine::Input& input) { input.FeedScroll(-100.0f); });
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    // Scrolling by 20 narrows the view from 70 to 60, half a degree per unit. At that rate the
    // -100 before would have gone well past 70.
    Frame([](engine::Input& input) { input.FeedScroll(20.0f); });
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

} // namespace
