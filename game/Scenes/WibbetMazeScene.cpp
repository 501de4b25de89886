/*
 * Sets up the AR maze game: the camera view, a plane generator, the controller with the maze model
 * under it, and the screen that drives it. The maze is built at once but kept out of reach until
 * the controller puts it on a surface. The walker and the goal are not part of the built scene;
 * they are registered as templates under names the controller defines. Button handlers hold a
 * reference to the controller, which must outlive the screen.
 */
#include "game/Scenes/WibbetMazeScene.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/WibbetMaze/WibbetMazeController.h"
#include "game/Minigame/WibbetMaze/WibbetMazeObjective.h"
#include "game/Minigame/WibbetMaze/WibbetMazePlayer.h"
#include "game/Minigame/WibbetMaze/WibbetMazeSounds.h"
#include "game/Scenes/ARPombleScene.h"
#include "game/Scenes/ARViewKit.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/Scenes/WibbetMazeModel.h"

namespace game {
namespace {

constexpr const char* ScreenFile = "wibbet_maze.json";
constexpr const char* Art = "minigame/wibbet_maze/";
// Until the maze stands on a plane it waits far under the floor, out of every ray's reach.
constexpr glm::vec3 RootBeforeAnyPlane{0.0f, -100.0f, 0.0f};
constexpr float WalkerPictureSize = 0.09f;
// Walker and goal touch when their centres are within 0.035 + 0.045 = 0.08. A walker pressed
// against the far side of a wall is at least 0.1225 from the centre of the cell behind it, so a
// goal standing there cannot be reached through the wall.
constexpr float GoalRadius = 0.045f;
constexpr float GoalPictureSize = 0.09f;
constexpr float WaypointSize = 0.08f;
// Lies between the board's picture at -40 and the walls at 0, so the marker shows on the floor but
// not over a wall.
constexpr int WaypointOrder = -30;

std::string Sprite(const char* name) {
    return std::string(Art) + name;
}

engine::SpriteRenderer& AddPicture(engine::GameObject& object, const char* sprite, float size, int order) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.sprite = Sprite(sprite);
    picture.size = glm::vec2(size);
    picture.sortingOrder = order;
    return picture;
}

// The controller turns the root to the surface it stands on; planes lie in their x/y plane, so
// the controller's object tips back to give the maze the surface's normal as its up.
WibbetMazeController& AddRoot(engine::SceneManager& scenes) {
    // Two nested objects keep two rotations apart: the root's can be set freely to match a
    // surface, while the child's fixed tilt stays as it is.
    engine::GameObject& root = scenes.CreateObject("WibbetMazeRoot");
    root.GetTransform().SetPosition(RootBeforeAnyPlane);
    engine::GameObject& object = scenes.CreateObject("WibbetMazeController", &root.GetTransform());
    object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    WibbetMazeController& controller = object.AddComponent<WibbetMazeController>();
    controller.sounds = &object.AddComponent<WibbetMazeSounds>();
    return controller;
}

// Everything hangs under the controller's transform, so the maze and the waypoint share its tilt
// and follow the root when it is placed.
void AddModel(engine::SceneManager& scenes, WibbetMazeController& controller) {
    const WibbetMazeModel::Built model = WibbetMazeModel::Build(scenes, controller.GetTransform());
    controller.maze = model.maze;
    controller.objectiveSpawns = model.objectiveSpawns;
    controller.playerSpawn = model.playerSpawn;
    engine::GameObject& waypoint = scenes.CreateObject("waypoint", &controller.GetTransform());
    engine::GameObject& ring = scenes.CreateObject("waypointPicture", &waypoint.GetTransform());
    // The tilt is on the child picture, so the waypoint object itself can be moved or turned
    // without upsetting the way the ring lies flat.
    ring.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddPicture(ring, "waypoint", WaypointSize, WaypointOrder);
    // Hidden from the start, so no marker shows before there is somewhere to point to.
    waypoint.SetActive(false);
    controller.waypoint = &waypoint;
}

// If the canvas cannot be built, the controller's panels and texts stay unset and no button is
// wired.
void BindScreen(engine::SceneManager& scenes, WibbetMazeController& controller) {
    engine::GameObject* canvas = ScreenFiles::Build(scenes, ScreenFile, nullptr);
    if (canvas == nullptr) {
        return;
    }
    const engine::ScreenBinding screen(*canvas, engine::Application::Current().GetLog());
    controller.setupPanel = screen.Find("setupPanel");
    controller.bottomPanel = screen.Find("bottomPanel");
    controller.placePanel = screen.Find("placePanel");
    controller.gamePanel = screen.Find("gamePanel");
    controller.timerText = screen.Get<engine::Text>("timerText");
    controller.scoreText = screen.Get<engine::Text>("scoreText");
    controller.tapToStartText = screen.Get<engine::Text>("tapToStartText");
    screen.OnClick("placeButton", [&controller] { controller.InitGame(); });
    screen.OnClick("backToSetupButton", [&controller] { controller.ResetToSetupMenu(); });
    screen.OnClick("homeButton", [&controller] { controller.ReturnToMainMenu(); });
}

// The walker and the objective stand on the layer the aim passes through: the view steers by
// the maze itself.
engine::GameObject& BuildWalker(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(WibbetMazeController::PlayerTemplate, parent);
    root.SetTag(WibbetMazePlayer::Tag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // A ball would otherwise start rolling as soon as it is pushed along the board.
    body.SetConstraints(engine::Rigidbody::FreezeRotation);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    // The radius equals the spawn height, so a walker placed at a spawn point has its lowest point
    // at 0.035 - 0.035 = 0, just touching the board.
    collider.SetRadius(WibbetMazeModel::SpawnHeight);
    collider.SetLayer(engine::LayerMask::IgnoreRaycast);
    // Without friction the walker slides along a wall it meets at an angle instead of catching on
    // it.
    collider.SetFriction(0.0f);
    AddPicture(root, "walker", WalkerPictureSize, 0).billboard = true;
    root.AddComponent<WibbetMazePlayer>();
    return root;
}

engine::GameObject& BuildGoal(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(WibbetMazeController::TargetTemplate, parent);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetRadius(GoalRadius);
    // The goal notices the walker without blocking it. It has no rigidbody of its own; the walker
    // brings the moving body to the contact.
    collider.SetTrigger(true);
    collider.SetLayer(engine::LayerMask::IgnoreRaycast);
    AddPicture(root, "goal", GoalPictureSize, 0).billboard = true;
    root.AddComponent<WibbetMazeObjective>();
    return root;
}

} // namespace

// The view comes first because the plane generator works from it, and the root comes before the
// model and the screen, which both fill in the controller. The shared minigame screens are added
// last, to a controller that is already complete.
void WibbetMazeScene::Build(engine::SceneManager& scenes) {
    engine::Camera& view = ARViewKit::AddView(scenes, "WibbetMazeCamera", 0.05f);
    WibbetMazeController& controller = AddRoot(scenes);
    controller.generatePlanes = &ARViewKit::AddPlaneGenerator(scenes, view, nullptr);
    AddModel(scenes, controller);
    BindScreen(scenes, controller);
    MinigameSceneKit::Build(scenes, controller, [&controller] { controller.Restart(); });
}

// The same two constants name the templates here and the root objects in BuildWalker and
// BuildGoal. Registering builds nothing in this function; it hands over the builders, which must
// be in place before a walker or goal is asked for by name.
void WibbetMazeScene::RegisterTemplates(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(WibbetMazeController::PlayerTemplate, BuildWalker);
    scenes.RegisterTemplate(WibbetMazeController::TargetTemplate, BuildGoal);
}

} // namespace game
