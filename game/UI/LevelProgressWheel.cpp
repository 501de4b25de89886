#include "game/UI/LevelProgressWheel.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"

namespace game {

void LevelProgressWheel::Start() {
    _levelManager = &AppManager::instance->GetLevelManager();
}

void LevelProgressWheel::Update() {
    const LevelManager* levels = _levelManager;
    if (levels == nullptr) {
        return;
    }
    const std::uint64_t storeVersion = App().GetStore().GetVersion();
    if (storeVersion == _readAt && progressFill.GetId() == _filled.fill) {
        return;
    }
    _readAt = storeVersion;
    const int xp = levels->GetCurrentXP();
    const int level = levels->GetCurrentPlayerLevel();
    // The ring is filled again only when what it shows changed: this runs in every frame.
    const Filled now{progressFill.GetId(), xp, level};
    engine::Image* fill = progressFill;
    if (fill != nullptr && now != _filled) {
        // A damaged store may hold a level outside the tables: past the top reads as full,
        // below the first as the first.
        const bool atTop = level >= levels->GetTopLevel();
        const int nextLevel = level < 1 ? 2 : level + 1;
        fill->SetFillAmount(
            atTop ? 1.0f : static_cast<float>(xp) / static_cast<float>(levels->GetLevelXP(nextLevel)));
        _filled = now;
    }
    if (level != _shownLevel) {
        ShowLevel(level);
    }
}

void LevelProgressWheel::ShowLevel(int level) {
    _shownLevel = level;
    if (label != nullptr) {
        label->SetText(std::to_string(level));
    }
}

} // namespace game
