#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The studio's credits page, reached from the settings overlay.
void BuildCreditsScene(engine::SceneManager& scenes);

} // namespace game
