/*
 * Checks how the pantry counts in the store turn into food on the three kitchen plates, and when
 * the plates are filled again. A parameterised test opens the kitchen on a prepared store and
 * compares each plate with an expected food and label. The refill tests then change a count by
 * eating or by writing to the store, let the refill happen and use the same plate check. The last
 * ones follow the empty plate's button into the shop and the hiding of the plate controls outside
 * the kitchen.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Food/FoodDrag.h"
#include "game/Food/KitchenScene.h"

namespace {

using testing_support::KitchenScene;
using Side = game::FoodUIManager::Side;
constexpr int Empty = game::FoodUIManager::EmptyPlate;

// What one plate shows: the food's id (or empty) and the count its label reads.
struct Shown {
    int food = Empty;
    const char* label = nullptr; // nullptr: hidden
};

// Driver lines that fill the store, and what each plate must show once the kitchen is open. A
// plate left as {} is expected to be empty with its label hidden.
struct Pantry {
    const char* name;
    std::vector<std::string> store;
    Shown left, middle, right;
};

void PrintTo(const Pantry& pantry, std::ostream* out) {
    *out << pantry.name;
}

// Driver replies end in a newline, which has to go before they are compared with a label or
// "true".
std::string Trim(std::string text) {
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// Compares one plate in full: the id the UI reports, the object standing on it, the label and the
// shop button. The button is the reverse of the food, active only on an empty plate.
void ExpectPlate(KitchenScene& kitchen, Side side, const Shown& shown) {
    // Both arrays are indexed by the side, so their order must match the numbering of the enum:
    // left, middle, right.
    const char* labels[] = {"labelLeft", "labelMiddle", "labelRight"};
    const char* buttons[] = {"foodShopLeftButton", "foodShopMiddleButton", "foodShopRightButton"};
    // Adds the label's name to failures below, since the same checks run for three plates.
    SCOPED_TRACE(labels[side]);
    EXPECT_EQ(kitchen.FoodUi().GetPlateFoodID(side), shown.food);
    const engine::GameObject* food = kitchen.FoodOn(side);
    if (shown.food == Empty) {
        EXPECT_EQ(food, nullptr);
    } else {
        // A failed assertion leaves only this helper, not the calling test; it keeps the next line
        // from using a null food.
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->GetComponent<game::FoodDrag>()->foodID, shown.food);
    }
    EXPECT_EQ(Trim(kitchen.Command(std::string("active ") + labels[side])), shown.label ? "true" : "false");
    if (shown.label != nullptr) {
        EXPECT_EQ(Trim(kitchen.Command(std::string("text ") + labels[side])), shown.label);
    }
    EXPECT_EQ(Trim(kitchen.Command(std::string("active ") + buttons[side])),
              shown.food == Empty ? "true" : "false");
}

class PlatePlacement : public testing::TestWithParam<Pantry> {};

// In catalogue order each food takes the middle plate, then the left, then the right.
TEST_P(PlatePlacement, ShowsThePantryInCatalogueOrderMiddleFirst) {
    const Pantry& pantry = GetParam();
    KitchenScene kitchen(pantry.store);
    ExpectPlate(kitchen, Side::Left, pantry.left);
    ExpectPlate(kitchen, Side::Middle, pantry.middle);
    ExpectPlate(kitchen, Side::Right, pantry.right);
}

// With portions of foods 0, 1, 2 and 3, food 0 goes to the middle, 1 to the left, 2 to the right
// and 3 finds no plate. A food without portions is passed over, so food 9 alone still gets the
// middle. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Pantries, PlatePlacement,
    testing::Values(Pantry{"Empty", {}, {}, {}, {}},
                    Pantry{"TwoOfOneAndOneOfAnother",
                           {"store set Food_0 int 2", "store set Food_2 int 1"},
                           {2, "1"},
                           {0, "2"},
                           {}},
                    Pantry{"MoreFoodsThanPlates",
                           {"store set Food_0 int 1", "store set Food_1 int 3", "store set Food_2 int 1",
                            "store set Food_3 int 5"},
                           {1, "3"},
                           {0, "1"},
                           {2, "1"}},
                    Pantry{"OneFoodLateInTheCatalogue", {"store set Food_9 int 4"}, {}, {9, "4"}, {}},
                    Pantry{"NegativeAndZeroCountsShowNothing",
                           {"store set Food_0 int -2", "store set Food_1 int 0", "store set Food_4 int 1"},
                           {},
                           {4, "1"},
                           {}}),
    [](const testing::TestParamInfo<Pantry>& info) { return info.param.name; });

TEST(PlateRefill, TheLastPortionEatenEmptiesItsPlateAfterTheDelayAndTheOthersStay) {
    KitchenScene kitchen({"store set SleepMeter int 80", "store set Food_0 int 1", "store set Food_2 int 2"});
    ASSERT_EQ(kitchen.FoodUi().GetPlateFoodID(Side::Middle), 0);
    kitchen.DragFood(Side::Middle, kitchen.BesideMouth(Side::Middle, 0.5f));
    // The portion leaves the store at once, while the plate still reports the old food until the
    // delay has passed.
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_0", -1), 0);

    kitchen.game.Wait(0.5);
    EXPECT_EQ(kitchen.FoodUi().GetPlateFoodID(Side::Middle), 0) << "not before 0.55 s";
    // Brings the total to 0.6 s, just past the delay.
    kitchen.game.Wait(0.1);
    ExpectPlate(kitchen, Side::Middle, {});
    // The label is hidden by now, but its text has still been brought down to 0.
    EXPECT_EQ(kitchen.FoodUi().plates[Side::Middle].label->GetText(), "0");
    ExpectPlate(kitchen, Side::Left, {2, "2"});
    ExpectPlate(kitchen, Side::Right, {});
}

// A count made negative while the home runs (an old save, a hand edit) empties its plate at the
// next refill, is written back as 0 and is named once.
TEST(PlateRefill, ANegativeCountEmptiesItsPlateAndIsWrittenBack) {
    KitchenScene kitchen({"store set Food_0 int 2", "store set Food_1 int 1"});
    kitchen.game.Log().Clear();
    // Writes to the store directly, so the plate learns of the new count only through the refill
    // called next.
    kitchen.Command("store set Food_0 int -3");
    kitchen.FoodUi().CheckIfFoodForPlates();
    kitchen.game.RunFrames(1);
    ExpectPlate(kitchen, Side::Middle, {});
    ExpectPlate(kitchen, Side::Left, {1, "1"});
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_0", -1), 0);
    EXPECT_EQ(kitchen.game.Log().Count("Food_0 held -3 portions"), 1u);
}

TEST(PlateRefill, AnEmptyPlateOpensTheFoodShop) {
    // Nothing is put in the pantry, so the left plate is empty and its shop button can be clicked.
    KitchenScene kitchen;
    EXPECT_EQ(kitchen.Command("click foodShopLeftButton"), "ok\n");
    kitchen.game.RunFrames(1);
    // The reply names the main screen first and then the one opened on top of it.
    EXPECT_EQ(kitchen.game.Screen(), "HungerScreen FoodShopScreen\n");
    EXPECT_EQ(kitchen.Command("active platesText"), "false\n") << "the plates' counts hide under the shop";
    EXPECT_EQ(kitchen.Command("click foodShopScreen/exitButton"), "ok\n");
    kitchen.game.RunFrames(1);
    EXPECT_EQ(kitchen.game.Screen(), "HungerScreen\n");
    EXPECT_EQ(kitchen.Command("active feedButtons"), "true\n");
}

TEST(PlateRefill, ThePlatesShowOnlyInTheKitchen) {
    KitchenScene kitchen({"store set Food_0 int 1"});
    // Confirms that the button shows in the kitchen, so its absence below comes from changing
    // screens.
    EXPECT_EQ(kitchen.Command("active foodShopButton"), "true\n");
    kitchen.Command("click HappyScreenButton");
    for (const char* group : {"platesText", "feedButtons", "foodShopButton"}) {
        EXPECT_EQ(kitchen.Command(std::string("active ") + group), "false\n") << group;
    }
}

} // namespace
