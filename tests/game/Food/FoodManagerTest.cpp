/*
 * Checks the food rules below the screen: how a catalogue file is read and filtered, which store
 * keys a food uses, how pantry counts are repaired at start, and what a meal changes. The
 * catalogue loader runs alone on a temporary file, and the key names are checked on plain food
 * objects. The remaining tests start the whole game, set values in its store, act through the food
 * manager and read the same store back.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/Food/FoodManager.h"
#include "game/Misc/AppManager.h"
#include "support/AssetOverride.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameHarness;

// Goes through the running application's instance, so a game harness must exist before this is
// called.
game::FoodManager& Foods() {
    return game::AppManager::instance->GetFoodManager();
}

// Builds one catalogue entry as JSON. The price is fixed at 10 and the text is inserted without
// escaping, so a price type must not contain quotes or backslashes.
std::string FoodRecord(int id, int foodPercentage, const std::string& priceType = "IceCreamCone") {
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"food-" + std::to_string(id) +
           "\", \"template\": \"Food" + std::to_string(id) + "\", \"sprite\": \"home/food/apple\", " +
           "\"foodPercentage\": " + std::to_string(foodPercentage) + ", \"price\": 10, \"priceType\": \"" +
           priceType + "\"}";
}

TEST(FoodCatalogue, KeepsTheFirstOfARepeatedIdAndLeavesOutWhatNoPlateCouldHold) {
    testing_support::TempDir folder;
    const std::filesystem::path file = folder / "foods.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the loader opens it. Of the six records, ids 3, 1 and 2 survive in file order; the
    // second 3, the id 100 and the currency "Gold" are dropped.
    std::ofstream(file) << "{\"foods\": [" << FoodRecord(3, 20) << ", " << FoodRecord(1, 5, "Candy") << ", "
                        << FoodRecord(3, 99) << ", " << FoodRecord(100, 5) << ", " << FoodRecord(4, 5, "Gold")
                        << ", " << FoodRecord(2, 15, "Ad") << "]}";
    engine::Log log;
    const game::FoodCatalogue foods = game::LoadFoodCatalogue(file, log);

    // Stops here if the size is wrong, since the lines below index three records.
    ASSERT_EQ(foods.Size(), 3u);
    EXPECT_EQ(foods.Records()[0].id, 3);
    EXPECT_EQ(foods.Records()[0].foodPercentage, 20) << "the first record of id 3 is kept";
    EXPECT_EQ(foods.Records()[1].priceType, game::PriceType::Candy);
    EXPECT_EQ(foods.Records()[2].priceType, game::PriceType::Ad);
    // The record itself says 10, so the loader has to override the price for this currency.
    EXPECT_EQ(foods.Records()[2].price, 0) << "an advertisement costs no currency";
    EXPECT_TRUE(log.Contains("[FoodManager] food 3 appears again"));
    EXPECT_TRUE(log.Contains("id 100 is not below 100"));
    EXPECT_TRUE(log.Contains("priceType \"Gold\""));
    EXPECT_EQ(foods.Find(100), nullptr);
}

TEST(Food, NamesTheStoreKeysOfItsCurrencyAndItsPantry) {
    // The last case forces a value that none of the three currencies above it has, and expects the
    // cones key as the fallback.
    const struct {
        game::PriceType type;
        const char* key;
    } cases[] = {
        {game::PriceType::Candy, "Candy"},
        {game::PriceType::IceCreamCone, "IceCreamCones"},
        {game::PriceType::Ad, "Ad"},
        {static_cast<game::PriceType>(7), "IceCreamCones"},
    };
    for (const auto& c : cases) {
        game::Food food;
        food.id = 7;
        food.priceType = c.type;
        EXPECT_STREQ(food.GetPriceConstant(), c.key);
        EXPECT_EQ(food.GetFoodKey(), "Food_7");
    }
}

TEST(FoodManager, AFreshInstallHoldsEveryShippedFoodAtZeroPortions) {
    GameHarness game;
    const game::FoodCatalogue& foods = Foods().GetAllFood();
    ASSERT_GE(foods.Size(), 12u);
    // Indexed by the currency's numeric value, so those values must stay within 0 to 2.
    bool priced[3] = {};
    for (const game::Food& food : foods) {
        EXPECT_LT(food.id, 100);
        // The default of -1 tells a key that was never written from one that holds 0.
        EXPECT_EQ(game.Store().GetInt(food.GetFoodKey(), -1), 0) << food.GetFoodKey();
        priced[static_cast<int>(food.priceType)] = true;
    }
    EXPECT_TRUE(priced[0] && priced[1] && priced[2]) << "candy, cones and advertisement foods";
    EXPECT_FALSE(game.Log().Contains("[FoodManager]")) << "the shipped catalogue reads clean";
}

TEST(FoodManager, ANegativePantryCountIsReadAsZeroWrittenBackAndNamedOnce) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("Food_3", -4);
    // The count is repaired when the game starts again, so the bad value has to be in the store
    // before this.
    game.Restart(1.0);
    EXPECT_EQ(game.Store().GetInt("Food_3", -1), 0);
    EXPECT_EQ(game.Log().Count("Food_3 held -4 portions: read as 0 and written back"), 1u);
    // The same total as the line above, so the repair is the only thing the manager reported.
    EXPECT_EQ(game.Log().Count("[FoodManager]"), 1u);
}

// The first three fields set up the store and the last three give what it must hold after one
// meal.
struct Meal {
    int foodID;
    int fullness;
    int portions;
    int expectedFullness;
    int expectedXP;
    int expectedPortions;
};

class Eating : public testing::TestWithParam<Meal> {};

// Fullness is capped at 100; half the nourishment comes as XP, a half rounding to the even side.
TEST_P(Eating, FillsThePetGivesHalfAsXPAndTakesAPortion) {
    const Meal meal = GetParam();
    // Declared and filled before the game starts, so that the game loads these four records, and
    // destroyed only after the game has gone.
    testing_support::AssetOverride assets;
    assets.Write("catalogue/foods.json", "{\"foods\": [" + FoodRecord(1, 25) + ", " + FoodRecord(2, 15) +
                                             ", " + FoodRecord(3, 5) + ", " + FoodRecord(4, 10) + "]}");
    GameHarness game;
    engine::Store& store = game.Store();
    store.SetInt("HungerMeter", meal.fullness);
    store.SetInt("CurrentXP", 0);
    store.SetInt("Food_" + std::to_string(meal.foodID), meal.portions);

    // For the first meal, 90 + 25 = 115 is capped at 100, 12.5 XP becomes 12 and two portions
    // become one.
    Foods().EatFood(meal.foodID);

    EXPECT_EQ(store.GetInt("HungerMeter"), meal.expectedFullness);
    EXPECT_EQ(store.GetInt("CurrentXP"), meal.expectedXP);
    EXPECT_EQ(store.GetInt("Food_" + std::to_string(meal.foodID), -1), meal.expectedPortions);
    // Only the unknown id expects no XP, so it is the one case where nothing may count as eaten.
    EXPECT_EQ(Foods().GetFoodEaten(), meal.expectedXP > 0);
}

INSTANTIATE_TEST_SUITE_P(Meals, Eating,
                         testing::Values(Meal{1, 90, 2, 100, 12, 1},  // 12.5 rounds to 12
                                         Meal{2, 30, 1, 45, 8, 0},    // 7.5 rounds to 8
                                         Meal{3, 30, 3, 35, 2, 2},    // 2.5 rounds to 2
                                         Meal{4, 100, 1, 100, 5, 0},  // a full pet still learns
                                         Meal{4, 40, 0, 50, 5, 0},    // never below an empty pantry
                                         Meal{50, 40, 2, 40, 0, 2})); // an unknown id changes nothing

} // namespace
