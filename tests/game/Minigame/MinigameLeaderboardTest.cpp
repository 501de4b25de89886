/*
 * Presses the leaderboard button on the complete screen of a finished run and checks where it
 * leads. Without game services set, it opens the game's own screen with a row for each game that
 * has a leaderboard. With a fake service in place, it depends on whether the service is available
 * and the player signed in. FinishedRun does the shared work of ending a run with a score of 25.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/Minigame/FrameworkTestGame.h"
#include "support/FakeGameServices.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::FakeGameServices;
using testing_support::MinigameHarness;

constexpr const char* TestScene = "scn_minigame_framework-test";

class FinishedRun : public MinigameHarness {
public:
    // Leaves the complete screen up with 25 as the game's score, so a test can press the
    // leaderboard button straight away.
    FinishedRun(const std::string& gameName, std::vector<std::string> storeSetup = {})
        : MinigameHarness(std::move(storeSetup)) {
        framework_test::RegisterFrameworkTestGame(App().GetSceneManager(), TestScene, gameName);
        OpenGame(TestScene);
        GetController<framework_test::FrameworkTestGame>()->EndRun(25, 2);
        RunFrames(1);
    }
};

// On the desktop the leaderboard is the game's own screen of the player's best scores.
TEST(LocalLeaderboard, ListsTheBestScoreOfEveryGameAndMarksThisOne) {
    // A stored 0 is listed as "0", while a game with no stored score reads "Not played yet".
    // Match3 has no score in this setup, so its 25 comes from the run just finished.
    FinishedRun run("Match3", {"store set HighScoreBubbles int 480", "store set HighScorePiano int 0"});
    run.Command("click leaderboardButton");
    EXPECT_EQ(run.Command("active leaderboardScreen"), "true\n");
    const std::vector<std::pair<std::string, std::string>> rows = {{"FlappyPomble", "Not played yet"},
                                                                   {"WibbetTower", "Not played yet"},
                                                                   {"Match3", "25"},
                                                                   {"MemoryWibbet", "Not played yet"},
                                                                   {"TacoToss", "Not played yet"},
                                                                   {"Piano", "0"},
                                                                   {"Bubbles", "480"}};
    for (const auto& [game, best] : rows) {
        SCOPED_TRACE(game);
        EXPECT_EQ(run.Command("text " + game + "LeaderboardRow/LeaderboardRowScore"), best + "\n");
        // The mark belongs to the game that was just played and to no other row.
        EXPECT_EQ(run.Command("active " + game + "LeaderboardRow/LeaderboardRowMark"),
                  game == "Match3" ? "true\n" : "false\n");
    }
    EXPECT_EQ(run.Command("active WibbetJumpLeaderboardRow"), "false\n") << "no leaderboard, no row";
    // Going back closes only the leaderboard and leaves the complete screen beneath it.
    run.Command("back");
    EXPECT_EQ(run.Command("active leaderboardScreen"), "false\n");
    EXPECT_TRUE(run.IsCompleteScreenShown());
}

// The state of the services, the board ids they are asked to show and the number of sign-ins asked
// for.
struct ServicesCase {
    const char* name;
    const char* game;
    bool available;
    bool authenticated;
    std::vector<std::string> shown;
    int signInsAsked;
};

class LeaderboardButton : public ::testing::TestWithParam<ServicesCase> {};

TEST_P(LeaderboardButton, ShowsTheGamesBoardOnlyToASignedInPlayer) {
    const ServicesCase& c = GetParam();
    FinishedRun run(c.game);
    auto services = std::make_unique<FakeGameServices>();
    // The reference is taken before the pointer is moved, as the test goes on using the fake after
    // the application has become its owner.
    FakeGameServices& fake = *services;
    fake.available = c.available;
    fake.authenticated = c.authenticated;
    run.App().SetGameServices(std::move(services));
    run.Command("click leaderboardButton");
    EXPECT_EQ(fake.shown, c.shown);
    EXPECT_EQ(fake.signInsAsked, c.signInsAsked);
}

// An unavailable service is asked for nothing, even with the player signed in. A player who is not
// signed in gets one sign-in request and no board. WibbetJump has no board of its own, and the
// service is then asked to show an empty id.
INSTANTIATE_TEST_SUITE_P(
    Services, LeaderboardButton,
    ::testing::Values(ServicesCase{"Unavailable", "Match3", false, true, {}, 0},
                      ServicesCase{"NotSignedIn", "Match3", true, false, {}, 1},
                      ServicesCase{"SignedIn", "Match3", true, true, {"leaderboard.match3"}, 0},
                      ServicesCase{"Tower", "WibbetTower", true, true, {"leaderboard.bestietower"}, 0},
                      ServicesCase{"NoBoard", "WibbetJump", true, true, {""}, 0},
                      ServicesCase{"Unnamed", "", true, true, {""}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
