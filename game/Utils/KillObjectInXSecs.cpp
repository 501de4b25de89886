/*
 * Adds up frame time and destroys the object once the total reaches the limit.
 */
#include "game/Utils/KillObjectInXSecs.h"

#include "engine/app/Application.h"

namespace game {

void KillObjectInXSecs::Update() {
    timer += App().GetTime().DeltaTime();
    if (timer >= seconds) {
        App().GetSceneManager().Destroy(GetGameObject());
    }
}

} // namespace game
