#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The memory cards game, "scn_minigame_memory".
void BuildMemoryScene(engine::SceneManager& scenes);

} // namespace game
