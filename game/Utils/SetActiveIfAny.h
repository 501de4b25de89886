#pragma once

#include "engine/core/GameObject.h"

namespace game {

// Shows or hides a scene object that its scene may have left unset.
inline void SetActiveIfAny(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace game
