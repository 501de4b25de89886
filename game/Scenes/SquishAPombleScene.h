#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// "scn_minigame_squish-a-pomble": a meadow of nine holes in three rows, pets and baddies that pop
// up from them, the level's labels and the minigame screens.
void BuildSquishAPombleScene(engine::SceneManager& scenes);

} // namespace game
