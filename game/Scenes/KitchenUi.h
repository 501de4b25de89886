#pragma once

namespace engine {
class ScreenBinding;
class Transform;
} // namespace engine

namespace game {

class FoodUIManager;
class UIManager;

// Binds the kitchen's food to the home: the plates of the kitchen room with their counts and
// shop buttons (assets/screens/kitchen.json), and the food shop (assets/screens/food_shop.json),
// one item per food of the catalogue.
void BindKitchenUi(const engine::ScreenBinding& screen, engine::Transform& kitchen, UIManager& ui,
                   FoodUIManager& food);

} // namespace game
