/*
 * Runs the maze through three states kept in flags: setup, waiting for a tap, and play. In setup a
 * ray from the view's centre moves the parent onto the surface it hits. InitGame then makes the
 * walker and the objective, a tap starts play, and a like ray sends the walker on its way. Restart
 * leads back to InitGame and ResetToSetupMenu to aiming. The walker and the objective belong to
 * one run, so DestroyRun has to remove them before InitGame makes new ones.
 */
#include "game/Minigame/WibbetMaze/WibbetMazeController.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARFoundPlanes.h"
#include "game/ARPomble/ARPositionText.h"
#include "game/Minigame/WibbetMaze/WibbetMazePlayer.h"
#include "game/Minigame/WibbetMaze/WibbetMazeSounds.h"
#include "game/Scenes/SceneNames.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

const glm::vec2 ViewCentre{0.5f, 0.5f};

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// No camera gives the same answer as no hit, so callers have one case to handle.
std::optional<engine::RaycastHit> ViewCentreHit(engine::Application& app, float distance,
                                                std::uint32_t mask) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return engine::PhysicsWorld3D::For(app).Raycast(camera->ViewportPointToRay(ViewCentre), distance, mask);
}

// Another spawn than `last`, each of the others as likely; any of them when there is no last.
int DrawSpawn(engine::Random& random, int count, int last) {
    // No last spawn, or only one to choose from, means nothing can be left out.
    if (last < 0 || last >= count || count < 2) {
        return random.Range(0, count);
    }
    // Draws from one place fewer and steps over the last one: with count 4 and last 1, draws of 0,
    // 1 and 2 become spawns 0, 2 and 3.
    const int drawn = random.Range(0, count - 1);
    return drawn >= last ? drawn + 1 : drawn;
}

} // namespace

void WibbetMazeController::Start() {
    // Setup moves the parent, and this object goes along as its child.
    parent = GetTransform().GetParent();
    inSetup = true;
    SetActiveIfAny(setupPanel, true);
    SetActiveIfAny(bottomPanel, true);
    SetActiveIfAny(maze, false);
    objectiveSpawnsList.clear();
    if (engine::Transform* spawns = objectiveSpawns.Get()) {
        for (engine::Transform* spawn : spawns->GetChildren()) {
            objectiveSpawnsList.emplace_back(spawn);
        }
    }
    // The score shows in the game panel and the maze earns no cones: the top bar keeps only its
    // close button, and only once the maze stands (the setup has its own way home).
    SetShown(scoreHolder.Get(), false);
    SetShown(candyHolder.Get(), false);
    ShowTopBar(false);
}

void WibbetMazeController::Update() {
    if (inSetup) {
        FollowSurfaces();
    }
    // The choice is made before WaitForTap can set inGame, so the clock first runs in the frame
    // after the tap.
    if (initGame) {
        WaitForTap();
    } else if (inGame) {
        PlayFrame();
    }
    WriteLabels();
}

void WibbetMazeController::FollowSurfaces() {
    const std::optional<engine::RaycastHit> hit = ViewCentreHit(App(), maxRayDistance, collisionLayer);
    engine::Transform* root = parent.Get();
    // With no surface in view the maze stays where the last hit put it.
    if (!hit || root == nullptr) {
        return;
    }
    SetActiveIfAny(maze, true);
    SetActiveIfAny(bottomPanel, false);
    SetActiveIfAny(placePanel, true);
    root->SetPosition(hit->point);
    App().GetLog().Write(ARPositionText::Of(root->GetPosition()));
    root->SetRotation(hit->GetTransform().GetRotation());
}

void WibbetMazeController::InitGame() {
    // Stops FollowSurfaces, which fixes the maze at the last surface hit.
    inSetup = false;
    SetActiveIfAny(generatePlanes, false);
    SetActiveIfAny(maze, true);
    engine::SceneManager& scenes = App().GetSceneManager();
    if (engine::GameObject* walker = scenes.Instantiate(playerTemplate, &GetTransform())) {
        walker->SetName("player");
        if (const engine::Transform* spawn = playerSpawn.Get()) {
            walker->GetTransform().SetPosition(spawn->GetPosition());
        }
        player = walker->GetComponent<WibbetMazePlayer>();
    }
    objective = scenes.Instantiate(targetTemplate, &GetTransform());
    if (engine::GameObject* goal = objective.Get()) {
        goal->SetName("objective");
    }
    // Needs the new objective, as it does nothing without one. The last spawn number carries over
    // from the run before, so with two or more spawns a replay starts from a different one.
    PlaceObjective();
    SetActiveIfAny(setupPanel, false);
    SetActiveIfAny(gamePanel, true);
    ShowTopBar(true);
    // The planes are kept in the list: ResetToSetupMenu shows them again and ReturnToMainMenu
    // destroys them.
    ARFoundPlanes::CollectAndHide(App().GetSceneManager(), generatedPlanes);
    SetShown(tapToStartText.Get(), true);
    SetScore(0);
    timeLeft = RunSeconds;
    skippedFrame = false;
    initGame = true;
}

