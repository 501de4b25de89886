/*
 * Names the flappy minigame's scene and its variant and pool sizes as compile-time constants,
 * beside the builder that is registered under that name.
 */
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The flappy game's scene, "scn_minigame_flappy-pomble".
struct FlappyScene {
    static constexpr const char* Name = "scn_minigame_flappy-pomble";
    static constexpr int partVariants = 3;
    static constexpr int layer1PoolSize = 6;
    static constexpr int layer2PoolSize = 5;

    static void Build(engine::SceneManager& scenes);
};

} // namespace game
