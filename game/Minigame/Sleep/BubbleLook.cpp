/*
 * Shows one of the bubble's three pictures at a time, ignoring other event names.
 */
#include "game/Minigame/Sleep/BubbleLook.h"

#include "engine/core/GameObject.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
void BubbleLook::OnEnable() {
    // A reused bubble may have ended on its burst or star, so the shell must come back.
    Show(true, false, false);
}

void BubbleLook::OnAnimationEvent(std::string_view eventName) {
    if (eventName == PopEvent) {
        Show(false, true, false);
    } else if (eventName == SparkEvent) {
        Show(false, false, true);
    }
}

void BubbleLook::Show(bool shellShown, bool burstShown, bool sparkShown) {
    SetActiveIfAny(shell, shellShown);
    SetActiveIfAny(burst, burstShown);
    SetActiveIfAny(spark, sparkShown);
}

} // namespace game
