/*
 * Hides the gift button whenever it is enabled before the tutorial is completed; without an
 * AppManager it stays visible.
 */
#include "game/UI/GiftButton.h"

#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"

namespace game {

void GiftButton::OnEnable() {
    if (AppManager::instance != nullptr &&
        !AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted()) {
        GetGameObject().SetActive(false);
    }
}

} // namespace game
