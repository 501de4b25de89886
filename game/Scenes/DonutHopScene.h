#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// "scn_minigame_donut-hop": the donut hop prototype, a few spinning donuts in space and a hopper
// that jumps between them, with the minigame screens' way home.
void BuildDonutHopScene(engine::SceneManager& scenes);

} // namespace game
