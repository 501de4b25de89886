#pragma once

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The settings overlay (assets/screens/settings.json) as a template any scene can instantiate
// under its canvas.
struct SettingsScreenTemplate {
    static constexpr const char* Name = "SettingsScreen";
    static constexpr const char* File = "settings.json";

    static engine::GameObject& Build(engine::SceneManager& scenes, engine::Transform* parent);
    // Gives a built overlay its behaviour: the screen component, its switches and buttons.
    static void Bind(engine::GameObject& root);
};

} // namespace game
