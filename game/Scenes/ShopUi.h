#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// The home's shops: the character shop screen with its pages and item popup, the candy page, and
// the buttons that open them.
void BindShopUi(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
