/*
 * Runs the feeding gesture end to end, from a press on a plate's food through the carry to the
 * release, and checks what the release does to the food, the pet and the store. Each test opens a
 * kitchen with three apples, reads positions before the drag, drives the pointer through the scene
 * helper and compares afterwards. A release near the mouth feeds the pet and uses up one portion,
 * while one farther off puts the food back and leaves the store alone. Later cases cover a
 * repeated carry, the swallowing and refill, a swapped pet and an open shop.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Food/FoodDrag.h"
#include "game/Food/KitchenScene.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"

namespace {

using testing_support::KitchenScene;
using Side = game::FoodUIManager::Side;

// An apple (10 nourishment) on the middle plate of a pet that is awake, fed enough and happy.
const std::vector<std::string> Apples = {"store set SleepMeter int 80", "store set HungerMeter int 50",
                                         "store set HappyMeter int 80", "store set CurrentXP int 0",
                                         "store set Food_0 int 3"};

// Distances are in world units. The cases at 0.79 and 0.81 pin the eating limit between those two
// values.
struct Release {
    float distance;
    bool eaten;
};

// GoogleTest finds this by argument lookup and prints the distance in test output, where it would
// otherwise show the raw bytes of the struct.
void PrintTo(const Release& release, std::ostream* out) {
    *out << release.distance << " units from the mouth";
}

class MouthCheck : public testing::TestWithParam<Release> {};

TEST_P(MouthCheck, AFoodReleasedCloseEnoughIsEatenAndOtherwiseJumpsBack) {
    const Release release = GetParam();
    KitchenScene kitchen(Apples);
    engine::GameObject* apple = kitchen.FoodOn(Side::Middle);
    ASSERT_NE(apple, nullptr);
    // A copy of the position, so it still holds the resting place after the apple has moved.
    const glm::vec3 start = apple->GetTransform().GetPosition();
    const glm::vec3 target = kitchen.BesideMouth(Side::Middle, release.distance);
    // Cleared just before the drag, so the log checks below see nothing from opening the kitchen.
    kitchen.game.Log().Clear();

    kitchen.DragFood(Side::Middle, target);

    const engine::Store& store = kitchen.game.Store();
    auto* drag = apple->GetComponent<game::FoodDrag>();
    // The store is read straight after the release, without a wait: 50 + 10 gives 60 fullness,
    // half of 10 gives 5 XP, and the pantry drops from 3 to 2.
    if (release.eaten) {
        EXPECT_EQ(kitchen.Pet().state, game::PombleState::EatSit);
        EXPECT_EQ(store.GetInt("HungerMeter"), 60);
        EXPECT_EQ(store.GetInt("CurrentXP"), 5);
        EXPECT_EQ(store.GetInt("Food_0"), 2);
        EXPECT_FALSE(drag->GetDraggable());
        EXPECT_FALSE(kitchen.game.Log().Contains("returnToOriginalPosition"));
    } else {
        // Exact equality, because the food must return to the very point it left, not merely near
        // it.
        EXPECT_EQ(apple->GetTransform().GetPosition(), start);
        EXPECT_TRUE(drag->GetDraggable());
        EXPECT_EQ(store.GetInt("HungerMeter"), 50);
        EXPECT_EQ(store.GetInt("CurrentXP"), 0);
        EXPECT_EQ(store.GetInt("Food_0"), 3);
        EXPECT_EQ(kitchen.game.Log().Count("returnToOriginalPosition"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, MouthCheck,
                         testing::Values(Release{0.4f, true}, Release{0.79f, true}, Release{0.81f, false},
                                         Release{0.9f, false}));

TEST(FoodDrag, TheFoodFollowsThePointerAtItsOwnDepthKeepingWhereItWasHeld) {
    KitchenScene kitchen(Apples);
    engine::GameObject* apple = kitchen.FoodOn(Side::Middle);
    ASSERT_NE(apple, nullptr);
    const glm::vec3 start = apple->GetTransform().GetPosition();
    // The grip lies 20 and 15 pixels off the food's centre. A food that snapped its centre to the
    // pointer would end up that far out, well beyond the half pixel allowed below.
    const glm::vec2 held = kitchen.OnScreen(start) + glm::vec2(20.0f, -15.0f);
    kitchen.Command("press " + std::to_string(held.x) + " " + std::to_string(held.y));
    kitchen.Command("move " + std::to_string(held.x - 200.0f) + " " + std::to_string(held.y + 300.0f));
    const glm::vec3 carried = apple->GetTransform().GetPosition();
    EXPECT_NEAR(carried.z, start.z, 1e-3f);
    const glm::vec2 onScreen = kitchen.OnScreen(carried);
    EXPECT_NEAR(onScreen.x, kitchen.OnScreen(start).x - 200.0f, 0.5f);
    EXPECT_NEAR(onScreen.y, kitchen.OnScreen(start).y + 300.0f, 0.5f);
    kitchen.Command("release");
}

TEST(FoodDrag, AFoodThatJumpedBackCanBeCarriedAgainAndEaten) {
    KitchenScene kitchen(Apples);
    // A release 2.0 units away is far outside the limit, so the first carry must leave all three
    // portions. The second then takes exactly one, from 3 to 2.
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 2.0f));
    ASSERT_EQ(kitchen.game.Store().GetInt("Food_0"), 3);
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 0.5f));
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_0"), 2);
}

// It shrinks towards 45 % as it travels into the mouth, then goes; the plate gets a fresh one.
TEST(FoodDrag, AnEatenFoodIsSwallowedAndThePlateGetsANewOne) {
    KitchenScene kitchen(Apples);
    // A handle rather than a plain pointer, because the apple is destroyed during the test and the
    // handle then yields nullptr.
    const engine::Handle<engine::GameObject> apple = kitchen.FoodOn(Side::Middle);
    ASSERT_NE(apple.Get(), nullptr);
    const glm::vec3 mouth = kitchen.Mouth();
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 0.5f));
    // Half a second in, the food has reached the mouth at its smallest size but still exists.
    // After another half second it is gone and the plate has been refilled.
    kitchen.game.Wait(0.5);
    ASSERT_NE(apple.Get(), nullptr);
    EXPECT_LT(glm::distance(apple->GetTransform().GetPosition(), mouth), 1e-3f);
    EXPECT_NEAR(apple->GetTransform().GetLocalScale().x, game::FoodDrag::DragScale * 0.45f, 1e-3f);
    kitchen.game.Wait(0.5);
    EXPECT_EQ(apple.Get(), nullptr);
    engine::GameObject* fresh = kitchen.FoodOn(Side::Middle);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTransform().GetPosition(),
              kitchen.FoodUi().plates[Side::Middle].plate->GetTransform().GetPosition());
    EXPECT_EQ(kitchen.Command("text labelMiddle"), "2\n");
}

TEST(FoodDrag, APetSwappedSinceTheFoodWasPutOutEatsIt) {
    KitchenScene kitchen(Apples);
    game::UIManager& home = *game::AppManager::instance->GetUIManager();
    // Puts the equipped pet in place again. The scene asks the UI manager for the pet on every
    // call, so the mouth position below belongs to the pet present after the swap.
    home.SwapPomble(kitchen.game.Store().GetInt("EquippedPomble"), true);
    kitchen.game.RunFrames(2);
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 0.5f));
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_0"), 2);
    EXPECT_EQ(kitchen.Pet().state, game::PombleState::EatSit);
}

TEST(FoodDrag, NothingMovesWhileTheFoodShopIsOpen) {
    KitchenScene kitchen(Apples);
    engine::GameObject* apple = kitchen.FoodOn(Side::Middle);
    ASSERT_NE(apple, nullptr);
    const glm::vec3 start = apple->GetTransform().GetPosition();
    game::AppManager::instance->GetUIManager()->SwitchAdditionalScreen(game::UIManager::FoodShopScreenName);
    kitchen.game.RunFrames(1);
    // 0.5 units would be close enough to eat, so only the open shop accounts for the unmoved apple
    // and the full pantry.
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 0.5f));
    EXPECT_EQ(apple->GetTransform().GetPosition(), start);
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_0"), 3);
}

} // namespace
