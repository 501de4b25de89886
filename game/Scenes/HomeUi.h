#pragma once

namespace engine {
class SceneManager;
class Transform;
} // namespace engine

namespace game {

class UIManager;

// The home's interface on its canvas: the top panel with the counters, the meter panel with the
// room buttons and each room's own buttons, the popups, the speech bubbles and the settings.
void BuildHomeUi(engine::SceneManager& scenes, engine::Transform& canvas, UIManager& ui);

} // namespace game
