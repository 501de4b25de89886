#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// "scn_minigame_wibbet-jump": the sky the player climbs, its pools of platforms, clouds, an enemy
// and a power-up, the steering buttons and the minigame screens.
void BuildWibbetJumpScene(engine::SceneManager& scenes);

} // namespace game
