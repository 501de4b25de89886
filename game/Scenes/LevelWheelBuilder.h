#pragma once

namespace engine {
class Image;
class RectTransform;
class ScreenBinding;
class Text;
} // namespace engine

namespace game {

class LevelProgressWheel;

// The level ring (assets/screens/level_wheel.json): the ring's back, its radial fill and the
// level number in the middle.
struct LevelWheel {
    engine::RectTransform* element = nullptr; // "LevelProgressWheel"
    LevelProgressWheel* wheel = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Text* label = nullptr;
};

// Gives the ring of a built screen its component.
LevelWheel BindLevelWheel(const engine::ScreenBinding& screen);

} // namespace game
