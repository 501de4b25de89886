/*
 * Drives a minigame from test code: its overrides count each call before passing it to the base
 * controller, score and cones are set directly, and the registered scene creates the controller
 * first and then hands it to the kit.
 */
#include "game/Minigame/FrameworkTestGame.h"

#include "engine/core/SceneManager.h"
#include "game/Scenes/MinigameSceneKit.h"

namespace framework_test {

void FrameworkTestGame::Restart() {
    ++restarts;
    MiniGameController::Restart();
}

void FrameworkTestGame::KeepPlaying() {
    ++keptPlaying;
    MiniGameController::KeepPlaying();
}

void FrameworkTestGame::PlayOn(int runScore, int runCones) {
    SetScore(runScore);
    SetCones(runCones);
}

void FrameworkTestGame::EndRun(int runScore, int runCones) {
    PlayOn(runScore, runCones);
    OpenKeepPlayingScreen();
}

void RegisterFrameworkTestGame(engine::SceneManager& scenes, const std::string& sceneName,
                               const std::string& gameName) {
    // The lambda keeps its own copy of gameName, so it can run after the caller's string is gone.
    scenes.RegisterScene(sceneName, [gameName](engine::SceneManager& s) {
        engine::GameObject& object = s.CreateObject("FrameworkTestGame");
        FrameworkTestGame& controller = object.AddComponent<FrameworkTestGame>(gameName);
        game::MinigameSceneKit::Build(s, controller);
    });
}

} // namespace framework_test
