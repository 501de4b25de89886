/*
 * Turns a trigger contact between the maze's goal and an object tagged as the player into a score
 * on the maze controller, which is looked up once at start and reached through a handle.
 */
#include "game/Minigame/WibbetMaze/WibbetMazeObjective.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/Minigame/WibbetMaze/WibbetMazeController.h"
#include "game/Minigame/WibbetMaze/WibbetMazePlayer.h"

namespace game {

void WibbetMazeObjective::Start() {
    if (engine::GameObject* found = App().GetSceneManager().FindWithTag(MiniGameController::Tag)) {
        gc = found->GetComponent<WibbetMazeController>();
    }
}

void WibbetMazeObjective::OnTriggerEnter(engine::Collider& other) {
    WibbetMazeController* controller = gc.Get();
    if (controller != nullptr && other.GetGameObject().CompareTag(WibbetMazePlayer::Tag)) {
        controller->Score();
    }
}

} // namespace game
