#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The props the AR games make as they need them: the shuffle game's box and its success burst.
struct ARPombleTemplates {
    static constexpr const char* CorrectEffect = "ARCorrectEffect";

    static void Register(engine::SceneManager& scenes);
};

} // namespace game
