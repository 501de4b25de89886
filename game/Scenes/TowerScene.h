#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The stacking tower's scene, "scn_minigame_bestie-tower".
struct TowerScene {
    static constexpr const char* Name = "scn_minigame_bestie-tower";
    static constexpr int blockPoolSize = 4;
    static constexpr int backgroundPoolSize = 8;

    static void Build(engine::SceneManager& scenes);
};

} // namespace game
