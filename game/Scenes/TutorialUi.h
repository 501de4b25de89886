#pragma once

namespace engine {
class ScreenBinding;
}

namespace game {

class FoodUIManager;
class UIManager;

// The tutorial's pointing hands, each told which control of the home it marks.
void BindTutorialUi(const engine::ScreenBinding& screen, UIManager& ui, const FoodUIManager& food);

} // namespace game
