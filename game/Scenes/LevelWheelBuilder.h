#pragma once

namespace engine {
class Image;
class RectTransform;
class SceneManager;
class Text;
class Transform;
} // namespace engine

namespace game {

class LevelProgressWheel;

// The level ring: the ring's back, its radial fill and the level number in the middle.
struct LevelWheel {
    engine::RectTransform* element = nullptr; // "LevelProgressWheel", 200x200, centred; place it
    LevelProgressWheel* wheel = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Text* label = nullptr;
};

LevelWheel BuildLevelWheel(engine::SceneManager& scenes, engine::Transform& parent);

} // namespace game
