/*
 * Schedules its own object's destruction through the scene manager, timeToDestroy seconds after
 * the component starts.
 */
#include "game/Minigame/Tower/TowerGameFallingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace game {

void TowerGameFallingPiece::Start() {
    Invoke("DestroySelf", timeToDestroy,
           [this] { GetGameObject().GetSceneManager().Destroy(GetGameObject()); });
}

} // namespace game
