#include "game/Minigame/MiniGameButtonEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/UI/UIManager.h"

namespace game {

void MiniGameButtonEntry::Start() {
    _button = GetGameObject().GetComponent<engine::Button>();
    _minigameDescription = AppManager::instance->GetMiniGameManager().GetMiniGameByName(_miniGameName);
    if (_button != nullptr) {
        _button->onClick.AddListener([this] { OnClick(); });
    }
    ShowDailyChallengeBadge();
}

void MiniGameButtonEntry::OnEnable() {
    if (_minigameDescription != nullptr) {
        ShowDailyChallengeBadge();
    }
}

void MiniGameButtonEntry::ShowDailyChallengeBadge() {
    if (_isDailyChallengeVisual == nullptr || _minigameDescription == nullptr) {
        return;
    }
    AppManager& hub = *AppManager::instance;
    const DailyChallengeManager& challenge = hub.GetDailyChallengeManager();
    _isDailyChallengeVisual->SetActive(hub.GetPlayerDataManager().GetIsTutorialCompleted() &&
                                       challenge.HasChallenge() &&
                                       _minigameDescription->Id == challenge.GetID());
}

void MiniGameButtonEntry::OnClick() {
    UIManager* home = AppManager::instance->GetUIManager();
    if (home != nullptr && _minigameDescription != nullptr) {
        home->StartMinigame(_minigameDescription->SceneName);
    }
}

} // namespace game
