#pragma once

namespace engine {
class SceneManager;
class Transform;
} // namespace engine

namespace game {

class UIManager;

// The home's interface on its canvas: the top panel with the counters and the level, the meter
// panel with the
// gauges, the room buttons and each room's own buttons, the bedroom's sleep pieces, the popups,
// the speech bubbles and the settings.
void BuildHomeUi(engine::SceneManager& scenes, engine::Transform& canvas, engine::Transform& bedroom,
                 UIManager& ui);

} // namespace game
