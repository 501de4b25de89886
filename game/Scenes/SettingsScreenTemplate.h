#pragma once

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The settings overlay as a template any scene can instantiate under its canvas.
struct SettingsScreenTemplate {
    static constexpr const char* Name = "SettingsScreen";

    static engine::GameObject& Build(engine::SceneManager& scenes, engine::Transform* parent);
};

} // namespace game
