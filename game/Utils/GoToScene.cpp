/*
 * Passes the scene name it is given to the scene manager.
 */
#include "game/Utils/GoToScene.h"

#include "engine/app/Application.h"

namespace game {

void GoToScene::GoTo(const std::string& s) {
    App().GetSceneManager().LoadScene(s);
}

} // namespace game
