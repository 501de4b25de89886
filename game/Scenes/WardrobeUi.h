#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// The home's wardrobe with its purchase confirmation, and the collection tips shown at start.
void BindWardrobeUi(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
