/*
 * Passes the animation's shake event on to the sound player; events with another name are ignored.
 */
#include "game/Misc/LootBoxAnimHelper.h"

#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {

void LootBoxAnimHelper::ShakeTheBox() {
    AppManager::instance->GetUISoundsPlayer().ShakeBox();
}

void LootBoxAnimHelper::OnAnimationEvent(std::string_view eventName) {
    if (eventName == ShakeEvent) {
        ShakeTheBox();
    }
}

} // namespace game
