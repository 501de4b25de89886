#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The taco toss: a basket out on the grass, a taco in hand, a pinwheel and leaves that show the
// wind, the game's own counters and the shared minigame screens.
void BuildTacoTossScene(engine::SceneManager& scenes);

} // namespace game
