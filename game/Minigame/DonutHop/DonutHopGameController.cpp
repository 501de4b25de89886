#include "game/Minigame/DonutHop/DonutHopGameController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Nothing is counted, so the top bar shows no counters.
void DonutHopGameController::Start() {
    for (engine::RectTransform* holder : {scoreHolder.Get(), candyHolder.Get()}) {
        if (holder != nullptr) {
            holder->GetGameObject().SetActive(false);
        }
    }
}

} // namespace game
