#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The bubble shooter's scene: the camera, the walls, the launcher, the pool of bubbles, the
// game's own interface (assets/screens/bubbles.json) and the minigame screens, all wired into
// its BubblesGameController.
void BuildBubblesScene(engine::SceneManager& scenes);

} // namespace game
