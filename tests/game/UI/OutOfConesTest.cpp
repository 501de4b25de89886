/*
 * Checks what the home does when a purchase costs more cones than the player holds. Each test
 * starts a home with chosen balances, opens the popup through ShowOutOfConesPopUp as a shop item
 * would, and answers it with driver commands. The result is read from the store, the screen line
 * and the requester's counter. Candy and cones are taken only at the click on Yes, so balance and
 * requester can still change while the popup is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/UI/OutOfConesRequester.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

// A purchase that was short of cones, as a shop item would ask.
struct TestPurchase final : game::OutOfConesRequester {
    // Counts the calls, so a purchase completed twice would show as 2 and not pass for one.
    int completed = 0;
    void CompletePurchasePaidWithCandy() override { ++completed; }
};

class OutOfConesHome : public HomeHarness {
public:
    OutOfConesHome(int cones, int candy)
        : HomeHarness({"store set IceCreamCones int " + std::to_string(cones),
                       "store set Candy int " + std::to_string(candy)}) {
        // The requester is a component on a scene object. The scene owns it, and purchase is only
        // a borrowed pointer that must not be read once that object is destroyed.
        purchase = &App().GetSceneManager().CreateObject("TestShopItem").AddComponent<TestPurchase>();
    }

    TestPurchase* purchase = nullptr;
};

struct ConeCase {
    const char* name;
    int price;
    int cones;
    int candy;
    // False passes a null requester. Nobody could then complete the purchase, so the plain popup
    // opens even when there is enough candy.
    bool requester;
    const char* popUp;
    const char* candyShown; // the candy asked for (or needed, on the out-of-cones popup)
    const char* conesShown; // the missing cones, on the pay-with-candy popup
    int candyAfterPaying;
};

class ConeShortfall : public ::testing::TestWithParam<ConeCase> {};

TEST_P(ConeShortfall, IsPaidInCandyRoundedUpOrShowsWhatItWouldTake) {
    const ConeCase& c = GetParam();
    OutOfConesHome game(c.cones, c.candy);
    Home().ShowOutOfConesPopUp(true, c.price, c.requester ? game.purchase : nullptr);
    EXPECT_EQ(game.Screen(), std::string("HappyScreen ") + c.popUp + "\n");
    const bool payable = std::string(c.popUp) == "outOfConesPayWithCandyPopUp";
    // The plain popup only informs: it names the candy needed and leaves the cones as they were.
    if (!payable) {
        EXPECT_EQ(game.Command("text outOfConesCandyRequired"), std::string(c.candyShown) + "\n");
        EXPECT_EQ(game.Store().GetInt("IceCreamCones"), c.cones);
        return;
    }
    EXPECT_EQ(game.Command("text candyCost"), std::string(c.candyShown) + "\n");
    EXPECT_EQ(game.Command("text missingCones"), std::string(c.conesShown) + "\n");
    game.Command("click outOfConesPayWithCandyPopUpYes");
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), 0) << "left-over cones from rounding up are not kept";
    EXPECT_EQ(game.Store().GetInt("Candy"), c.candyAfterPaying);
    EXPECT_EQ(game.purchase->completed, 1);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

// The rows fit a rate of 50 cones for one candy, rounded up. Price 120 with 30 cones lacks 90,
// which costs 2 candy and leaves 3 of 5; price 150 with 50 cones lacks exactly 100, which also
// costs 2.
INSTANTIATE_TEST_SUITE_P(
    Prices, ConeShortfall,
    ::testing::Values(
        ConeCase{"Price120With100Cones", 120, 100, 5, true, "outOfConesPayWithCandyPopUp", "1", "20", 4},
        ConeCase{"Price120With30Cones", 120, 30, 5, true, "outOfConesPayWithCandyPopUp", "2", "90", 3},
        ConeCase{"ExactlyTwoCandyForExactlyTwoCandy", 150, 50, 2, true, "outOfConesPayWithCandyPopUp", "2",
                 "100", 0},
        ConeCase{"Price100With0ConesAnd1Candy", 100, 0, 1, true, "outOfConesPopUp", "2", "", 1},
        ConeCase{"Price120With30ConesAnd1Candy", 120, 30, 1, true, "outOfConesPopUp", "2", "", 1},
        ConeCase{"NoRequester", 120, 100, 5, false, "outOfConesPopUp", "1", "", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConeShortfall, IsRefusedWhenTheCandyIsGoneByTheTimeThePlayerAgrees) {
    OutOfConesHome game(100, 5);
    Home().ShowOutOfConesPopUp(true, 120, game.purchase);
    // Spends the candy behind the open popup. Yes has to look at the balance again, and then
    // closes the popup without taking cones or completing anything.
    game.Store().SetInt("Candy", 0);
    game.Command("click outOfConesPayWithCandyPopUpYes");
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), 100);
    EXPECT_EQ(game.Store().GetInt("Candy"), 0);
    EXPECT_EQ(game.purchase->completed, 0);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

TEST(ConeShortfall, ChargesNothingWhenThePlayerSaysNoOrTheRequesterIsGone) {
    OutOfConesHome game(100, 5);
    Home().ShowOutOfConesPopUp(true, 120, game.purchase);
    game.Command("click outOfConesPayWithCandyPopUpNo");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");

    Home().ShowOutOfConesPopUp(true, 120, game.purchase);
    // Destroy takes effect at the end of a frame, so one frame has to run before the click finds
    // no requester.
    game.App().GetSceneManager().Destroy(game.purchase->GetGameObject());
    game.RunFrames(1);
    game.Command("click outOfConesPayWithCandyPopUpYes");
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), 100);
    EXPECT_EQ(game.Store().GetInt("Candy"), 5);
}

} // namespace
