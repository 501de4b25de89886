#pragma once

namespace engine {
class SceneManager;
class ScreenBinding;
} // namespace engine

namespace game {

class UIManager;

// The home's two minigame lists, the pet's games and the bestie's, and the room buttons that open
// them: one entry per catalogue game whose scene the game registers (the prototypes only in a
// developer build, the AR games only where a camera can run them), in catalogue order.
void BindMinigameLists(engine::SceneManager& scenes, const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
