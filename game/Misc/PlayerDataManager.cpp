#include "game/Misc/PlayerDataManager.h"

#include <algorithm>
#include <optional>

#include "engine/app/Application.h"
#include "game/Utils/Constants.h"

namespace game {

void PlayerDataManager::Initialize() {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    const std::string lastPlayDate = store.GetString(Constants::LAST_LOGIN);
    if (lastPlayDate.empty()) {
        _isCurrentSessionFirstLogin = true;
        _lastLogin = engine::DateTime::Min();
    } else if (const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(lastPlayDate)) {
        _isCurrentSessionFirstLogin = false;
        _lastLogin = *parsed;
    } else {
        // A damaged date cannot say when the last start was; treat this start as the first.
        app.GetLog().Warn("[PlayerDataManager] cannot read lastPlayDate \"" + lastPlayDate +
                          "\"; treating this start as the first login");
        _isCurrentSessionFirstLogin = true;
        _lastLogin = engine::DateTime::Min();
    }
    _initialized = true;
    _todayLogin = app.GetClock().NowLocal();
    // A clock set back (or a move west across midnight) must not make a past day new again: the
    // daily resets would then pay out a second time for it. The recorded start never goes back.
    store.SetString(Constants::LAST_LOGIN, std::max(_lastLogin, _todayLogin).ToText());
}

engine::DateTime PlayerDataManager::GetLastLoginDate() const {
    if (!_initialized) {
        App().GetLog().Write("PlayerDataManager Not initialized.");
    }
    return _lastLogin;
}

bool PlayerDataManager::GetIsTutorialCompleted() {
    if (!_isTutorialCompleted) {
        _isTutorialCompleted = App().GetStore().GetString(Constants::TUTORIAL_COMPLETED) == "true";
    }
    return _isTutorialCompleted;
}

} // namespace game
