/*
 * Plays through the food shop: buying with cones, candy or an advertisement, the popups for a
 * short balance, turning pages, leaving, and the tutorial's free gift. Most tests open the
 * kitchen, enter the shop through its button, click items by name and then read the balance and
 * pantry from the store. Bought portions also appear as copies in a basket, which a helper counts,
 * and leaving the shop clears them and puts the food on a plate. Whether advertisement foods can
 * be bought depends on the options the game is started with.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Food/FoodItem.h"
#include "game/Food/FoodManager.h"
#include "game/Food/KitchenScene.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::KitchenScene;
using Side = game::FoodUIManager::Side;

// The shipped foods the cases buy: one of each currency.
constexpr int Cheese = 4;     // 25 cones
// Sits on the second page, so a test must turn the page before clicking it.
constexpr int Cupcake = 7;    // 2 candy
constexpr int Watermelon = 5; // an advertisement

// Counts the bought copies under the basket. Other children are told apart by name, and copies
// already marked destroyed are skipped because they can still be attached to the basket.
std::size_t InBasket(KitchenScene& kitchen) {
    const engine::GameObject* basket = kitchen.FoodUi().foodTarget;
    std::size_t count = 0;
    for (const engine::Transform* child : basket->GetTransform().GetChildren()) {
        count += child->GetGameObject().GetName() == game::FoodItem::BasketCloneName &&
                 !child->GetGameObject().IsDestroyed();
    }
    return count;
}

// Opens the shop and runs one frame before anything in it is used. The assertion returns from this
// helper only, so the calling test carries on after a failure.
void OpenShop(KitchenScene& kitchen) {
    ASSERT_EQ(kitchen.Command("click foodShopButton"), "ok\n");
    kitchen.game.RunFrames(1);
}

// One click on an item at a given balance, with the balance expected afterwards. The log line is
// given for successful purchases too, where the test checks that it does not appear.
struct Purchase {
    const char* name;
    int food;
    const char* currency;
    int balance;
    bool bought;
    int balanceAfter;
    const char* shortLine; // logged when the balance is short
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

class Buying : public testing::TestWithParam<Purchase> {};

TEST_P(Buying, PaysThePriceAddsAPortionAndFliesItIntoTheBasket) {
    const Purchase& c = GetParam();
    KitchenScene kitchen({std::string("store set ") + c.currency + " int " + std::to_string(c.balance)});
    OpenShop(kitchen);
    // Foods 0 to 5 are on the first page, so a higher id needs one click on the right arrow first.
    if (c.food >= 6) {
        kitchen.Command("click arrowButtonRight");
    }
    kitchen.game.Log().Clear();
    EXPECT_EQ(kitchen.Command("click FoodItem" + std::to_string(c.food)), "ok\n");

    const std::string pantry = "Food_" + std::to_string(c.food);
    // Read right after the click, so payment and portion do not wait for the flight into the
    // basket. Cheese at 25 cones leaves 25 - 25 = 0, while 20 cones are too few and stay 20.
    EXPECT_EQ(kitchen.game.Store().GetInt(c.currency), c.balanceAfter);
    EXPECT_EQ(kitchen.game.Store().GetInt(pantry), c.bought ? 1 : 0);
    EXPECT_EQ(InBasket(kitchen), c.bought ? 1u : 0u);
    EXPECT_EQ(kitchen.game.Log().Contains(c.shortLine), !c.bought);
    // Short of the price, a popup offers another way.
    EXPECT_EQ(kitchen.Command("screen").find(" outOf") != std::string::npos, !c.bought);
}

// The balances lie on both sides of the price. One equal to the price is enough, as the 25 cones
// for the cheese show.
INSTANTIATE_TEST_SUITE_P(
    Prices, Buying,
    testing::Values(
        Purchase{"ConesJustEnough", Cheese, "IceCreamCones", 25, true, 0, "get some ice cream ya bum"},
        Purchase{"ConesShort", Cheese, "IceCreamCones", 20, false, 20, "get some ice cream ya bum"},
        Purchase{"CandyToSpare", Cupcake, "Candy", 5, true, 3, "get some candy ya bum"},
        Purchase{"CandyShort", Cupcake, "Candy", 1, false, 1, "get some candy ya bum"}),
    [](const testing::TestParamInfo<Purchase>& info) { return info.param.name; });

TEST(FoodShop, WithoutItsCurrencyInTheStoreNothingIsBought) {
    KitchenScene kitchen;
    OpenShop(kitchen);
    // Emptied only after the shop is open, so the click meets a store without the currency's key.
    // Neither key may be created, not even with a value of 0.
    kitchen.game.Store().DeleteAll();
    kitchen.Command("click FoodItem4");
    EXPECT_FALSE(kitchen.game.Store().HasKey("IceCreamCones"));
    EXPECT_FALSE(kitchen.game.Store().HasKey("Food_4"));
    EXPECT_EQ(InBasket(kitchen), 0u);
}

TEST(FoodShop, LeavingEmptiesTheBasketAndPutsTheBoughtFoodOnAPlate) {
    KitchenScene kitchen;
    OpenShop(kitchen);
    kitchen.Command("click FoodItem0");
    kitchen.Command("click FoodItem0");
    // Long enough for both copies to land, so the count shows that they stay in the basket until
    // the player leaves.
    kitchen.game.Wait(1.2);
    ASSERT_EQ(InBasket(kitchen), 2u);
    EXPECT_EQ(kitchen.Command("click foodShopScreen/exitButton"), "ok\n");
    kitchen.game.RunFrames(1);
    EXPECT_EQ(InBasket(kitchen), 0u);
    EXPECT_EQ(kitchen.game.Screen(), "HungerScreen\n");
    EXPECT_EQ(kitchen.FoodUi().GetPlateFoodID(Side::Middle), 0);
    EXPECT_EQ(kitchen.Command("text labelMiddle"), "2\n");
    // Two portions at 10 cones each, out of the 100 the player starts with.
    EXPECT_EQ(kitchen.game.Store().GetInt("IceCreamCones"), 80);
}

TEST(FoodShop, TheArrowsTurnThePagesWithinTheirEnds) {
    KitchenScene kitchen;
    OpenShop(kitchen);
    // Asks the game anew on each call and gives the number of the active page, or -1 when neither
    // is active.
    const auto page = [&kitchen] {
        return kitchen.Command("active foodPage0") == "true\n"   ? 0
               : kitchen.Command("active foodPage1") == "true\n" ? 1
                                                                 : -1;
    };
    // A click at either end must leave the page as it is rather than wrap round to the other one.
    kitchen.Command("click arrowButtonLeft");
    EXPECT_EQ(page(), 0);
    kitchen.Command("click arrowButtonRight");
    EXPECT_EQ(page(), 1);
    kitchen.Command("click arrowButtonRight");
    EXPECT_EQ(page(), 1);
    kitchen.Command("click arrowButtonLeft");
    EXPECT_EQ(page(), 0);
}

// An ad unit the service does not know: no advertisement ever loads.
testing_support::HomeHarness::Options WithoutAds() {
    testing_support::HomeHarness::Options options;
    // The options go to the scene's constructor, as the setting has to be in place when the game
    // starts.
    options.settings.push_back("ad_unit_id=none");
    return options;
}

// With no advertisement to show, an advertisement food cannot be bought.
TEST(FoodShop, AnAdvertisementFoodWaitsForAnAdvertisement) {
    KitchenScene kitchen({}, WithoutAds());
    OpenShop(kitchen);
    game::FoodItem& melon = kitchen.Item(Watermelon);
    EXPECT_FALSE(melon.IsPlayable());
    EXPECT_FALSE(melon.button->IsInteractable());
    // An item that cannot be bought is shown three ways: a button that does not react, a faded
    // icon and no price.
    EXPECT_FLOAT_EQ(melon.buttonIcon->color.a, game::FoodItem::UnplayableAlpha);
    EXPECT_EQ(kitchen.Command("active FoodItem5Price"), "false\n");
    kitchen.Command("click FoodItem5");
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_5"), 0);
}

// Watched to the end, the house ad gives the food; closed early, it gives nothing.
TEST(FoodShop, AWatchedAdvertisementGivesTheFood) {
    KitchenScene kitchen;
    OpenShop(kitchen);
    EXPECT_TRUE(kitchen.Item(Watermelon).IsPlayable());
    ASSERT_EQ(kitchen.Command("click FoodItem5"), "ok\n");
    // Closed after one second, which is too early for the reward. The second attempt uses the same
    // button after six seconds, so only the time watched differs.
    kitchen.game.Wait(1.0);
    ASSERT_EQ(kitchen.Command("click adCloseButton"), "ok\n");
    kitchen.game.Wait(1.0);
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_5"), 0);

    ASSERT_EQ(kitchen.Command("click FoodItem5"), "ok\n");
    kitchen.game.Wait(6.0);
    ASSERT_EQ(kitchen.Command("click adCloseButton"), "ok\n");
    kitchen.game.Wait(1.0);
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_5"), 1);
    EXPECT_EQ(InBasket(kitchen), 1u);
    EXPECT_TRUE(kitchen.game.Log().Contains("[FoodItem] food ad completed: 5"));
}

// Short of cones, the shop offers to pay the rest in candy, and paying gives the food.
TEST(FoodShop, ShortOfConesThePlayerMayPayTheRestInCandy) {
    // The cheese costs 25 cones and only 10 are there, so 15 are missing.
    KitchenScene kitchen({"store set IceCreamCones int 10", "store set Candy int 5"});
    OpenShop(kitchen);
    ASSERT_EQ(kitchen.Command("click FoodItem4"), "ok\n");
    EXPECT_EQ(kitchen.Command("active outOfConesPayWithCandyPopUp"), "true\n");
    // Accepting uses up all 10 cones, covers the rest with one of the 5 candies and completes the
    // purchase without another click on the item.
    ASSERT_EQ(kitchen.Command("click outOfConesPayWithCandyPopUpYes"), "ok\n");
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_4"), 1);
    EXPECT_EQ(kitchen.game.Store().GetInt("IceCreamCones"), 0);
    EXPECT_EQ(kitchen.game.Store().GetInt("Candy"), 4); // 15 cones missing: one candy
}

TEST(FoodShop, APurchasePaidAnotherWayAddsThePortionWithoutACharge) {
    KitchenScene kitchen;
    OpenShop(kitchen);
    // Called directly, without the click that checks and charges the balance. This step only hands
    // over the portion, so the 100 cones stay untouched.
    kitchen.Item(Cheese).PurchaseFood();
    EXPECT_EQ(kitchen.game.Store().GetInt("Food_4"), 1);
    EXPECT_EQ(kitchen.game.Store().GetInt("IceCreamCones"), 100);
}

// During the tutorial the first food is a gift, the only one shown, and the way out of the shop.
TEST(FoodShopTutorial, OnlyTheFirstFoodIsOfferedAndItIsFree) {
    // Uses the plain game harness, since this test has to go through the first-run questions
    // itself. Without advertisements, the last check can show that item 5 stays off even after the
    // others return.
    testing_support::GameHarness game(WithoutAds());
    game.Wait(3.0);
    game.AnswerFirstRunQuestions();
    game::UIManager& home = *game::AppManager::instance->GetUIManager();
    game::FoodUIManager& food = *home.GetGameObject().GetComponent<game::FoodUIManager>();
    food.DisableFoodUIButtons();
    home.SwitchAdditionalScreen(game::UIManager::FoodShopScreenName);
    game.RunFrames(1);
    EXPECT_EQ(game.Command("active FoodItem0"), "true\n");
    for (const char* hidden : {"FoodItem1", "FoodItem2", "FoodItem3", "FoodItem4", "FoodItem5"}) {
        EXPECT_EQ(game.Command(std::string("active ") + hidden), "false\n") << hidden;
    }
    // The exit is locked until the gift is taken, so the player cannot leave the shop
    // empty-handed.
    EXPECT_FALSE(food.exitButton->IsInteractable());
    EXPECT_FALSE(food.arrowButtonRight->IsInteractable());

    EXPECT_EQ(game.Command("click FoodItem0"), "ok\n");
    EXPECT_EQ(game.Store().GetInt("Food_0"), 1);
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), 100);
    // One click uses up the gift: its button goes off and the exit opens in the same step.
    EXPECT_FALSE(game.App()
                     .GetSceneManager()
                     .FindByName("FoodItem0")
                     ->GetComponent<engine::Button>()
                     ->IsInteractable());
    EXPECT_TRUE(food.exitButton->IsInteractable());

    // Ends the restricted state, which brings back the other items and the arrows.
    food.EnableFoodUIButtons();
    game.RunFrames(1);
    EXPECT_EQ(game.Command("active FoodItem3"), "true\n");
    EXPECT_TRUE(food.arrowButtonLeft->IsInteractable());
    EXPECT_FALSE(game.App()
                     .GetSceneManager()
                     .FindByName("FoodItem5")
                     ->GetComponent<engine::Button>()
                     ->IsInteractable())
        << "an advertisement food stays off while no advertisement can be shown";
}

} // namespace
