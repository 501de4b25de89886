/*
 * Checks the ways the bedroom offers energy: a house ad while the daily allowance lasts and an ad
 * is loaded, otherwise a purchase with candy. The tests click through the offers and then read the
 * energy, candy and ad counter from the store. An ad pays only if its countdown has run out before
 * it is closed, so the waits in game time decide the outcome. A last group opens the related
 * popups directly and checks their buttons and the back key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Misc/AppManager.h"
#include "game/UI/OutOfCurrencyPopUp.h"
#include "game/UI/UIManager.h"
#include "support/AnalyticsCollector.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Dereferences the app's UI manager, so it may be called only while a harness is running.
game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

// A home whose tutorial is done, shown in the bedroom; the pet has its fresh 20 energy.
class Bedroom : public HomeHarness {
public:
    explicit Bedroom(std::vector<std::string> storeSetup = {}, Options options = {})
        : HomeHarness(std::move(storeSetup), std::move(options)) {
        Command("click SleepScreenButton");
        RunFrames(1);
    }

    // Goes from the offer to the closed ad. The ad counts down five seconds, so a wait of 6 earns
    // the reward and a wait of 4 does not. The closing command is a parameter because the back key
    // can close the ad too. The frames at the end let the result reach the store and the buttons
    // before a test reads them.
    void WatchTheEnergyAd(double seconds, const std::string& closeWith = "click adCloseButton") {
        Command("click sleepAdButton");
        Command("click watchAdForSleepPopupYes");
        Wait(seconds);
        Command(closeWith);
        RunFrames(2);
    }
};

// One starting state for the offer: how many ads were already watched today and which ad unit is
// configured.
struct OfferCase {
    const char* name;
    int sleepAdsToday;
    const char* adUnit; // nullptr: the shipped one
    bool offersAd;
};

class BedroomEnergyOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(BedroomEnergyOffer, IsTheAdWhileFewerThanTwoWereWatchedTodayElseCandy) {
    const OfferCase& c = GetParam();
    HomeHarness::Options options;
    // The setting is added only when a case names a unit, so the other cases run with the shipped
    // one. It has to be in the options before the game is built.
    if (c.adUnit != nullptr) {
        options.settings.push_back(std::string("ad_unit_id=") + c.adUnit);
    }
    Bedroom game({"store set sleepAdCounter int " + std::to_string(c.sleepAdsToday)}, options);
    EXPECT_EQ(game.Command("active sleepAdButton"), c.offersAd ? "true\n" : "false\n");
    EXPECT_EQ(game.Command("active sleepCandyButton"), c.offersAd ? "false\n" : "true\n");
    // Both offers belong to the bedroom, so leaving it must hide whichever one was showing.
    game.Command("click HungerScreenButton");
    EXPECT_EQ(game.Command("active sleepAdButton"), "false\n");
    EXPECT_EQ(game.Command("active sleepCandyButton"), "false\n");
}

// The allowance is two ads, so a count of 1 still offers one and 2 switches to candy. With no ad
// loaded the candy offer appears even at a count of 0.
INSTANTIATE_TEST_SUITE_P(Offers, BedroomEnergyOffer,
                         ::testing::Values(OfferCase{"NoAdWatched", 0, nullptr, true},
                                           OfferCase{"OneAdWatched", 1, nullptr, true},
                                           OfferCase{"TwoAdsWatched", 2, nullptr, false},
                                           OfferCase{"NoAdLoaded", 0, "not-an-ad-unit", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnergyOffers, TheHouseAdWatchedToTheEndAddsFiftyEnergyAndCountsIt) {
    // Declared before the game so that it is destroyed after it and can receive events for as long
    // as the game runs.
    testing_support::AnalyticsCollector collector;
    HomeHarness::Options options;
    options.settings = collector.GameSettings();
    Bedroom game({}, options);
    game.Command("click sleepAdButton");
    EXPECT_EQ(game.Screen(), "SleepScreen watchAdForSleepPopup\n");
    game.Command("click watchAdForSleepPopupYes");
    EXPECT_EQ(game.Command("buttons"), "adCloseButton\n") << "the ad covers the game";
    game.Wait(6);
    game.Command("click adCloseButton");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("active adCloseButton"), "false\n");
    // The fresh 20 plus 50 from the ad.
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 1);
    EXPECT_EQ(game.Command("active sleepAdButton"), "true\n") << "the next ad is loaded";
    // Lets pending work finish before the collected reports are read. Otherwise the event could
    // still be on its way and the count would come out too low.
    game.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        // Counts the request bodies that carry the event; one watched ad must be reported once.
        reported += body.find(R"("event_id":"ad_played:Sleep")") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);

    game.WatchTheEnergyAd(6);
    // 70 plus 50 would be 120, but the meter stops at 100. The ad still counts towards the day's
    // two.
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 100);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 2);
    EXPECT_EQ(game.Command("active sleepAdButton"), "false\n") << "two a day";
    EXPECT_EQ(game.Command("active sleepCandyButton"), "true\n");
}

// The parameter is the command that closes the ad before its countdown is over.
class HouseAdClosedEarly : public ::testing::TestWithParam<const char*> {};

TEST_P(HouseAdClosedEarly, EarnsNothingAndTheNextAdPaysOnce) {
    Bedroom game;
    game.WatchTheEnergyAd(4, GetParam());
    EXPECT_EQ(game.Command("active adCloseButton"), "false\n");
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 20);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 0);
    // An unfinished ad uses up none of the allowance, and another one is on offer straight away.
    EXPECT_EQ(game.Command("active sleepAdButton"), "true\n");

    game.WatchTheEnergyAd(6);
    // Exactly 50 above the untouched 20: the abandoned ad leaves no reward behind to be paid along
    // with this one.
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, HouseAdClosedEarly, ::testing::Values("click adCloseButton", "back"));

TEST(EnergyOffers, TheHouseAdCountsDownItsFiveSecondsOfGameTime) {
    Bedroom game;
    game.Command("click sleepAdButton");
    game.Command("click watchAdForSleepPopupYes");
    EXPECT_EQ(game.Command("text adCountdownLabel"), "5\n");
    EXPECT_EQ(game.Command("active adRewardReady"), "false\n");
    game.Wait(2.5);
    // After 2.5 of the 5 seconds, 2.5 remain and the label shows 3, so part seconds are rounded
    // up.
    EXPECT_EQ(game.Command("text adCountdownLabel"), "3\n");
    // Brings the total to 5.1 seconds, just past the end of the countdown.
    game.Wait(2.6);
    EXPECT_EQ(game.Command("active adCountdown"), "false\n");
    EXPECT_EQ(game.Command("active adRewardReady"), "true\n");
    EXPECT_EQ(game.Command("active adCloseButton"), "true\n") << "the player closes it";
}

TEST(EnergyOffers, ThreeCandyBuyFiftyEnergyAndTooLittleCandyOpensTheOutOfCandyPopUp) {
    // Two ads already watched put the candy offer in the bedroom. Five candy pay for one purchase
    // at 3 and leave 2, too few for a second.
    Bedroom game({"store set sleepAdCounter int 2", "store set Candy int 5"});
    game.Command("click sleepCandyButton");
    EXPECT_EQ(game.Screen(), "SleepScreen payForSleepPopUp\n");
    game.Command("click payForSleepPopUpYes");
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("Candy"), 2);
    EXPECT_EQ(game.Screen(), "SleepScreen\n");

    game.Command("click sleepCandyButton");
    game.Command("click payForSleepPopUpYes");
    // A refused purchase must change neither balance: no energy is given and the 2 candy stay.
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("Candy"), 2);
    EXPECT_EQ(game.Screen(), "SleepScreen outOfCandyPopUp\n");
    game.Command("click outOfCandyPopUpShop");
    EXPECT_EQ(game.Screen(), "SleepScreen CandyShopScreen\n") << "the shop button opens the candy page";
}

// The root is a function rather than a pointer because the cases are set up before any game
// exists; it is called once the harness has built the UI.
struct PopUpCase {
    const char* name;
    std::function<engine::GameObject*(game::UIManager&)> root;
    std::vector<std::string> buttons;
};

class OfferPopUps : public ::testing::TestWithParam<PopUpCase> {};

// Each popup answers by its own buttons only, and the back key closes it as its "no" would.
TEST_P(OfferPopUps, TakeTheirOwnButtonsAndCloseWithTheBackKey) {
    const PopUpCase& c = GetParam();
    HomeHarness game;
    engine::GameObject* root = c.root(Home());
    ASSERT_NE(root, nullptr);
    // Switched on directly, so the popup is tested without creating the situation that normally
    // opens it.
    root->SetActive(true);
    EXPECT_EQ(game.Screen(), std::string("HappyScreen ") + c.name + "\n");
    // The whole button list is compared, in order. A home button that could still be clicked
    // behind the popup would therefore fail the test, as would a missing one.
    std::string expected;
    for (const std::string& button : c.buttons) {
        expected += c.name + button + "\n";
    }
    EXPECT_EQ(game.Command("buttons"), expected);
    game.Command("back");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

// Some popups are held as a component instead of a game object. A missing one gives null here,
// which the test's ASSERT_NE reports instead of crashing.
engine::GameObject* RootOf(game::OutOfCurrencyPopUp* popUp) {
    return popUp != nullptr ? &popUp->GetGameObject() : nullptr;
}

// The button names are endings added to the popup's name, so No under payForSleepPopUp is
// payForSleepPopUpNo. They must stand in the order in which the buttons command lists them.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferPopUps,
    ::testing::Values(PopUpCase{"pombleCantPlayPopUp",
                                [](game::UIManager& ui) { return ui.pombleCantPlayPopUp.Get(); },
                                {"No", "Yes"}},
                      PopUpCase{"pombleCantPlayPopUpCandy",
                                [](game::UIManager& ui) { return ui.pombleCantPlayPopUpCandy.Get(); },
                                {"No", "Yes"}},
                      PopUpCase{"watchAdForSleepPopup",
                                [](game::UIManager& ui) { return ui.watchAdForSleepPopup.Get(); },
                                {"No", "Yes"}},
                      PopUpCase{"payForSleepPopUp",
                                [](game::UIManager& ui) { return ui.payForSleepPopUp.Get(); },
                                {"No", "Yes"}},
                      PopUpCase{"outOfCandyPopUp",
                                [](game::UIManager& ui) { return ui.outOfCandyPopUp.Get(); },
                                {"Close", "Shop"}},
                      PopUpCase{"outOfConesPopUp",
                                [](game::UIManager& ui) { return RootOf(ui.outOfConesPopUp); },
                                {"Close", "Shop"}},
                      PopUpCase{"outOfConesPayWithCandyPopUp",
                                [](game::UIManager& ui) { return RootOf(ui.outOfConesPayWithCandyPopUp); },
                                {"No", "Yes"}},
                      PopUpCase{"bestieCantPlayPopUp",
                                [](game::UIManager& ui) { return ui.bestieCantPlayPopUp.Get(); },
                                {"Close"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