// The press that placed the maze may still be seen in the frame after: that frame waits.
void WibbetMazeController::WaitForTap() {
    if (!skippedFrame) {
        skippedFrame = true;
        return;
    }
    const engine::Input& input = App().GetInput();
    // A press on a button or under the end screen is not a start; the wait goes on.
    if (!input.WasPointerPressed() || input.IsPointerTakenByUi() || IsCompleteScreenShown()) {
        return;
    }
    SetShown(tapToStartText.Get(), false);
    initGame = false;
    inGame = true;
    if (WibbetMazeSounds* effects = sounds.Get()) {
        effects->RunStarted();
    }
}

void WibbetMazeController::PlayFrame() {
    timeLeft -= App().GetTime().DeltaTime();
    AimWalker();
    if (timeLeft <= 0.0f) {
        // Set before Update writes the labels, so the clock ends at 0 however long the last frame
        // was.
        timeLeft = 0.0f;
        GameOver();
    }
}

// Aiming past the maze leaves the walker heading where it was last sent.
void WibbetMazeController::AimWalker() {
    // Unlike the ray in setup, this one isn't held to collisionLayer and reaches 1000 instead of
    // 30.
    const std::optional<engine::RaycastHit> hit =
        ViewCentreHit(App(), PlayRayDistance, engine::LayerMask::DefaultRaycastLayers);
    if (!hit) {
        SetActiveIfAny(waypoint, false);
        return;
    }
    if (engine::GameObject* marker = waypoint.Get()) {
        marker->SetActive(true);
        marker->GetTransform().SetPosition(hit->point);
    }
    if (WibbetMazePlayer* walker = player.Get()) {
        walker->MoveTowards(hit->point);
    }
}

void WibbetMazeController::WriteLabels() {
    // Cut, not rounded: 59.9 seconds left shows as 59.
    SetLabel(timerText, std::to_string(static_cast<long>(std::trunc(timeLeft))));
    SetLabel(scoreText, std::to_string(score));
}

void WibbetMazeController::PlaceObjective() {
    engine::GameObject* goal = objective.Get();
    const int count = static_cast<int>(objectiveSpawnsList.size());
    if (goal == nullptr || count == 0) {
        return;
    }
    spawnNumber = DrawSpawn(App().GetRandom(), count, lastSpawnNumber);
    if (engine::Transform* spawn = objectiveSpawnsList[static_cast<std::size_t>(spawnNumber)].Get()) {
        goal->GetTransform().SetParent(spawn, false);
        // Puts the objective right on its new parent, whatever offset it had before.
        goal->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    lastSpawnNumber = spawnNumber;
}

void WibbetMazeController::Score() {
    SetScore(score + 1);
    PlaceObjective();
    if (WibbetMazeSounds* effects = sounds.Get()) {
        effects->StarReached();
    }
}

void WibbetMazeController::GameOver() {
    // Stops the clock and the aiming; the walker and the objective stay until a replay or a return
    // to setup destroys them.
    inGame = false;
    OpenGameOverScreen();
}

void WibbetMazeController::Restart() {
    DestroyRun();
    inGame = false;
    // The end screen has to go, since WaitForTap ignores presses while it is shown.
    RemoveMiniGameCompleteScreen();
    InitGame();
}

void WibbetMazeController::DestroyRun() {
    engine::SceneManager& scenes = App().GetSceneManager();
    if (WibbetMazePlayer* walker = player.Get()) {
        scenes.Destroy(walker->GetGameObject());
    }
    if (engine::GameObject* goal = objective.Get()) {
        scenes.Destroy(*goal);
    }
    // Emptied so that nothing reaches for the destroyed objects, and a second call finds nothing
    // to destroy.
    player = nullptr;
    objective = nullptr;
}

void WibbetMazeController::ResetToSetupMenu() {
    // This may come while waiting or in play, so both flags are cleared; either left set would
    // keep its step running alongside the aiming.
    initGame = false;
    inGame = false;
    inSetup = true;
    SetActiveIfAny(generatePlanes, true);
    // Hidden until FollowSurfaces finds a surface again.
    SetActiveIfAny(maze, false);
    ARFoundPlanes::ShowAgain(generatedPlanes);
    DestroyRun();
    SetActiveIfAny(setupPanel, true);
    SetActiveIfAny(gamePanel, false);
    SetActiveIfAny(waypoint, false);
    ShowTopBar(false);
}

void WibbetMazeController::ReturnToMainMenu() {
    engine::SceneManager& scenes = App().GetSceneManager();
    ARFoundPlanes::DestroyAll(scenes, generatedPlanes);
    scenes.LoadScene(SceneNames::Master);
}

void WibbetMazeController::ShowTopBar(bool shown) {
    SetShown(topBar.Get(), shown);
}

bool WibbetMazeController::IsCompleteScreenShown() const {
    // A screen that exists but is switched off, itself or through a parent, doesn't count as
    // shown.
    return miniGameCompleteScreen != nullptr && miniGameCompleteScreen->IsActiveInHierarchy();
}

} // namespace game
