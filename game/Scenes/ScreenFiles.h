#pragma once

#include <string>

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The scene builders' way to the application's screen loader.
struct ScreenFiles {
    // The screen file's tree under `parent`; null (and a log line) when it cannot be built.
    static engine::GameObject* Build(engine::SceneManager& scenes, const std::string& file,
                                     engine::Transform* parent);
    // The same, or an empty object of that name, for template factories, which must return one.
    static engine::GameObject& BuildOrEmpty(engine::SceneManager& scenes, const std::string& file,
                                            const std::string& rootName, engine::Transform* parent);
};

} // namespace game
