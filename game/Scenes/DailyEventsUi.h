#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// Binds the home's daily features: the reward calendar's button and popup, the daily challenge's
// button, panel and popup.
void BindDailyEvents(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
