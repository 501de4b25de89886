/*
 * Runs a whole home in a harness, works the wardrobe, its purchase pop-up, the collection tips and
 * the shop shortcuts by text commands, and reads the outcome from the store, the active objects
 * and the screen name. The costume tried on and the costume worn are kept apart: paging changes
 * the model on the pet, while EquippedCostume in the store changes when a costume is selected or
 * bought. Store values a test depends on go in before the wardrobe opens. Answers to commands end
 * in a newline, so the comparisons include it.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/PombleManager.h"
#include "game/UI/CustomizationUIManager.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Goes through the AppManager instance, so a harness must be alive before this is called.
game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

// The wardrobe opened from its room button.
class Wardrobe : public HomeHarness {
public:
    // The store commands go to the base, so they are applied before the click that opens the
    // wardrobe. A worn costume set only afterwards would miss the opening step that takes it off.
    explicit Wardrobe(std::vector<std::string> storeSetup = {})
        : HomeHarness(std::move(storeSetup)) {
        Command("click CustomizationScreenButton");
        RunFrames(2);
    }

    game::CustomizationUIManager& Screen() { return *Home().customizationUIManager; }
    // The model the pet on the stage wears now; empty for none.
    std::string Worn() {
        const engine::GameObject* costume = Home().GetPombleWibbet()->GetCostume();
        return costume != nullptr ? costume->GetName() : "";
    }
    // The model depends on the pet as well as the costume, so the equipped pet is looked up at
    // each call. Costume 0 has no template and gives an empty name, the same answer Worn gives for
    // an undressed pet.
    std::string ModelOf(int costume) {
        const int pet = game::AppManager::instance->GetPombleManager().GetEquippedPomble();
        return costume == 0
                   ? ""
                   : game::AppManager::instance->GetCostumeManager().GetCostumeTemplate(costume, pet);
    }
    // Clicks without running frames in between; the tests read the new page straight after.
    void Right(int times) {
        for (int i = 0; i < times; ++i) {
            Command("click customizationScreen/arrowButtonRight");
        }
    }
    std::string Active(const std::string& name) { return Command("active " + name); }
    // Which of buy, wear and "worn" the screen offers.
    std::string Offer() {
        // The first active name in this order wins, so a screen showing two of them at once would
        // report just the earlier one.
        for (const char* name : {"buyButton", "selectButton", "selectedLabel"}) {
            if (Active(name) == "true\n") {
                return name;
            }
        }
        return "none";
    }
    int Int(const std::string& key) { return Store().GetInt(key); }
};

struct FitCase {
    int pet;
    std::vector<int> costumes;
};

class CostumeList : public ::testing::TestWithParam<FitCase> {};

// Each pet tries on only the costumes that fit it, the no-costume page first, with a tile each.
TEST_P(CostumeList, FollowsThePetsCatalogueEntry) {
    const FitCase& c = GetParam();
    const std::string pet = std::to_string(c.pet);
    // For pet 2 this sends "store set Pomble_2 int 1" and "store set EquippedPomble int 2", so the
    // wardrobe opens for that pet.
    Wardrobe game({"store set Pomble_" + pet + " int 1", "store set EquippedPomble int " + pet});
    EXPECT_EQ(game.Screen().GetCompatibleCostumes(), c.costumes);
    // Goes through ids 0 to 7 rather than the expected list, so a tile shown for a costume that
    // does not fit fails too: for pet 10, tiles 2, 4 and 6 must be inactive.
    for (int costume = 0; costume < 8; ++costume) {
        const bool fits = std::find(c.costumes.begin(), c.costumes.end(), costume) != c.costumes.end();
        EXPECT_EQ(game.Active("CostumeTile" + std::to_string(costume)), fits ? "true\n" : "false\n")
            << costume;
    }
    // From page 0 the last costume is size - 1 clicks away, so this clicks twice more than needed.
    // Pet 10 has five entries: four clicks reach costume 7, and the fifth and sixth must leave it
    // on.
    game.Right(static_cast<int>(c.costumes.size()) + 1);
    EXPECT_EQ(game.Worn(), game.ModelOf(c.costumes.back())) << "the right arrow stops at the last costume";
}

INSTANTIATE_TEST_SUITE_P(Pets, CostumeList,
                         ::testing::Values(FitCase{1, {0, 1, 2, 3, 4, 5, 6, 7}},
                                           FitCase{2, {0, 1, 2, 4, 6, 7}}, FitCase{10, {0, 1, 3, 5, 7}}),
                         [](const auto& info) { return "Pet" + std::to_string(info.param.pet); });

TEST(WardrobeCatalogue, EveryPetsCostumeListStartsWithNoCostume) {
    HomeHarness game;
    const game::PombleManager& pets = game::AppManager::instance->GetPombleManager();
    for (const game::PombleConfig& pet : pets.Pombles) {
        // Must stop the test when the list is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(pet.CompatibleCostumes.empty()) << pet.PombleName;
        EXPECT_EQ(pet.CompatibleCostumes.front(), 0) << pet.PombleName;
    }
}

// With no costume equipped, page 0 counts as the one being worn, so the label shows instead of a
// button.
TEST(Wardrobe, OpensUndressedOnTheNoCostumePage) {
    Wardrobe bare;
    EXPECT_EQ(bare.Screen().pageNumber, 0);
    EXPECT_EQ(bare.Worn(), "");
    EXPECT_EQ(bare.Offer(), "selectedLabel");
    EXPECT_EQ(bare.Command("screen"), "CustomizationScreen\n");
}

// The store still holds 3 while the pet stands undressed on page 0. Page 0 therefore differs from
// what is worn and offers the select button, and pressing it writes 0.
TEST(Wardrobe, OpensWithTheWornCostumeOffAndOffersToWearItAgain) {
    Wardrobe dressed({"store set Costume_3 int 1", "store set EquippedCostume int 3"});
    EXPECT_EQ(dressed.Worn(), "") << "the worn costume comes off to try others";
    EXPECT_EQ(dressed.Offer(), "selectButton");
    dressed.Command("click customizationScreen/arrowButtonLeft");
    EXPECT_EQ(dressed.Screen().pageNumber, 0) << "the left arrow does nothing on page 0";
    dressed.Command("click selectButton");
    EXPECT_EQ(dressed.Int("EquippedCostume"), 0) << "wearing page 0 takes the costume off";
    EXPECT_EQ(dressed.Offer(), "selectedLabel");
}

TEST(Wardrobe, LeavingPutsTheWornCostumeBackOn) {
    Wardrobe game({"store set Costume_3 int 1", "store set EquippedCostume int 3"});
    // Page number and costume id agree this far for the pet the home starts with: two clicks show
    // costume 2, which is not owned, and a third shows costume 3.
    game.Right(2);
    EXPECT_EQ(game.Worn(), game.ModelOf(2));
    EXPECT_EQ(game.Offer(), "buyButton");
    game.Right(1);
    EXPECT_EQ(game.Offer(), "selectedLabel") << "costume 3 is the one worn";
    // Goes back to costume 2 before leaving, so that the last costume tried on differs from the
    // one worn. Otherwise keeping the tried costume would pass as putting the worn one back.
    game.Command("click customizationScreen/arrowButtonLeft");
    game.Command("click WardrobeExitButton");
    EXPECT_EQ(game.Worn(), game.ModelOf(3));
    EXPECT_EQ(game.Int("EquippedCostume"), 3);
    EXPECT_EQ(game.Command("screen"), "HappyScreen\n");
}

// Nothing the home shows besides lies over the wardrobe's tiles and buttons.
TEST(Wardrobe, EveryTileAndButtonCanBeReached) {
    Wardrobe game;
    // The answer holds one button name per line. Collecting them in a set means count below is 1
    // or 0, however often a name is listed.
    std::istringstream listed(game.Command("buttons"));
    std::set<std::string> reachable;
    for (std::string name; std::getline(listed, name);) {
        reachable.insert(name);
    }
    const game::PombleManager& pets = game::AppManager::instance->GetPombleManager();
    std::vector<std::string> expected{"WardrobeExitButton", "arrowButtonLeft", "arrowButtonRight"};
    // Takes the expected tiles from the equipped pet's own list, so a change to its costumes needs
    // no change here.
    for (const int costume : pets.GetCompatibleCostumes(pets.GetEquippedPomble())) {
        expected.push_back("CostumeTile" + std::to_string(costume));
    }
    for (const std::string& name : expected) {
        EXPECT_EQ(reachable.count(name), 1u) << name;
    }
}

// The answer is the ending of the pop-up button's name, "Yes" or "No". The screenAfter text is the
// whole screen line without its newline, including a pop-up that is open on top.
struct CostumeBuyCase {
    const char* name;
    int candy;
    const char* answer;
    int candyAfter;
    int wornAfter;
    const char* offerAfter;
    const char* screenAfter;
};

class CostumePurchase : public ::testing::TestWithParam<CostumeBuyCase> {};

TEST_P(CostumePurchase, IsConfirmedPaidWithCandyAndWornAtOnce) {
    const CostumeBuyCase& c = GetParam();
    Wardrobe game({"store set Candy int " + std::to_string(c.candy)});
    game.Command("click CostumeTile5");
    // The purchase starts from this button, so the test stops here if costume 5 is not for sale.
    ASSERT_EQ(game.Offer(), "buyButton");
    game.Command("click buyButton");
    EXPECT_EQ(game.Command("text costLabel"), "50\n");
    game.Command(std::string("click confirmPurchasePopUp") + c.answer);
    EXPECT_EQ(game.Int("Candy"), c.candyAfter);
    EXPECT_EQ(game.Int("EquippedCostume"), c.wornAfter);
    // Ownership is derived from wornAfter: a bought costume is worn at once, so 5 means Costume_5
    // must be 1, and a refused or cancelled purchase must leave it at 0.
    EXPECT_EQ(game.Int("Costume_5"), c.wornAfter == 5 ? 1 : 0);
    EXPECT_EQ(game.Offer(), c.offerAfter);
    EXPECT_EQ(game.Command("screen"), std::string(c.screenAfter) + "\n");
}

// The price is 50. With 60 candy 10 remain, and with exactly 50 the purchase still goes through
// and leaves 0. With 49 nothing is taken and the out-of-candy pop-up opens over the wardrobe,
// while "No" leaves all 60 and opens nothing.
INSTANTIATE_TEST_SUITE_P(Answers, CostumePurchase,
                         ::testing::Values(CostumeBuyCase{"YesWithEnoughCandy", 60, "Yes", 10, 5,
                                                          "selectedLabel", "CustomizationScreen"},
                                           CostumeBuyCase{"YesWithExactlyThePrice", 50, "Yes", 0, 5,
                                                          "selectedLabel", "CustomizationScreen"},
                                           CostumeBuyCase{"YesOneCandyShort", 49, "Yes", 49, 0, "buyButton",
                                                          "CustomizationScreen outOfCandyPopUp"},
                                           CostumeBuyCase{"No", 60, "No", 60, 0, "buyButton",
                                                          "CustomizationScreen"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The costume tip leads to a screen that replaces HappyScreen; the other two open a shop on top of
// it, so HappyScreen stays in their expected text.
struct TipCase {
    const char* popUp;
    const char* screenAfterGo;
};

class CollectionTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(CollectionTip, GoesToItsCollectionOrCloses) {
    const TipCase& c = GetParam();
    const std::string popUp = c.popUp;
    HomeHarness game;
    // The screen text is compared whole below, so an out-of-candy pop-up left open would fail each
    // comparison.
    Home().ShowOutOfCandyPopUp(false);
    game.Command("store set Candy int 5");
    // Activates the tip directly instead of waiting for the random choice at start, and is called
    // twice because Close hides it. A name other than the first two falls through to the dance
    // tip, so a new case needs its own branch.
    const auto show = [&] {
        engine::GameObject* tip = popUp == "pombleTipScreen"    ? Home().pombleTipScreen.Get()
                                  : popUp == "costumeTipScreen" ? Home().costumeTipScreen.Get()
                                                                : Home().danceTipScreen.Get();
        tip->SetActive(true);
    };
    show();
    EXPECT_EQ(game.Screen(), "HappyScreen " + popUp + "\n");
    // Button names are built from the pop-up's name, as in "pombleTipScreenClose" and
    // "pombleTipScreenGo".
    game.Command("click " + popUp + "Close");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    show();
    game.Command("click " + popUp + "Go");
    game.RunFrames(1);
    EXPECT_EQ(game.Screen(), std::string(c.screenAfterGo) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Tips, CollectionTip,
                         ::testing::Values(TipCase{"pombleTipScreen", "HappyScreen PombleShopScreen"},
                                           TipCase{"costumeTipScreen", "CustomizationScreen"},
                                           TipCase{"danceTipScreen", "HappyScreen DanceShopScreen"}),
                         [](const auto& info) { return std::string(info.param.popUp); });

// Past level 2 some starts show one tip, others none; at level 2 none does.
TEST(CollectionTipAtStart, ShowsOnlyPastLevelTwoAndForIncompleteCollections) {
    int shown = 0;
    // Fixed seeds make the random choice repeatable. The two bounds at the end ask for at least
    // one start with a tip and at least one without, not for an exact number.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        HomeHarness::Options options;
        options.seed = seed;
        {
            // The inner block ends this harness before the next one starts, since both would use
            // the single AppManager instance.
            HomeHarness levelTwo({"store set PlayerLevel int 2"}, options);
            EXPECT_EQ(levelTwo.Screen(), "HappyScreen\n") << seed;
        }
        HomeHarness levelThree({"store set PlayerLevel int 3"}, options);
        const std::string screen = levelThree.Screen();
        shown += screen != "HappyScreen\n" ? 1 : 0;
        EXPECT_TRUE(screen == "HappyScreen\n" || screen == "HappyScreen pombleTipScreen\n" ||
                    screen == "HappyScreen costumeTipScreen\n" || screen == "HappyScreen danceTipScreen\n")
            << screen;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 8);
}

} // namespace

namespace {

// The level screen's shortcuts: straight to a costume in the wardrobe, or to a shop page.
TEST(ShopShortcuts, LeadToTheWardrobeAtACostumeAndToTheShopPages) {
    HomeHarness game;
    // Opens the wardrobe at costume 5's page instead of page 0. The title names that costume, and
    // the buy button shows because the fresh store does not own it.
    Home().SwitchToCustomizationShopItem(5);
    game.RunFrames(2);
    EXPECT_EQ(game.Screen(), "CustomizationScreen\n");
    EXPECT_EQ(game.Command("text WardrobeHeader/title"), "Disco\n");
    EXPECT_EQ(game.Command("active buyButton"), "true\n");
    game.Command("click WardrobeExitButton");
    Home().SwitchToBestieShopItem(3);
    game.RunFrames(1);
    EXPECT_EQ(game.Screen(), "HappyScreen BestieShopScreen\n");
    // Closes the first shop before the next shortcut, so that the last screen text names only one
    // shop.
    Home().ClosePopUpUI(false);
    Home().SwitchToPombleShopItem(7);
    game.RunFrames(1);
    EXPECT_EQ(game.Screen(), "HappyScreen PombleShopScreen\n");
}

} // namespace
