/*
 * Tests AdManager against a scripted fake ad service: an AdScript says how a load or show ends and
 * counts what was asked. The service's callbacks only leave values behind, and AdManager tells its
 * subscribers on the next frame, so a test calls ShowRewardedAd, runs a frame and reads the heard
 * list. One ad is loaded at the start, and closing an ad loads its successor. The last part checks
 * the daily ad counters, which are reset by a start on a later date and not while the game runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/Monetization/AdManager.h"
#include "support/FakeRewardedAd.h"
#include "support/FakeRewardedAds.h"
#include "support/GameHarness.h"

namespace {

using testing_support::AdScript;
using testing_support::GameHarness;

game::AdManager& Ads() {
    return game::AppManager::instance->GetAdManager();
}

// A component that writes down what it heard, in order.
struct Listener final : engine::Component {
    // Not owned: NewListener points it at the fixture's list, and it has to be set before an event
    // can arrive.
    std::vector<std::string>* heard = nullptr;
    std::string name;

    // Passing *this ties the subscriptions to this component, so the handlers, which capture it,
    // are not called once it is destroyed.
    void ListenToShows() {
        Ads().AddOnAdWatched(*this, [this](game::AdManager&, const game::RewardEventArgs& reward) {
            heard->push_back(name + " watched " + reward.Name);
        });
        Ads().AddOnAdNotWatched(*this, [this](game::AdManager&) { heard->push_back(name + " not watched"); });
    }
};

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest()
        : game(WithFakeAds(script)) {}

    // Static because it runs while the fixture is still being built. The factory keeps a reference
    // to the script, so the script has to outlive the harness.
    static GameHarness::Options WithFakeAds(AdScript& script, std::vector<std::string> settings = {}) {
        GameHarness::Options options;
        options.settings = std::move(settings);
        options.rewardedAds = [&script] {
            return std::make_unique<testing_support::FakeRewardedAds>(script);
        };
        return options;
    }

    Listener& NewListener(const std::string& name) {
        Listener& listener = game.App().GetSceneManager().CreateObject(name).AddComponent<Listener>();
        listener.heard = &heard;
        listener.name = name;
        return listener;
    }

    // Must stay above game: members are built in this order, and the game uses the script as it
    // starts.
    AdScript script;
    GameHarness game;
    std::vector<std::string> heard;
};

TEST_F(AdManagerTest, AtStartOneAdIsLoadedWithTheConfiguredRequest) {
    EXPECT_TRUE(Ads().IsAdLoaded());
    EXPECT_EQ(script.loadsAsked, 1);
    EXPECT_EQ(Ads().GetAdUnitId(), "house-pub-0000000000000001/0000000001");
    EXPECT_TRUE(script.configuration.sameAppKeyEnabled);
    EXPECT_TRUE(script.configuration.testDeviceIds.empty());
    EXPECT_TRUE(game.Log().Contains("AdManager: Rewarded ad loaded with response : fake ad"));
}

TEST(AdManagerSettings, TestDevicesInTheirFormReachTheService) {
    AdScript script;
    const std::string device = "0123456789ABCDEF0123456789ABCDEF";
    GameHarness game([&] {
        GameHarness::Options options;
        // Three entries: the 32 upper-case hex digits pass, the lower-case ones are left out with
        // a log line, and the empty entry after the last comma adds nothing.
        options.settings = {"ad_test_devices=" + device + ", 0123456789abcdef0123456789abcdef,",
                            "ad_same_app_key=0", "ad_unit_id=other-pub-1234567890123456/1234567890"};
        options.rewardedAds = [&script] {
            return std::make_unique<testing_support::FakeRewardedAds>(script);
        };
        return options;
    }());
    EXPECT_EQ(script.configuration.testDeviceIds, std::vector<std::string>{device});
    EXPECT_FALSE(script.configuration.sameAppKeyEnabled);
    EXPECT_EQ(Ads().GetAdUnitId(), "other-pub-1234567890123456/1234567890");
    EXPECT_TRUE(game.Log().Contains("[AdManager] not a test device id, left out: 0123456789abcdef"));
}

TEST_F(AdManagerTest, AWatchedAdIsToldOnTheNextFrameAndTheNextAdLoads) {
    Listener& listener = NewListener("energy");
    listener.ListenToShows();
    Ads().ShowRewardedAd();
    EXPECT_TRUE(heard.empty()) << "the service's callbacks only leave values behind";
    EXPECT_EQ(script.loadsAsked, 2) << "the close loads the next ad";
    game.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"energy watched fake reward"});
    EXPECT_TRUE(Ads().IsAdLoaded());
    game.RunFrames(1);
    EXPECT_EQ(heard.size(), 1u) << "told once";
}

TEST_F(AdManagerTest, AnAbortedShowIsToldAsNotWatched) {
    script.show = AdScript::Show::Aborted;
    NewListener("energy").ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"energy not watched"});
    EXPECT_FALSE(Ads().IsAdLoaded()) << "no retry until the next forced load";
    EXPECT_TRUE(game.Log().Contains("AdManager: Rewarded ad failed to open full screen content with error : "
                                    "the fake ad was aborted"));
}

TEST_F(AdManagerTest, AnAdClosedEarlyTellsNothingAndLoadsTheNext) {
    script.show = AdScript::Show::ClosedEarly;
    NewListener("energy").ListenToShows();
    Ads().ShowRewardedAd();
    // Neither handler has anything to hear: closing early counts as no reward and no failure. The
    // second frame would catch a late call.
    game.RunFrames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(script.loadsAsked, 2);
    EXPECT_TRUE(Ads().IsAdLoaded());
}

TEST_F(AdManagerTest, ARewardAndAFailureOfOneFrameAreToldRewardFirst) {
    // Both outcomes are pending when the frame runs and both are delivered, so a listener has to
    // cope with a reward followed by a failure.
    script.show = AdScript::Show::RewardedThenFailed;
    NewListener("energy").ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"energy watched fake reward", "energy not watched"}));
}

TEST_F(AdManagerTest, AFailedLoadLeavesNoAdAndAShowOnlyLogs) {
    script.load = AdScript::Load::Failed;
    // Forcing gives up the ad loaded at the start before the new one is certain, so a failed load
    // leaves nothing to show.
    Ads().LoadRewardedAd(true);
    EXPECT_FALSE(Ads().IsAdLoaded());
    EXPECT_TRUE(game.Log().Contains("AdManager: Rewarded ad failed to load an ad with error : no fill for "));
    NewListener("energy").ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(2);
    EXPECT_TRUE(heard.empty());
    // With no ad the manager stops before asking the service, and a listener waiting for an answer
    // gets neither event.
    EXPECT_EQ(script.showsAsked, 0);
    EXPECT_TRUE(game.Log().Contains("AdManager: Show rewarded Ad is null: True"));
}

TEST_F(AdManagerTest, AnAdThatCanStillBeShownIsKeptUnlessTheLoadIsForced) {
    Ads().LoadRewardedAd(false);
    EXPECT_EQ(script.loadsAsked, 1);
    Ads().LoadRewardedAd(true);
    EXPECT_EQ(script.loadsAsked, 2);
}

TEST_F(AdManagerTest, LoadedIsToldOncePerLoadAndNotToALateSubscriber) {
    int loadedHeard = 0;
    Listener& early = NewListener("early");
    Ads().AddOnAdLoaded(early, [&loadedHeard](game::AdManager&) { ++loadedHeard; });
    Ads().LoadRewardedAd(true);
    // Three frames show that the event is used up by the first telling and not repeated on each
    // frame.
    game.RunFrames(3);
    EXPECT_EQ(loadedHeard, 1);

    int lateHeard = 0;
    Listener& late = NewListener("late");
    Ads().AddOnAdLoaded(late, [&lateHeard](game::AdManager&) { ++lateHeard; });
    game.RunFrames(2);
    EXPECT_EQ(lateHeard, 0) << "an ad loaded before is not announced again";
    EXPECT_TRUE(Ads().IsAdLoaded());
}

TEST_F(AdManagerTest, SubscribingTwiceIsHeardOnce) {
    Listener& listener = NewListener("energy");
    listener.ListenToShows();
    // A component counts once for each event however often it subscribes, so a repeated call does
    // not double the reward.
    listener.ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"energy watched fake reward"});
}

// A player who closes the energy ad early and then watches the free-food ad earns food only.
TEST_F(AdManagerTest, ASubscriptionLeftFromAnAdClosedEarlyDoesNotAnswerForTheNext) {
    script.show = AdScript::Show::ClosedEarly;
    NewListener("energy").ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    script.show = AdScript::Show::Watched;
    // The energy listener still exists and has heard nothing, so no event has used up its
    // subscription. It must not collect the reward of this second ad.
    NewListener("food").ListenToShows();
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"food watched fake reward"});
}

TEST_F(AdManagerTest, ASubscriberThatIsGoneIsNotCalled) {
    Listener& listener = NewListener("energy");
    listener.ListenToShows();
    game.App().GetSceneManager().Destroy(listener.GetGameObject());
    // The frame lets the destruction finish before the ad is shown; the listener reference must
    // not be used from here on.
    game.RunFrames(1);
    Ads().ShowRewardedAd();
    game.RunFrames(1);
    EXPECT_TRUE(heard.empty());
}

// Counters across days, from a start at 2026-01-05 09:00:00.
struct CounterCase {
    const char* name;
    double secondsLater;
    bool reset;
    const char* log;
};

class AdCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(AdCounters, AreResetOnlyAtTheFirstStartOfADay) {
    const CounterCase& c = GetParam();
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true"); // else the next start wipes the store
    game.Store().SetInt("giftAdCounter", 3);
    game.Store().SetInt("sleepAdCounter", 2);
    game.Restart(c.secondsLater);
    EXPECT_EQ(game.Store().GetInt("giftAdCounter"), c.reset ? 0 : 3);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), c.reset ? 0 : 2);
    EXPECT_TRUE(game.Log().Contains(c.log));
}

// The calendar date decides, not the hours passed. 14 h 59 min 59 s after 09:00:00 is 23:59:59 of
// the same day; one second more is midnight and resets the counters.
INSTANTIATE_TEST_SUITE_P(
    Days, AdCounters,
    ::testing::Values(CounterCase{"AnHourLater", 3600, false, "[AdManager] same day"},
                      CounterCase{"JustBeforeMidnight", 14 * 3600 + 59 * 60 + 59, false,
                                  "[AdManager] same day"},
                      CounterCase{"AtMidnight", 15 * 3600, true, "[AdManager] new day reset"},
                      CounterCase{"AWeekLater", 7 * 86400, true, "[AdManager] new day reset"}),
    [](const auto& info) { return std::string(info.param.name); });

// HasKey tells a stored 0 from a key never written. The parameterised tests share the name
// AdCounters, but GoogleTest registers them under the prefix Days/.
TEST(AdCounters, TheFirstStartWritesBothCountersAtZero) {
    GameHarness game;
    EXPECT_TRUE(game.Store().HasKey("giftAdCounter"));
    EXPECT_TRUE(game.Store().HasKey("sleepAdCounter"));
    EXPECT_EQ(game.Store().GetInt("giftAdCounter"), 0);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 0);
    EXPECT_TRUE(game.Log().Contains("[AdManager] first play"));
}

TEST(AdCounters, AGameLeftRunningPastMidnightKeepsTheDaysCounts) {
    GameHarness game;
    game.Store().SetInt("sleepAdCounter", 2);
    // A full day passes, from 09:00 on 5 January to 09:00 on the 6th, but without a new start
    // nothing is reset.
    game.Command("background 86400");
    game.RunFrames(2);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 2);
}

} // namespace
