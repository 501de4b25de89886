#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class UIManager;

// The rating prompt's controller on the home object and its dialog (rate_dialog.json).
void BindRatingPrompt(const engine::ScreenBinding& screen, UIManager& ui);

} // namespace game
