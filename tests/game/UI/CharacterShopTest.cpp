/*
 * Tests the shop pages for pets, besties and dances by clicking tiles and popup buttons by name,
 * then reading back the stored values, the visible texts and the chain of open screens. Shop
 * prepares a home in which a costume is worn, because buying or swapping a pet takes it off while
 * a dance leaves it on. The parameterised tests run one purchase per row; the single tests cover
 * tile labels, swaps, level locks, page turning and the tutorial. A shop page has to be open
 * before its tiles are clicked, and buying or swapping closes it, so tests open it again to read
 * the new labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/SwipePager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/UI/NewPombleShopUI.h"
#include "game/UI/UIManager.h"
#include "support/AnalyticsCollector.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Goes through the global manager, so a harness must already have started a game.
game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

// A home with a costume worn, so that a purchase's effect on it shows.
class Shop : public HomeHarness {
public:
    // The costume commands are added before the base class starts the game, so they are part of
    // the store's setup.
    explicit Shop(std::vector<std::string> storeSetup = {}, Options options = {})
        : HomeHarness(WithCostume(std::move(storeSetup)), std::move(options)) {}

    // Puts the costume first and the test's own commands after it, so a test that sets the same
    // key has the last word. Static, because it runs before the base class is built.
    static std::vector<std::string> WithCostume(std::vector<std::string> setup) {
        setup.insert(setup.begin(), {"store set Costume_3 int 1", "store set EquippedCostume int 3"});
        return setup;
    }

    // Opens a page directly, without a tap on the home. The frames are needed because the pager
    // turns to the page only at the end of the frame.
    void Open(const std::string& page) {
        Home().SwitchAdditionalScreen(page);
        RunFrames(2);
    }
    // The answer ends with a newline, which the expected strings have to include.
    std::string Text(const std::string& name) { return Command("text " + name); }
    std::string Active(const std::string& name) { return Command("active " + name); }
    // Reads the stored number itself, not what a label shows.
    int Int(const std::string& key) { return Store().GetInt(key); }
};

// One row of the purchase table: the store before, the tile to buy, and what must hold afterwards.
// In a row where the purchase is refused, the expected values are simply the starting ones.
struct PurchaseCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    std::vector<std::string> setup;
    const char* page;
    const char* tile;
    const char* currency;
    // The stored amount, not the price: 20 candy less a price of 15 is written as 5.
    int balanceAfter;
    const char* itemKey;     // the item's ownership key
    const char* equippedKey; // the kind's active item
    // When refused, this is the item that was active at the start: 1 for pets, 0 for besties and
    // dances.
    int equippedAfter;
    // 3 is the costume Shop puts on; buying a pet or a bestie resets it to 0, while a dance or a
    // refusal leaves it at 3.
    int costumeAfter;
    // The open screens separated by spaces, from the room at the bottom to the topmost popup.
    const char* screenAfter;
};

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

// A purchase the player can afford takes the price and makes the item theirs and active; one they
// cannot opens the out-of-currency offer over the item popup and changes nothing.
TEST_P(Purchase, TakesThePriceOrOffersAWayOut) {
    const PurchaseCase& c = GetParam();
    Shop shop(c.setup);
    // Read before anything is clicked, since it is the only way to tell below whether a purchase
    // happened.
    const int equippedBefore = shop.Int(c.equippedKey);
    shop.Open(c.page);
    shop.Command(std::string("click ") + c.tile);
    // Rows must name an item that is neither owned nor locked, or the popup has no buy button to
    // press.
    ASSERT_EQ(shop.Active("BuyButton"), "true\n");
    EXPECT_EQ(shop.Active("SwapButton"), "false\n");
    shop.Command("click BuyButton");
    EXPECT_EQ(shop.Screen(), std::string(c.screenAfter) + "\n");
    EXPECT_EQ(shop.Int(c.currency), c.balanceAfter);
    // A change of the active item marks a purchase, so a row must not buy the item already active.
    // For PombleTile0 the key goes from 1 to 0, so Pomble_0 must read 1.
    const bool bought = shop.Int(c.equippedKey) != equippedBefore;
    EXPECT_EQ(shop.Int(c.itemKey), bought ? 1 : 0);
    // The flag above only follows what happened; the row's own value decides whether it was the
    // right outcome.
    EXPECT_EQ(shop.Int(c.equippedKey), c.equippedAfter);
    EXPECT_EQ(shop.Int("EquippedCostume"), c.costumeAfter);
}

// Most rows sit at the edge of a price: 250 cones buy a pet and 249 do not, 60 candy buy one and
// 59 do not, and a dance costing 10 is refused at 9. Being short of cones has two answers: with no
// candy the offer is outOfConesPopUp, while 200 cones and 5 candy lead to the popup that pays the
// rest in candy.
INSTANTIATE_TEST_SUITE_P(
    Items, Purchase,
    ::testing::Values(PurchaseCase{"ConePetWithEnoughCones",
                                   {"store set IceCreamCones int 250"},
                                   "PombleShopScreen",
                                   "PombleTile0",
                                   "IceCreamCones",
                                   0,
                                   "Pomble_0",
                                   "EquippedPomble",
                                   0,
                                   0,
                                   "HappyScreen"},
                      PurchaseCase{"ConePetShortOfConesAndCandy",
                                   {"store set IceCreamCones int 249", "store set Candy int 0"},
                                   "PombleShopScreen",
                                   "PombleTile0",
                                   "IceCreamCones",
                                   249,
                                   "Pomble_0",
                                   "EquippedPomble",
                                   1,
                                   3,
                                   "HappyScreen PombleShopScreen itemSelectionPopup outOfConesPopUp"},
                      PurchaseCase{
                          "ConePetShortOfConesThatCandyCouldPay",
                          {"store set IceCreamCones int 200", "store set Candy int 5"},
                          "PombleShopScreen",
                          "PombleTile0",
                          "IceCreamCones",
                          200,
                          "Pomble_0",
                          "EquippedPomble",
                          1,
                          3,
                          "HappyScreen PombleShopScreen itemSelectionPopup outOfConesPayWithCandyPopUp"},
                      PurchaseCase{"CandyPetWithExactlyItsPrice",
                                   {"store set Candy int 60"},
                                   "PombleShopScreen",
                                   "PombleTile15",
                                   "Candy",
                                   0,
                                   "Pomble_15",
                                   "EquippedPomble",
                                   15,
                                   0,
                                   "HappyScreen"},
                      PurchaseCase{"CandyPetOneCandyShort",
                                   {"store set Candy int 59"},
                                   "PombleShopScreen",
                                   "PombleTile15",
                                   "Candy",
                                   59,
                                   "Pomble_15",
                                   "EquippedPomble",
                                   1,
                                   3,
                                   "HappyScreen PombleShopScreen itemSelectionPopup outOfCandyPopUp"},
                      PurchaseCase{"CandyBestie",
                                   {"store set Candy int 20"},
                                   "BestieShopScreen",
                                   "BestieTile12",
                                   "Candy",
                                   5,
                                   "Bestie_12",
                                   "EquippedBestie",
                                   12,
                                   0,
                                   "BestieScreen"},
                      PurchaseCase{"ConeBestieOneConeShort",
                                   {"store set IceCreamCones int 249", "store set Candy int 0"},
                                   "BestieShopScreen",
                                   "BestieTile4",
                                   "IceCreamCones",
                                   249,
                                   "Bestie_4",
                                   "EquippedBestie",
                                   0,
                                   3,
                                   "HappyScreen BestieShopScreen itemSelectionPopup outOfConesPopUp"},
                      PurchaseCase{"DanceKeepsTheCostume",
                                   {"store set Candy int 12"},
                                   "DanceShopScreen",
                                   "DanceTile1",
                                   "Candy",
                                   2,
                                   "Dance_1",
                                   "EquippedDance",
                                   1,
                                   3,
                                   "BestieScreen"},
                      PurchaseCase{"DanceOneCandyShort",
                                   {"store set Candy int 9"},
                                   "DanceShopScreen",
                                   "DanceTile1",
                                   "Candy",
                                   9,
                                   "Dance_1",
                                   "EquippedDance",
                                   0,
                                   3,
                                   "HappyScreen DanceShopScreen itemSelectionPopup outOfCandyPopUp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A purchase and the event it must report, written as the kind, a colon and the item's number.
struct ReportCase {
    const char* page;
    const char* tile;
    const char* event;
};

class PurchaseReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(PurchaseReport, IsSentOnceWithTheItemsId) {
    const ReportCase& c = GetParam();
    // Declared before the shop, so it is destroyed after it and can still take what the game sends
    // while closing.
    testing_support::AnalyticsCollector collector;
    HomeHarness::Options options;
    options.settings = collector.GameSettings();
    // Holds enough of both currencies for any of the rows, so one setup serves all three kinds.
    Shop shop({"store set Candy int 60", "store set IceCreamCones int 250"}, options);
    shop.Open(c.page);
    shop.Command(std::string("click ") + c.tile);
    shop.Command("click BuyButton");
    shop.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        // The closing quote belongs to the search: without it, an id ending in 1 would also match
        // one ending in 12.
        reported += body.find(std::string(R"("event_id":")") + c.event + "\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
}

// Tests are named after the tile, so two rows must not use the same one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PurchaseReport,
    ::testing::Values(ReportCase{"PombleShopScreen", "PombleTile0", "pomble_purchased:0"},
                      ReportCase{"BestieShopScreen", "BestieTile12", "bestie_purchased:12"},
                      ReportCase{"DanceShopScreen", "DanceTile3", "dance_purchased:3"}),
    [](const auto& info) { return std::string(info.param.tile); });

// The missing cones paid in candy finish the purchase the item popup started, once.
TEST(CharacterShop, ConesPaidPartlyInCandyFinishTheShopsPurchase) {
    // The pet costs 250, so 50 cones are missing. One candy covers them: candy goes from 5 to 4
    // and the cones end at 200 + 50 - 250 = 0.
    Shop shop({"store set IceCreamCones int 200", "store set Candy int 5"});
    shop.Open("PombleShopScreen");
    shop.Command("click PombleTile0");
    shop.Command("click BuyButton");
    shop.Command("click outOfConesPayWithCandyPopUpYes");
    EXPECT_EQ(shop.Int("IceCreamCones"), 0);
    EXPECT_EQ(shop.Int("Candy"), 4);
    EXPECT_EQ(shop.Int("Pomble_0"), 1);
    EXPECT_EQ(shop.Int("EquippedPomble"), 0);
    EXPECT_EQ(shop.Screen(), "HappyScreen\n");
    EXPECT_EQ(shop.Active("LootBox"), "true\n");
    // Opening the shop again shows that the finished purchase left no popup behind.
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Active("itemSelectionPopup"), "false\n");
}

TEST(CharacterShop, TheActiveItemReadsSelectedAndItsPopupOffersNothing) {
    // Without any setup, pet 1 is active, pet 8 is owned and pet 0 is for sale, which gives one
    // tile for each kind of label.
    Shop shop;
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Text("PombleTile1/Price"), "Selected\n");
    // A currency icon belongs to a price, so a tile that reads "Selected" shows neither of them.
    EXPECT_EQ(shop.Active("PombleTile1/CandyIcon"), "false\n");
    EXPECT_EQ(shop.Active("PombleTile1/IceCreamIcon"), "false\n");
    EXPECT_EQ(shop.Text("PombleTile8/Price"), "Yours\n");
    EXPECT_EQ(shop.Text("PombleTile0/Price"), "250\n");
    EXPECT_EQ(shop.Active("PombleTile0/IceCreamIcon"), "true\n");
    shop.Command("click PombleTile1");
    EXPECT_EQ(shop.Active("itemSelectionPopup"), "true\n");
    EXPECT_EQ(shop.Text("ItemTitle"), "Wibbet\n");
    EXPECT_EQ(shop.Active("BuyButton"), "false\n");
    EXPECT_EQ(shop.Active("SwapButton"), "false\n");
    // Closes only the popup; the shop page beneath stays open.
    shop.Command("click ExitButton");
    EXPECT_EQ(shop.Active("itemSelectionPopup"), "false\n");
    EXPECT_EQ(shop.Screen(), "HappyScreen PombleShopScreen\n");
}

TEST(CharacterShop, ABoughtPetIsTheOnlySelectedPetTile) {
    Shop shop({"store set IceCreamCones int 300"});
    shop.Open("PombleShopScreen");
    shop.Command("click PombleTile0");
    shop.Command("click BuyButton");
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Text("PombleTile0/Price"), "Selected\n");
    EXPECT_EQ(shop.Text("PombleTile1/Price"), "Yours\n");
    // Each kind has its own active item, so a new pet must not clear the mark on the bestie's
    // tile.
    EXPECT_EQ(shop.Text("BestieTile0/Price"), "Selected\n");
}

TEST(CharacterShop, SwappingPetsResetsTheCostumeAndShowsTheNewPet) {
    Shop shop;
    shop.Open("PombleShopScreen");
    shop.Command("click PombleTile8");
    // An owned pet that is not active offers a swap in place of a purchase.
    ASSERT_EQ(shop.Active("SwapButton"), "true\n");
    EXPECT_EQ(shop.Active("BuyButton"), "false\n");
    shop.Command("click SwapButton");
    EXPECT_EQ(shop.Int("EquippedPomble"), 8);
    // Shop starts with costume 3, so the 0 shows that the swap took it off.
    EXPECT_EQ(shop.Int("EquippedCostume"), 0);
    EXPECT_EQ(shop.Screen(), "HappyScreen\n");
    EXPECT_EQ(shop.Active("PombleWibbet"), "true\n");
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Text("PombleTile8/Price"), "Selected\n");
    EXPECT_EQ(shop.Text("PombleTile1/Price"), "Yours\n");
}

// Dances change only the dance: the costume stays, and the bestie page is untouched.
TEST(CharacterShop, AfterTwoDanceSwapsOnlyTheNewestDanceReadsSelected) {
    // Both dances are owned from the start, so their popups offer the swap button the loop
    // presses.
    Shop shop({"store set Dance_1 int 1", "store set Dance_2 int 1"});
    // Two swaps in a row take the active dance from 0 to 1 to 2; the second shows that the mark
    // also leaves a tile that was itself swapped in.
    for (const char* dance : {"DanceTile1", "DanceTile2"}) {
        shop.Open("DanceShopScreen");
        shop.Command(std::string("click ") + dance);
        shop.Command("click SwapButton");
        EXPECT_EQ(shop.Screen(), "BestieScreen\n");
    }
    EXPECT_EQ(shop.Int("EquippedDance"), 2);
    EXPECT_EQ(shop.Int("EquippedCostume"), 3);
    shop.Open("DanceShopScreen");
    EXPECT_EQ(shop.Text("DanceTile2/Price"), "Selected\n");
    EXPECT_EQ(shop.Text("DanceTile1/Price"), "Yours\n");
    EXPECT_EQ(shop.Text("DanceTile0/Price"), "Yours\n");
    EXPECT_EQ(shop.Text("BestieTile0/Price"), "Selected\n");
}

TEST(CharacterShop, ClosingADancePopupWhileThePetSleepsGoesBackToTheSleepingMusic) {
    // The sleeping state is stored before the game starts, so the home comes up with the pet
    // already asleep.
    Shop shop({"store set isSleeping string isSleeping"});
    shop.Open("DanceShopScreen");
    shop.TakeStarted("music");
    shop.Command("click DanceTile1");
    // Opening the popup starts the dance's music; closing it must then start the sleeping music.
    EXPECT_FALSE(shop.TakeStarted("dance").empty());
    shop.Command("click ExitButton");
    EXPECT_FALSE(shop.TakeStarted("sleep").empty());
}

// A locked tile takes no clicks; the level-up that unlocks it turns it into a price at once.
TEST(CharacterShop, ALevelUpUnlocksItsPetTileInPlace) {
    // One level below what tile 7 asks for and with no experience, so the 150 points given later
    // are what lifts the player to level 4.
    Shop shop({"store set PlayerLevel int 3", "store set CurrentXP int 0"});
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Text("PombleTile7/LockLabel"), "Level 4\n");
    EXPECT_EQ(shop.Active("PombleTile7/LockIcon"), "true\n");
    game::PombleShopItemTile* biscuit = nullptr;
    for (game::PombleShopItemTile* tile : Home().GetPombleShopUI()->GetPombleTiles()) {
        // Picked by id, not by its place in the list. The pointer is kept across the level-up, so
        // the later checks show that this same tile was unlocked and not replaced by another.
        biscuit = tile->id == 7 ? tile : biscuit;
    }
    ASSERT_NE(biscuit, nullptr);
    EXPECT_FALSE(biscuit->button->IsInteractable());

    // The shop is closed first, then a second passes for the level-up to run before the stored
    // level is read.
    Home().ClosePopUpUI(false);
    game::AppManager::instance->GetLevelManager().UpdateXP(150);
    shop.Wait(1);
    ASSERT_EQ(shop.Int("PlayerLevel"), 4);
    shop.Open("PombleShopScreen");
    EXPECT_EQ(shop.Active("PombleTile7/LockIcon"), "false\n");
    EXPECT_EQ(shop.Text("PombleTile7/Price"), "350\n");
    EXPECT_EQ(shop.Active("PombleTile7/IceCreamIcon"), "true\n");
    EXPECT_EQ(shop.Text("PombleTile3/LockLabel"), "Level 15\n") << "other tiles keep their state";
    ASSERT_TRUE(biscuit->button->IsInteractable());
    // Presses the kept button itself instead of clicking by name, so it is the old pointer that
    // has to open the popup.
    biscuit->button->Press();
    EXPECT_EQ(shop.Text("ItemTitle"), "Biscuit\n");
    EXPECT_EQ(shop.Active("BuyButton"), "true\n");
}

TEST(CharacterShop, TheExclusivesComeFirstInThePetGridOnly) {
    Shop shop;
    // Takes the first child in the hierarchy, which is the first in the grid; the container must
    // not be empty.
    const auto firstChild = [](engine::GameObject* container) {
        return container->GetTransform().GetChildren().front()->GetGameObject().GetName();
    };
    game::NewPombleShopUI& characters = *Home().GetPombleShopUI();
    EXPECT_EQ(firstChild(characters._pombleContentContainer), "PombleSeries0Title");
    EXPECT_EQ(shop.Text("PombleSeries0Title/SeriesTitleText"), "Exclusives\n");
    EXPECT_EQ(shop.Text("PombleSeries1Title/SeriesTitleText"), "Series 1\n");
    // The bestie page starts with series 1, and its title for series 0 is not shown.
    EXPECT_EQ(firstChild(characters._bestieContentContainer), "BestieSeries1Title");
    EXPECT_EQ(shop.Active("BestieSeries0Title"), "false\n");
}

// The page is turned at the end of the frame that opened the shop; a swipe turns it too, and the
// home names the page shown.
TEST(CharacterShop, OpensOnItsPageAndASidewaysSwipeTurnsIt) {
    Shop shop;
    // Called directly and not through Open, which runs frames and would hide the moment when the
    // pager is still on page 0.
    Home().SwitchAdditionalScreen("DanceShopScreen");
    EXPECT_EQ(Home().shopPager->GetCurrentPage(), 0);
    shop.RunFrames(1);
    EXPECT_EQ(Home().shopPager->GetCurrentPage(), 3);
    shop.Command("click PombleShopTab");
    // Gives the pager time to finish sliding, so that the swipe starts from a page at rest.
    shop.RunFrames(30);
    EXPECT_EQ(shop.Screen(), "HappyScreen PombleShopScreen\n");
    // The finger moves 700 to the left at a steady height, from 900 to 200, which turns one page
    // onward, from pets to besties.
    for (const char* step :
         {"press 900 1000", "move 800 1000", "move 500 1000", "move 200 1000", "release"}) {
        shop.Command(step);
    }
    shop.RunFrames(60);
    EXPECT_EQ(shop.Screen(), "HappyScreen BestieShopScreen\n");

    const std::string before = shop.Command("rect bestieContentContainer");
    // Here only the height changes, from 500 to 800, so the content has to move while the page
    // stays the same.
    for (const char* step : {"press 540 500", "move 540 600", "move 540 800", "release"}) {
        shop.Command(step);
    }
    shop.RunFrames(30);
    EXPECT_NE(shop.Command("rect bestieContentContainer"), before) << "an upward drag scrolls the page";
    EXPECT_EQ(shop.Screen(), "HappyScreen BestieShopScreen\n");
}

TEST(CharacterShop, TheShopDoesNotOpenDuringTheTutorial) {
    // A plain GameHarness, not the Shop used elsewhere, starts the game at its first run, where
    // the tutorial is still on.
    testing_support::GameHarness game;
    game.Wait(3);
    for (const char* page : {"PombleShopScreen", "CandyShopScreen"}) {
        Home().SwitchAdditionalScreen(page);
        // An empty name means that no additional screen is open, so the request was ignored and
        // not merely put off behind the tutorial.
        EXPECT_EQ(Home().GetCurrentAdditionalScreenName(), "");
    }
    EXPECT_EQ(game.Command("active pombleShopButton"), "false\n");
}

} // namespace
