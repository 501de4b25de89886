/*
 * Checks the camera's conversions between world, screen and viewport, and how the main camera is
 * chosen. Cameras are placed in a UiTestScene with a 1080x1920 screen, whose pixel (0, 0) is the
 * bottom-left corner. Most conversions are tested in both directions, so an error in one cannot
 * hide behind the other.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// Compares each axis by itself; the text tells which case failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

engine::Camera& AddCamera(UiTestScene& ui, const glm::vec3& position, const glm::vec3& euler) {
    engine::GameObject& object = ui.Scenes().CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    return object.AddComponent<engine::Camera>();
}

TEST(CameraTest, ScreenAndWorldPointsMapBothWays) {
    UiTestScene ui;
    engine::Camera& perspective = AddCamera(ui, {0, 1, -10}, {0, 0, 0});
    engine::Camera& orthographic = AddCamera(ui, {2, 0, -5}, {0, 90, 0});
    orthographic.orthographic = true;
    // This is half the visible height, so the top edge lies 4 units above the centre.
    orthographic.orthographicSize = 4;
    // Half the height at 10 units for 60 degrees: 10 tan 30.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    // About 5.77 * 0.5625 = 3.25 units.
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    struct Case {
        const char* name;
        const engine::Camera* camera;
        glm::vec3 world;
        // x and y are pixels, while z is the distance ahead of the camera in world units.
        glm::vec3 screen;
    };
    // The second camera stands at x = 2, so a point at x = 12 has depth 10. Its half width is 4 *
    // 0.5625 = 2.25, which puts the right edge at z = -7.25.
    const Case cases[] = {
        {"straight ahead", &perspective, {0, 1, 0}, {540, 960, 10}},
        {"top-right corner", &perspective, {halfWidth, 1 + halfHeight, 0}, {1080, 1920, 10}},
        {"bottom-left corner", &perspective, {-halfWidth, 1 - halfHeight, 0}, {0, 0, 10}},
        // Turned to look along +x, the camera's right is -z.
        {"ortho ahead", &orthographic, {12, 0, -5}, {540, 960, 10}},
        {"ortho top edge", &orthographic, {7, 4, -5}, {540, 1920, 5}},
        {"ortho right", &orthographic, {7, 0, -5 - 4 * 1080.0f / 1920.0f}, {1080, 960, 5}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.camera->WorldToScreenPoint(c.world), c.screen, 1e-2f,
                   std::string(c.name) + " to screen");
        ExpectNear(c.camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, std::string(c.name) + " to world");
    }
}

TEST(CameraTest, RaysLeaveThroughTheirScreenPoint) {
    UiTestScene ui;
    // Tilted, so that a ray which ignored the camera's rotation would fail.
    engine::Camera& camera = AddCamera(ui, {0, 0, 0}, {30, 0, 0});
    const engine::Ray centre = camera.ScreenPointToRay({540, 960});
    ExpectNear(centre.direction, camera.GetTransform().Forward(), 1e-4f, "centre");
    const engine::Ray corner = camera.ScreenPointToRay({1080, 0});
    // The distance is arbitrary: any point ahead along the ray has to land on the same pixel.
    const glm::vec3 point = corner.GetPoint(7.0f);
    const glm::vec3 back = camera.WorldToScreenPoint(point);
    EXPECT_NEAR(back.x, 1080.0f, 1e-2f);
    EXPECT_NEAR(back.y, 0.0f, 1e-2f);
    // The camera stands at the origin, so the point at depth 3 is just three times its forward
    // direction.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.5f, 3.0f}), camera.GetTransform().Forward() * 3.0f, 1e-4f,
               "viewport centre");
}

TEST(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    UiTestScene ui;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // Made first but left untagged, to show that being enabled and oldest is not enough.
    engine::Camera& other = AddCamera(ui, {}, {});
    engine::Camera& first = AddCamera(ui, {}, {});
    first.GetGameObject().SetTag(engine::Camera::MainCameraTag);
    engine::Camera& second = AddCamera(ui, {}, {});
    second.GetGameObject().SetTag(engine::Camera::MainCameraTag);
    // Of two enabled cameras with the tag, the one made first is chosen here.
    EXPECT_EQ(engine::Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    // Deactivating the object rules a camera out just as disabling the component does; the
    // untagged one does not step in.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    (void)other;
}

} // namespace
