#pragma once

#include "engine/clock/DateTime.h"
#include "engine/core/Component.h"

namespace game {

// Remembers when the player last started the game, whether this start is the very first, and
// whether the tutorial has been completed.
class PlayerDataManager final : public engine::Component {
public:
    void Initialize();
    engine::DateTime GetLastLoginDate() const;
    engine::DateTime GetTodayLoginDate() const { return _todayLogin; }
    bool IsCurrentSessionFirstLogin() const { return _isCurrentSessionFirstLogin; }
    bool GetIsTutorialCompleted();

private:
    engine::DateTime _lastLogin = engine::DateTime::Min();
    engine::DateTime _todayLogin = engine::DateTime::Min();
    bool _initialized = false;
    bool _isCurrentSessionFirstLogin = false;
    bool _isTutorialCompleted = false;
};

} // namespace game
