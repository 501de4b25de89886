/*
 * Requests the scene during Awake, so targetScene must be set before then.
 */
#include "game/Utils/MoveToTargetSceneOnAwake.h"

#include "engine/app/Application.h"

namespace game {

void MoveToTargetSceneOnAwake::Awake() {
    App().GetSceneManager().LoadScene(targetScene);
}

} // namespace game
