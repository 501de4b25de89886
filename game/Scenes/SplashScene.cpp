/*
 * Assembles the splash: application object, splash.json screen and controller object, which is
 * created even when the screen cannot be built.
 */
#include "game/Scenes/SplashScene.h"

#include "engine/core/SceneManager.h"
#include "game/Scenes/ApplicationObject.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/SplashScreenController.h"

namespace game {

void BuildSplashScene(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    ScreenFiles::Build(scenes, "splash.json", nullptr);
    scenes.CreateObject("SplashScreen").AddComponent<SplashScreenController>();
}

} // namespace game
