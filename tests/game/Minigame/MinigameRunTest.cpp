/*
 * Opens a small test game in the minigame harness and checks what happens around a run: id lookup,
 * counters, energy drain, quitting, replaying, the top bar's layout and the keep-playing
 * countdown. TestRun registers the game's scene and opens it, so a test body starts with a run
 * under way. From there the tests act through text commands and direct controller calls, move time
 * on with Wait or RunFrames, and read the screen, the scene or the store. Command and Scene
 * answers end in a newline, so the expected strings do too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/Minigame/FrameworkTestGame.h"
#include "game/Minigame/MinigameKeepPlayingScreen.h"
#include "support/AnalyticsCollector.h"
#include "support/MinigameHarness.h"

namespace {

using framework_test::FrameworkTestGame;
using testing_support::MinigameHarness;

constexpr const char* TestScene = "scn_minigame_framework-test";

class TestRun : public MinigameHarness {
public:
    // The base is constructed first, so the store commands and options are handed over before the
    // scene is registered. Registration has to precede OpenGame, which finds the scene by the same
    // name.
    explicit TestRun(const std::string& gameName, std::vector<std::string> storeSetup = {},
                     Options options = {})
        : MinigameHarness(std::move(storeSetup), std::move(options)) {
        framework_test::RegisterFrameworkTestGame(App().GetSceneManager(), TestScene, gameName);
        OpenGame(TestScene);
    }

    // Looked up afresh on each call and dereferenced without a check, so use it only while the
    // game's scene is open; after leaving for scn_master the tests read Energy and Scene instead.
    FrameworkTestGame& Game() { return *GetController<FrameworkTestGame>(); }
    int Energy() { return Store().GetInt("SleepMeter"); }
};

TEST(MinigameRun, StartLooksTheGameUpAndShowsTheRunsNumbers) {
    TestRun run("Match3");
    EXPECT_FALSE(run.Log().Contains("[screens]")) << "the kit finds every object it binds";
    EXPECT_EQ(run.Command("buttons"), "closeButton\n");
    EXPECT_EQ(run.Game().GetMinigameName(), "Match3");
    EXPECT_EQ(run.Game().GetMinigameID(), 2);
    run.Game().PlayOn(1234, 17);
    EXPECT_EQ(run.Command("text currentScoreText"), "1234\n");
    EXPECT_EQ(run.Command("text currentConesText"), "17\n");
    EXPECT_EQ(run.Command("active closeButton"), "true\n");
}

TEST(MinigameRun, AGameOutsideTheChallengeKeepsIdMinusOne) {
    // The temporary run lives until the end of the full expression, so its controller still exists
    // when the id is read.
    EXPECT_EQ(TestRun("WibbetJump").Game().GetMinigameID(), -1);
}

// Energy falls a point every 18 s from the run's start until the player is home again, where it
// falls every 36 s.
TEST(MinigameRun, EnergyDrainsTwiceAsFastUntilThePlayerIsHome) {
    TestRun run("Bubbles", {"store set SleepMeter int 80"});
    // Traced from 80: 17.5 s is short of the first 18 s point, 18.5 s has passed it, and 36.5 s
    // has passed the second, giving 78.
    run.Wait(17.5);
    EXPECT_EQ(run.Energy(), 80);
    run.Wait(1);
    EXPECT_EQ(run.Energy(), 79);
    run.Game().EndRun(1, 0);
    run.Wait(18);
    EXPECT_EQ(run.Energy(), 78) << "the complete screen still drains fast";

    run.Command("click miniGameCompleteScreen/exitButton");
    run.RunFrames(2);
    EXPECT_EQ(run.Scene(), "scn_master\n");
    // The 36 s count starts about when the home opens: 35 s costs nothing, 36.5 s costs the point
    // from 78 to 77.
    run.Wait(35);
    EXPECT_EQ(run.Energy(), 78);
    run.Wait(1.5);
    EXPECT_EQ(run.Energy(), 77);
}

TEST(MinigameRun, QuitAsksFirstAndLeavesOnYes) {
    TestRun run("Bubbles", {"store set SleepMeter int 80"});
    run.Command("click closeButton");
    EXPECT_EQ(run.Command("active quitScreen"), "true\n");
    run.Command("click quitScreenNo");
    EXPECT_EQ(run.Command("active quitScreen"), "false\n");
    EXPECT_EQ(run.Scene(), std::string(TestScene) + "\n");

    run.Command("click closeButton");
    run.Command("click quitScreenYes");
    run.RunFrames(2);
    EXPECT_EQ(run.Scene(), "scn_master\n");
    // At the run's rate 36.5 s would take two points and leave 78, so 79 shows the slower drain.
    run.Wait(36.5);
    EXPECT_EQ(run.Energy(), 79) << "back to one point in 36 s";
}

TEST(MinigameRun, TheBackKeyOnTheQuitQuestionCarriesOn) {
    TestRun run("Bubbles");
    run.Command("click closeButton");
    run.Command("back");
    EXPECT_EQ(run.Command("active quitScreen"), "false\n");
    EXPECT_EQ(run.Scene(), std::string(TestScene) + "\n");
}

TEST(MinigameRun, EachReplayIsReportedAsAMinigamePlayed) {
    // Declared before the run so that it is destroyed after it, and is still there for anything
    // the run reports while closing.
    testing_support::AnalyticsCollector collector;
    MinigameHarness::Options options;
    options.settings = collector.GameSettings();
    TestRun run("Bubbles", {"store set SleepMeter int 80"}, options);
    // Two replays follow the run that OpenGame started, so three runs are begun but two events are
    // expected.
    for (int replay = 0; replay < 2; ++replay) {
        run.Game().EndRun(1, 0);
        run.Command("click replayButton");
    }
    EXPECT_EQ(run.Game().restarts, 2);
    run.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        reported += body.find(R"("event_id":"minigame_played:Bubbles")") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 2);
}

struct TopBarCase {
    const char* name;
    const char* game;
    float aspect;
    float y;
};

class TopBar : public ::testing::TestWithParam<TopBarCase> {};

TEST_P(TopBar, DropsOnTallScreens) {
    const TopBarCase& c = GetParam();
    TestRun run(c.game);
    run.Game().LayOutTopBar(c.aspect);
    EXPECT_FLOAT_EQ(run.Game().topBar->GetAnchoredPosition().y, c.y);
    EXPECT_FLOAT_EQ(run.Game().topBar->GetAnchoredPosition().x, 0.0f);
}

// The listed values put the limit between 0.46 and 0.5, with 0.5 itself not counting as tall.
// Below it Bubbles drops by 280, while Match3 and an unnamed game drop by 90.
INSTANTIATE_TEST_SUITE_P(Screens, TopBar,
                         ::testing::Values(TopBarCase{"BubblesTall", "Bubbles", 0.46f, -280.0f},
                                           TopBarCase{"Match3Tall", "Match3", 0.46f, -90.0f},
                                           TopBarCase{"UnnamedTall", "", 0.4f, -90.0f},
                                           TopBarCase{"HalfIsNotTall", "Bubbles", 0.5f, 0.0f},
                                           TopBarCase{"Portrait", "Bubbles", 0.5625f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScoreAlone : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

// Where the cones are the score, the bar shows the score with the cone icon and no cone counter.
TEST_P(ScoreAlone, ForTheGamesWhoseConesAreTheirScore) {
    const auto& [game, alone] = GetParam();
    TestRun run(game);
    EXPECT_EQ(run.Command("active scoreImage"), alone ? "false\n" : "true\n");
    EXPECT_EQ(run.Command("active scoreCandyImage"), alone ? "true\n" : "false\n");
    EXPECT_EQ(run.Command("active candyHolder"), alone ? "false\n" : "true\n");
    // Without the cone counter beside it the score sits at 0; with the counter it moves 200 to the
    // left.
    EXPECT_FLOAT_EQ(run.Game().scoreHolder->GetAnchoredPosition().x, alone ? 0.0f : -200.0f);
}

INSTANTIATE_TEST_SUITE_P(Games, ScoreAlone,
                         ::testing::Values(std::pair{"FlappyPomble", true}, std::pair{"TacoToss", true},
                                           std::pair{"Bubbles", false}, std::pair{"Match3", false}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(KeepPlayingScreen, CountsDownAndThenEndsTheRun) {
    TestRun run("Bubbles", {"store set IceCreamCones int 0"});
    run.Game().PlayOn(40, 4);
    run.Game().keepPlayingScreen->SetActive(true);
    auto* screen = run.Game().keepPlayingScreen->GetComponent<game::MinigameKeepPlayingScreen>();
    screen->SetupKeepPlayingScreen(40, 4, &run.Game());
    EXPECT_EQ(run.Command("text timeLeftText"), "3\n");
    EXPECT_EQ(run.Command("text keepPlayingScreen/scoreText"), "40\n");
    EXPECT_EQ(run.Command("text keepPlayingScreen/conesText"), "4\n");
    // Times from setup: 1.2 s shows 2, 3.3 s is still running, and 3.7 s has ended the run.
    run.Wait(1.2);
    EXPECT_EQ(run.Command("text timeLeftText"), "2\n");
    run.Wait(2.1);
    EXPECT_FALSE(run.IsCompleteScreenShown());
    run.Wait(0.4);
    EXPECT_TRUE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Command("active keepPlayingScreen"), "false\n");
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 4);
}

TEST(KeepPlayingScreen, AWatchedAdKeepsTheRunGoing) {
    TestRun run("Bubbles", {"store set IceCreamCones int 0"});
    run.Game().keepPlayingScreen->SetActive(true);
    run.Game().keepPlayingScreen->GetComponent<game::MinigameKeepPlayingScreen>()->SetupKeepPlayingScreen(
        1, 1, &run.Game());
    run.Command("click keepPlayingScreenAd");
    EXPECT_TRUE(run.Game().IsKeepPlayingAd());
    // Six seconds outlast the countdown of about three, so a countdown still running under the ad
    // would have ended the run and shown the complete screen.
    run.Wait(6);
    run.Command("click adCloseButton");
    run.RunFrames(2);
    EXPECT_EQ(run.Game().keptPlaying, 1);
    EXPECT_EQ(run.Command("active keepPlayingScreen"), "false\n");
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 0);
}

} // namespace
