/*
 * Sets up the two objects an AR scene needs before it has content of its own. AddView makes the
 * tagged main camera at eye height, and AddPlaneGenerator takes that camera to look for the floor,
 * so the view is made first.
 */
#include "game/Scenes/ARViewKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CameraFeedBackground.h"
#include "engine/platform/FloorPlaneDetection.h"
#include "engine/platform/LookAround.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARCameraFeed.h"
#include "game/Scenes/ARPombleScene.h"

namespace game {
namespace {

// Side of a plane, in world units; the rest radius below is derived from it.
constexpr float PlaneSize = 1.5f;
constexpr float PlaneReach = 6.0f;
const engine::Color Backdrop = engine::Color::FromHex("#CFE3EE");

} // namespace

// The caller chooses the near clip: content held close to the lens needs a small one, or it is cut
// away.
engine::Camera& ARViewKit::AddView(engine::SceneManager& scenes, const char* name, float nearClip) {
    engine::GameObject& object = scenes.CreateObject(name);
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition({0.0f, ARPombleScene::EyeHeight, 0.0f});
    object.AddComponent<engine::LookAround>();
    object.AddComponent<engine::CameraFeedBackground>();
    object.AddComponent<ARCameraFeed>();
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = Backdrop;
    camera.nearClipPlane = nearClip;
    return camera;
}

engine::GameObject& ARViewKit::AddPlaneGenerator(engine::SceneManager& scenes, engine::Camera& view,
                                                 engine::Transform* anchor) {
    engine::GameObject& object = scenes.CreateObject("generatePlanes");
    auto& detection = object.AddComponent<engine::FloorPlaneDetection>();
    detection.viewCamera = &view;
    detection.anchor = anchor;
    detection.reach = PlaneReach;
    detection.planeSize = PlaneSize;
    // A sixth of the plane's size, here 0.25, so it keeps its proportion when PlaneSize changes.
    detection.restRadius = PlaneSize / 6.0f;
    detection.planeSprite = "ar/plane";
    return object;
}

} // namespace game
