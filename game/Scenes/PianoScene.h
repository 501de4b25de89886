#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The piano tiles game, "scn_minigame_piano".
void BuildPianoScene(engine::SceneManager& scenes);

} // namespace game
