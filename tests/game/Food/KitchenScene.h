#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/Food/FoodUIManager.h"
#include "support/HomeHarness.h"

namespace engine {
class GameObject;
}

namespace game {
class FoodItem;
class PombleWibbet;
} // namespace game

namespace testing_support {

// The home opened in the kitchen on a store set up by driver lines ("store set Food_0 int 2").
class KitchenScene {
public:
    using Side = game::FoodUIManager::Side;

    explicit KitchenScene(std::vector<std::string> storeSetup = {}, HomeHarness::Options options = {});

    HomeHarness game;

    game::FoodUIManager& FoodUi() const;
    game::PombleWibbet& Pet() const;
    game::FoodItem& Item(int foodID);
    // The food object standing on that plate, or nullptr.
    engine::GameObject* FoodOn(Side side) const;
    std::string Command(const std::string& line) { return game.Command(line); }

    // Where the pet's mouth is, and a point `distance` from it at the depth of the food on the plate,
    // beside it along x.
    glm::vec3 Mouth() const;
    glm::vec3 BesideMouth(Side side, float distance) const;
    // Presses the food on the plate, carries it through the driver so that it stands at `target`
    // (a point at its own depth), and releases it there.
    void DragFood(Side side, const glm::vec3& target);
    glm::vec2 OnScreen(const glm::vec3& world) const;
};

} // namespace testing_support
