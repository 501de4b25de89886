/*
 * Supplies the steps that the kitchen tests share. Construction starts the game on a prepared
 * store and opens the kitchen. The accessors then look up the UI, the pet and the food on a plate
 * afresh on each call, so they follow swaps and refills. Drags are planned in world space,
 * converted to screen points through the main camera and sent to the game as driver commands.
 */
#include "game/Food/KitchenScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Food/FoodItem.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"

namespace testing_support {
namespace {

// Writes one driver line such as "press 120 45.5".
std::string Point(const char* command, glm::vec2 point) {
    std::ostringstream line;
    line << command << ' ' << point.x << ' ' << point.y;
    return line.str();
}

} // namespace

KitchenScene::KitchenScene(std::vector<std::string> storeSetup, HomeHarness::Options options)
    : game(std::move(storeSetup), std::move(options)) {
    // A fatal assertion cannot be used in a constructor, so a failed click is recorded and the
    // test goes on.
    EXPECT_EQ(game.Command("click HungerScreenButton"), "ok\n");
    game.RunFrames(2);
}

game::FoodUIManager& KitchenScene::FoodUi() const {
    game::UIManager* home = game::AppManager::instance->GetUIManager();
    return *home->GetGameObject().GetComponent<game::FoodUIManager>();
}

game::PombleWibbet& KitchenScene::Pet() const {
    return *game::AppManager::instance->GetUIManager()->GetPombleWibbet();
}

game::FoodItem& KitchenScene::Item(int foodID) {
    engine::GameObject* item =
        game.App().GetSceneManager().FindByName(game::FoodItem::NamePrefix + std::to_string(foodID), true);
    return *item->GetComponent<game::FoodItem>();
}

engine::GameObject* KitchenScene::FoodOn(Side side) const {
    const engine::GameObject* plate = FoodUi().plates[side].plate;
    for (engine::Transform* onIt : plate->GetTransform().GetChildren()) {
        // An eaten food can still hang under its plate after it is marked destroyed, so the first
        // living child is the one that counts.
        if (!onIt->GetGameObject().IsDestroyed()) {
            return &onIt->GetGameObject();
        }
    }
    return nullptr;
}

glm::vec3 KitchenScene::Mouth() const {
    return Pet().GetValidMouthPosition();
}

glm::vec3 KitchenScene::BesideMouth(Side side, float distance) const {
    const glm::vec3 mouth = Mouth();
    const engine::GameObject* food = FoodOn(side);
    if (food == nullptr) {
        ADD_FAILURE() << "no food on plate " << side;
        return mouth;
    }
    const float depth = food->GetTransform().GetPosition().z - mouth.z;
    EXPECT_GT(distance, std::abs(depth)) << "no point at the food's depth is that close to the mouth";
    // By Pythagoras: for a distance of 0.5 and a depth difference of 0.3, the point lies 0.4 to
    // the side. A distance smaller than the depth difference would put a negative number under the
    // root, hence the check above.
    const float across = std::sqrt(distance * distance - depth * depth);
    return mouth + glm::vec3(across, 0.0f, depth);
}

glm::vec2 KitchenScene::OnScreen(const glm::vec3& world) const {
    return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
}

void KitchenScene::DragFood(Side side, const glm::vec3& target) {
    const engine::GameObject* food = FoodOn(side);
    if (food == nullptr) {
        ADD_FAILURE() << "no food on plate " << side;
        return;
    }
    // Both screen points are worked out before the press, while the food is still at rest.
    // Pressing at its centre leaves no grip offset, so the food ends where the pointer does.
    const glm::vec2 start = OnScreen(food->GetTransform().GetPosition());
    const glm::vec2 end = OnScreen(target);
    game.Command(Point("press", start));
    game.Command(Point("move", (start + end) * 0.5f));
    game.Command(Point("move", end));
    game.Command("release");
}

} // namespace testing_support
