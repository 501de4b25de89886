/*
 * Leaves the credits page by asking the scene manager to load the Master scene.
 */
#include "game/PombleIndustries/PombleIndustriesManager.h"

#include "engine/app/Application.h"
#include "game/Scenes/SceneNames.h"

namespace game {

void PombleIndustriesManager::ExitPombleIndustries() {
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

} // namespace game
