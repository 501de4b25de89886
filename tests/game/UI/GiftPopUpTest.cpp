/*
 * Checks the gift offer: watching an ad earns one candy, while an aborted ad or a refusal earns
 * nothing. GiftOffer starts the home with 5 candy and drives the popups by clicks; results are
 * read from the Candy and giftAdCounter keys and from the list of open screens. Without WithAds
 * the ad has to be sat through with Wait; with it, a scripted fake decides the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Monetization/AdManager.h"
#include "game/UI/UIManager.h"
#include "support/AnalyticsCollector.h"
#include "support/FakeRewardedAds.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// The gift offer opened from the shop dropdown, with 5 candy.
class GiftOffer : public HomeHarness {
public:
    explicit GiftOffer(Options options = {})
        : HomeHarness({"store set Candy int 5"}, std::move(options)) {}

    // The factory keeps a reference to the script, so the script must outlive the game. That also
    // lets a test change script.show between two ads of one game.
    static Options WithAds(testing_support::AdScript& script) {
        Options options;
        options.rewardedAds = [&script] {
            return std::make_unique<testing_support::FakeRewardedAds>(script);
        };
        return options;
    }

    // Clicks the dropdown button only when the dropdown is not open yet, so a test can call this
    // again whatever state the last offer left it in.
    void Offer() {
        if (Command("active faderShopDropdown") != "true\n") {
            Command("click ShopDropdownButton");
        }
        Command("click giftButton");
    }
    // The house ad pays once it has been shown for its whole time; closed earlier it does not.
    void WatchTheAd(double seconds) {
        Command("click watchAdAndGetGiftPopUpYes");
        Wait(seconds);
        Command("click adCloseButton");
        RunFrames(2);
    }
    int Int(const std::string& key) { return Store().GetInt(key); }
};

TEST(GiftPopUp, AWatchedAdGivesOneCandyAndIsReportedAsAGift) {
    testing_support::AnalyticsCollector collector;
    HomeHarness::Options options;
    options.settings = collector.GameSettings();
    GiftOffer game(options);
    game.Offer();
    EXPECT_EQ(game.Screen(), "HappyScreen watchAdAndGetGiftPopUp\n");
    // Six seconds cover the house ad's whole time, so closing it pays 5 + 1 = 6 candy.
    game.WatchTheAd(6);
    EXPECT_EQ(game.Int("Candy"), 6);
    EXPECT_EQ(game.Int("giftAdCounter"), 1);
    EXPECT_EQ(game.Screen(), "HappyScreen onGiftGivenPopUp\n");
    game.Command("click onGiftGivenPopUpClose");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    // Has to come before the bodies are counted, so that reports still under way are included.
    game.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        // Adds one per body that holds the event, however often it occurs in that body.
        reported += body.find(R"("event_id":"ad_played:Gift")") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
}

// An advertisement that fails to show is not watched.
TEST(GiftPopUp, AnAbortedAdGivesNothingAndClosesTheOffer) {
    testing_support::AdScript ads;
    ads.show = testing_support::AdScript::Show::Aborted;
    GiftOffer game(GiftOffer::WithAds(ads));
    game.Offer();
    game.Command("click watchAdAndGetGiftPopUpYes");
    game.RunFrames(2);
    EXPECT_EQ(game.Int("Candy"), 5);
    EXPECT_EQ(game.Int("giftAdCounter"), 0);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

// Neither outcome leaves a gift handler behind: a later advertisement for energy pays energy only.
TEST(GiftPopUp, AfterAWatchedAndAnAbortedAdNoGiftHandlerRemains) {
    testing_support::AdScript ads;
    GiftOffer game(GiftOffer::WithAds(ads));
    game.Offer();
    game.Command("click watchAdAndGetGiftPopUpYes");
    game.RunFrames(2);
    game.Command("click onGiftGivenPopUpClose");
    ads.show = testing_support::AdScript::Show::Aborted;
    game.Offer();
    game.Command("click watchAdAndGetGiftPopUpYes");
    game.RunFrames(2);
    // 5 + 1 from the watched ad and nothing from the aborted one; the energy ad below must leave
    // this at 6.
    ASSERT_EQ(game.Int("Candy"), 6);

    ads.show = testing_support::AdScript::Show::Watched;
    game::AppManager::instance->GetAdManager().LoadRewardedAd(true);
    game.RunFrames(2);
    game::AppManager::instance->GetUIManager()->ShowWatchAdForSleepPopUp(true);
    game.Command("click watchAdForSleepPopupYes");
    game.RunFrames(2);
    EXPECT_EQ(game.Int("sleepAdCounter"), 1);
    EXPECT_EQ(game.Int("Candy"), 6);
    EXPECT_EQ(game.Int("giftAdCounter"), 1);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

TEST(GiftPopUp, NoThanksClosesTheOffer) {
    GiftOffer game;
    game.Offer();
    game.Command("click watchAdAndGetGiftPopUpNo");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_EQ(game.Int("Candy"), 5);
}

TEST(GiftPopUp, TheGiftButtonHidesItselfDuringTheTutorial) {
    testing_support::GameHarness game;
    game.Wait(3);
    game::UIManager& home = *game::AppManager::instance->GetUIManager();
    home.pombleShopButton->SetActive(true);
    home.faderShopDropdown->SetActive(true);
    // The candy button being active shows that the dropdown itself is visible, so the gift
    // button's false is its own doing.
    EXPECT_EQ(game.Command("active candyShopButton"), "true\n");
    EXPECT_EQ(game.Command("active giftButton"), "false\n");
}

} // namespace
