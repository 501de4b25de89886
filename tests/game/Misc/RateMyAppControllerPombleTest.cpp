#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RecordingUrlOpener.h"
#include "game/Misc/RateMyAppControllerPomble.h"
#include "support/HomeHarness.h"

namespace {

using game::RateMyAppControllerPomble;
using testing_support::GameHarness;
using testing_support::HomeHarness;

// Constraints met at once: any number of starts, no hours. (The harness's first start ends on
// the splash, before the home and its prompt: the home counts one start.)
GameHarness::Options EasyConstraints(std::vector<std::string> more = {}) {
    GameHarness::Options options;
    options.settings = {"rate_initial_min_launches=0", "rate_initial_min_hours=0",
                        "rate_repeat_min_launches=0", "rate_repeat_min_hours=0"};
    options.settings.insert(options.settings.end(), more.begin(), more.end());
    return options;
}

RateMyAppControllerPomble& Controller(GameHarness& home) {
    engine::GameObject* object = home.App().GetSceneManager().FindByName("UIManager");
    return *object->GetComponent<RateMyAppControllerPomble>();
}

const std::vector<std::string>& Opened(HomeHarness& home) {
    return dynamic_cast<engine::RecordingUrlOpener&>(home.App().GetUrlOpener()).GetOpened();
}

// The service asks once a minute; the first answer only starts the clock.
void AskUntilThePrompt(HomeHarness& home) {
    Controller(home).minTimeInGame = 0.0f;
    home.Wait(61);
    ASSERT_EQ(home.Screen().find("rateMyAppDialog"), std::string::npos);
    EXPECT_FALSE(Controller(home).GetStateInfo().m_promptLastShown.empty());
    home.Wait(60);
    ASSERT_TRUE(home.Screen().ends_with(" rateMyAppDialog\n")) << home.Screen();
}

TEST(RateMyApp, EachStartIsCountedOnceAndKeptInTheStore) {
    HomeHarness home;
    EXPECT_EQ(Controller(home).GetStateInfo().m_appLaunchCount, 1);
    EXPECT_EQ(home.Store().GetString("rma_state"),
              "{\"m_appLaunchCount\":1,\"m_hasClickedNeverShow\":false,\"m_isActive\":true,"
              "\"m_promptCount\":0,\"m_promptLastShown\":\"\",\"m_versionLastRated\":\"\"}");
    // A minigame and back loads the home again: the same start.
    home.App().GetSceneManager().LoadScene("scn_master");
    home.Wait(1);
    EXPECT_EQ(Controller(home).GetStateInfo().m_appLaunchCount, 1);
    home.Restart(60);
    home.Wait(3);
    EXPECT_EQ(Controller(home).GetStateInfo().m_appLaunchCount, 2);
}

TEST(RateMyApp, RateOpensTheAddressAndAskesAgainOnlyForAGreaterVersion) {
    HomeHarness home({}, EasyConstraints({"rate_url=https://example.org/rate", "version=1.9"}));
    AskUntilThePrompt(home);
    EXPECT_EQ(home.Command("click rateMyAppDialogOk"), "ok\n");
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    EXPECT_EQ(Opened(home), std::vector<std::string>{"https://example.org/rate"});
    EXPECT_EQ(Controller(home).GetStateInfo().m_versionLastRated, "1.9");
    EXPECT_FALSE(Controller(home).CanShowRateMyApp());

    // Compared as text, 1.10 is not greater than 1.9.
    home.Restart(0, {"version=1.10"});
    home.Wait(3);
    EXPECT_FALSE(Controller(home).CanShowRateMyApp());
    home.Restart(0, {"version=2.0"});
    home.Wait(3);
    Controller(home).minTimeInGame = 0.0f;
    EXPECT_TRUE(Controller(home).CanShowRateMyApp());
}

TEST(RateMyApp, WithoutAnAddressRatingOpensNothing) {
    HomeHarness home({}, EasyConstraints());
    AskUntilThePrompt(home);
    home.Command("click rateMyAppDialogOk");
    EXPECT_TRUE(Opened(home).empty());
    EXPECT_TRUE(home.Log().Contains("[rating] no rate_url: nothing to open"));
}

TEST(RateMyApp, NoThanksIsForGoodAndLaterCountsFromThisPrompt) {
    HomeHarness home({}, EasyConstraints({"rate_repeat_min_hours=24"}));
    AskUntilThePrompt(home);
    home.Command("back"); // later
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    EXPECT_EQ(Controller(home).GetStateInfo().m_promptCount, 1);
    home.Wait(60);
    EXPECT_EQ(home.Screen(), "HappyScreen\n"); // the repeat waits a day
    home.Restart(25 * 3600);
    home.Wait(3);
    home.Command("back"); // the new calendar day
    Controller(home).minTimeInGame = 0.0f;
    home.Wait(61); // the clock runs from the last prompt: the first question asks
    ASSERT_TRUE(home.Screen().ends_with(" rateMyAppDialog\n")) << home.Screen();
    home.Command("click rateMyAppDialogCancel");
    EXPECT_FALSE(Controller(home).GetStateInfo().m_isActive);
    home.Restart(30 * 24 * 3600);
    home.Wait(3);
    EXPECT_FALSE(Controller(home).CanShowRateMyApp());
}

struct BlockedCase {
    const char* name;
    std::vector<std::string> settings;
    bool tutorialDone;
    bool realMinTime; // keep the seven minutes in the game
};

class RateMyAppBlocked : public testing::TestWithParam<BlockedCase> {};

// Once the clock has started, each of these conditions alone keeps the prompt away, and a refused
// check neither counts a prompt nor moves the clock.
TEST_P(RateMyAppBlocked, RefusesWithoutCountingOrMovingTheClock) {
    const BlockedCase& c = GetParam();
    std::unique_ptr<GameHarness> game;
    if (c.tutorialDone) {
        game = std::make_unique<HomeHarness>(std::vector<std::string>{}, EasyConstraints(c.settings));
    } else {
        game = std::make_unique<GameHarness>(EasyConstraints(c.settings));
        game->Wait(3);
    }
    RateMyAppControllerPomble& controller = Controller(*game);
    if (!c.realMinTime) {
        controller.minTimeInGame = 0.0f;
    }
    EXPECT_FALSE(controller.CanShowRateMyApp()); // starts the clock
    const std::string started = controller.GetStateInfo().m_promptLastShown;
    game->Wait(2);
    EXPECT_FALSE(controller.CanShowRateMyApp());
    EXPECT_EQ(controller.GetStateInfo().m_promptCount, 0);
    EXPECT_EQ(controller.GetStateInfo().m_promptLastShown, started);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RateMyAppBlocked,
    testing::Values(BlockedCase{"TooFewStarts", {"rate_initial_min_launches=3"}, true, false},
                    BlockedCase{"TooSoon", {"rate_initial_min_hours=1"}, true, false},
                    BlockedCase{"BothSwitchedOff",
                                {"rate_initial_min_launches=-1", "rate_repeat_min_launches=-1"},
                                true,
                                false},
                    BlockedCase{"NotSevenMinutesIn", {}, true, true},
                    BlockedCase{"TutorialNotDone", {"rate_initial_min_launches=0"}, false, false}),
    [](const testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

TEST(RateMyApp, ThreeAsTheLeastStartsNeedsFourStarts) {
    HomeHarness home({}, EasyConstraints({"rate_initial_min_launches=3"}));
    for (int start = 2; start <= 4; ++start) {
        home.Restart(0);
        home.Wait(3);
        RateMyAppControllerPomble& controller = Controller(home);
        controller.minTimeInGame = 0.0f;
        controller.CanShowRateMyApp(); // the first check of a fresh clock, or nothing
        EXPECT_EQ(controller.GetStateInfo().m_appLaunchCount, start);
        EXPECT_EQ(controller.CanShowRateMyApp(), start == 4) << start;
    }
}

} // namespace
