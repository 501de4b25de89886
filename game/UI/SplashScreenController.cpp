/*
 * Loads the Master scene through a named delayed call, SecondsBeforeHome after this component
 * starts.
 */
#include "game/UI/SplashScreenController.h"

#include "engine/app/Application.h"
#include "game/Scenes/SceneNames.h"

namespace game {

void SplashScreenController::Start() {
    Invoke("LoadMaster", SecondsBeforeHome,
           [this] { App().GetSceneManager().LoadScene(SceneNames::Master); });
}

} // namespace game
