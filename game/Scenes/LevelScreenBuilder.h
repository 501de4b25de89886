#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// Binds the level road and its popup of the home screen file to their components.
void BindLevelScreen(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
