/*
 * Finds the level ring's parts on a screen and gives the ring the component that holds its fill
 * and label.
 */
#include "game/Scenes/LevelWheelBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/UI/LevelProgressWheel.h"

namespace game {

LevelWheel BindLevelWheel(const engine::ScreenBinding& screen) {
    LevelWheel built;
    built.element = screen.Get<engine::RectTransform>("LevelProgressWheel");
    built.progressFill = screen.Get<engine::Image>("progressFill");
    built.label = screen.Get<engine::Text>("levelLabel");
    // Without a ring there is nothing to carry the component, so wheel stays null; the fill and
    // label may still be set.
    if (built.element == nullptr) {
        return built;
    }
    LevelProgressWheel& wheel = built.element->GetGameObject().AddComponent<LevelProgressWheel>();
    wheel.progressFill = built.progressFill;
    wheel.label = built.label;
    built.wheel = &wheel;
    return built;
}

} // namespace game
