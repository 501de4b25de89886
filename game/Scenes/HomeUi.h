#pragma once

namespace engine {
class SceneManager;
class ScreenBinding;
class Transform;
} // namespace engine

namespace game {

class UIManager;

// Binds the home's interface (assets/screens/home.json) to the screen manager: the top panel with
// the counters and the level, the meter panel with the gauges, the room buttons and each room's own
// buttons, the bedroom's sleep pieces, the popups, the speech bubbles and the settings.
void BindHomeUi(engine::SceneManager& scenes, const engine::ScreenBinding& screen, engine::Transform& bedroom,
                UIManager& ui);

} // namespace game
