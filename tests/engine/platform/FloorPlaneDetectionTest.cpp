/*
 * Turns a view with simulated look input and checks that resting it on the floor yields a plane,
 * and that an anchor is moved onto it. Time passes only through RunFrames and RunSeconds, so a
 * test first looks somewhere and then lets the view rest. The floor is the plane y = 0.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTestApp.h"
#include "engine/platform/FloorPlaneDetection.h"
#include "engine/platform/LookAround.h"
#include "engine/render/Camera.h"

namespace {

using physics_test::PhysicsTestApp;

// A view held 5 units above the floor, a plane generator, and an anchor to keep on the floor.
class FloorPlaneDetectionTest : public ::testing::Test {
protected:
    PhysicsTestApp test;
    engine::GameObject& view = test.Create("View", {0, 5, 0});
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    engine::LookAround& look = view.AddComponent<engine::LookAround>();
    engine::GameObject& anchorObject = test.Create("Anchor", {0, -100, 0});
    // Has to stay below camera and anchorObject: members are initialised in the order of
    // declaration, and MakeDetection uses both.
    engine::FloorPlaneDetection& detection = MakeDetection();

    engine::FloorPlaneDetection& MakeDetection() {
        auto& made = test.Create("Generator").AddComponent<engine::FloorPlaneDetection>();
        made.viewCamera = &camera;
        made.anchor = &anchorObject.GetTransform();
        return made;
    }
    // The look input of one frame, as the window or the driver feeds it.
    void Look(float dx, float dy) {
        engine::Input& input = test.app.GetInput();
        input.BeginFrame();
        input.FeedLook({dx, dy});
        test.RunFrames(1);
        // Clears the look again, so the view rests during the frames that a test runs next.
        input.BeginFrame();
    }
    // Solves origin.y + t * direction.y = 0 for t. From 5 units up and 35 degrees down, t is about
    // 8.7. The view must not be level, as direction.y would then be 0.
    glm::vec3 FloorUnderCentre() const {
        const engine::Ray ray = camera.ViewportPointToRay({0.5f, 0.5f});
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
};

TEST_F(FloorPlaneDetectionTest, TheLookTurnsTheViewAndNeverTipsItOver) {
    Look(0, -30);
    // 30 degrees down gives a forward y of -sin 30 = -0.5.
    EXPECT_LT(camera.GetTransform().Forward().y, -0.45f);
    Look(90, 0);
    // Still tipped by 30 degrees, the view has a forward x of cos 30, about 0.87, after the
    // quarter turn.
    EXPECT_GT(camera.GetTransform().Forward().x, 0.8f);
    EXPECT_FLOAT_EQ(look.yaw, 90.0f);
    Look(0, -500);
    EXPECT_FLOAT_EQ(look.pitch, -look.maxPitch);
}

TEST_F(FloorPlaneDetectionTest, APlaneIsFoundWhereTheViewRestedOnTheFloor) {
    test.RunSeconds(3.0f);
    EXPECT_TRUE(detection.GetPlanes().empty()) << "a level view sees no floor";
    Look(0, -35);
    test.RunSeconds(0.5f);
    EXPECT_TRUE(detection.GetPlanes().empty()) << "not yet rested long enough";
    EXPECT_FLOAT_EQ(anchorObject.GetTransform().GetPosition().y, -100.0f);
    // Brings the rest to 1.1 seconds in all, which is enough where 0.5 was not.
    test.RunSeconds(0.6f);

    const std::vector<engine::GameObject*> planes = detection.GetPlanes();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->GetTag(), engine::PlaneDetection::PlaneTag);
    auto* collider = planes[0]->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->GetLayer(), engine::PlaneDetection::PlaneLayer);
    // Gives the anchor a frame to follow the plane that was just found.
    test.RunFrames(1);
    EXPECT_LT(glm::distance(anchorObject.GetTransform().GetPosition(), FloorUnderCentre()), 0.05f)
        << "the anchor stands on the plane under the view's centre";
}

TEST_F(FloorPlaneDetectionTest, OnlyNewFloorMakesAnotherPlane) {
    Look(0, -35);
    test.RunSeconds(1.1f);
    // Up and back down by the same amount, so the view returns to the spot it already covered.
    Look(0, 30);
    Look(0, -30);
    test.RunSeconds(2.0f);
    EXPECT_EQ(detection.GetPlanes().size(), 1u) << "the same floor again";
    // The centre meets the floor about 7.1 units away, so this turn moves that point by about 12.4
    // units, off the first plane.
    Look(120, 0);
    test.RunSeconds(1.1f);
    EXPECT_EQ(detection.GetPlanes().size(), 2u);
}

TEST_F(FloorPlaneDetectionTest, AHiddenGeneratorNeitherSearchesNorAnchors) {
    Look(0, -35);
    test.RunSeconds(1.1f);
    test.RunFrames(1);
    const glm::vec3 anchoredAt = anchorObject.GetTransform().GetPosition();
    detection.GetGameObject().SetActive(false);
    Look(60, 0);
    test.RunSeconds(2.0f);
    EXPECT_EQ(detection.GetPlanes().size(), 1u);
    // Compared exactly, since a hidden generator should not write the position at all.
    EXPECT_EQ(anchorObject.GetTransform().GetPosition(), anchoredAt);
}

} // namespace
