#pragma once

#include <optional>
#include <string>

#include "engine/ui/ScreenBinding.h"

namespace engine {
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The scene builders' way to the application's screen loader.
struct ScreenFiles {
    // The screen file's tree under `parent`; null (and a log line) when it cannot be built.
    static engine::GameObject* Build(engine::SceneManager& scenes, const std::string& file,
                                     engine::Transform* parent);
    // The screen file's tree at the root, ready to bind; none when it cannot be built.
    static std::optional<engine::ScreenBinding> BuildToBind(engine::SceneManager& scenes,
                                                            const std::string& file);
    // The same, or an empty object of that name, for template factories, which must return one.
    static engine::GameObject& BuildOrEmpty(engine::SceneManager& scenes, const std::string& file,
                                            const std::string& rootName, engine::Transform* parent);
};

} // namespace game
