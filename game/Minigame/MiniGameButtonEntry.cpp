/*
 * Looks up a minigame's catalogue record once at Start and hands its scene name to the UIManager
 * on a click.
 */
#include "game/Minigame/MiniGameButtonEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"

namespace game {

void MiniGameButtonEntry::Start() {
    _button = GetGameObject().GetComponent<engine::Button>();
    _minigameDescription = AppManager::instance->GetMiniGameManager().GetMiniGameByName(_miniGameName);
    if (_button != nullptr) {
        _button->onClick.AddListener([this] { OnClick(); });
    }
}

void MiniGameButtonEntry::OnClick() {
    UIManager* home = AppManager::instance->GetUIManager();
    // A name the catalogue lacks leaves the description null, and the click then does nothing.
    if (home != nullptr && _minigameDescription != nullptr) {
        home->StartMinigame(_minigameDescription->SceneName);
    }
}

} // namespace game
