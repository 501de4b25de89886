#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers every scene builder and template of the game.
void RegisterGame(engine::SceneManager& scenes);

} // namespace game
