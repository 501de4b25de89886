#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The AR mode's scene: a view held above the floor that the player turns, the plane
// generator, the AR root with its controller, and the mode's screens.
struct ARPombleScene {
    // Eye height of the view above the floor, in world units.
    static constexpr float EyeHeight = 1.0f;
    // The AR root's scale; the pet stands at five times it.
    static constexpr float RootScale = 0.1f;

    static void Build(engine::SceneManager& scenes);
};

} // namespace game
