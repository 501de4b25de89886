/*
 * Drives the daily challenge through its home screen views: the panel that describes it and starts
 * its game, and the popup that hands out the reward. Commands click buttons and read labels as a
 * player would, while the store and the challenge manager are read directly to check what was
 * paid. The first test goes the whole way from panel to game over, popup and a second run on the
 * same day. The second writes the finished state into the store and looks at the popup alone. In
 * both, it is the return to the home that brings the popup up.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Minigame/FrameworkTestGame.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/UI/UIManager.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

// Goes through the running app on each call, so a harness must exist before this is used.
game::DailyChallengeManager& Challenge() {
    return game::AppManager::instance->GetDailyChallengeManager();
}

// A home where the bubble shooter is the one built game, so today's challenge is in it.
class HomeWithBubbles : public MinigameHarness {
public:
    HomeWithBubbles()
        : MinigameHarness({"store set SleepMeter int 80", "store set HappyMeter int 80"}) {
        // The game is registered before the home is loaded, so the home the tests see already
        // knows it.
        framework_test::RegisterFrameworkTestGame(App().GetSceneManager(), "scn_minigame_bubbles", "Bubbles");
        App().GetSceneManager().LoadScene("scn_master");
        Wait(1.5); // the challenge's per-second check sets it
    }

    void BackHome() {
        App().GetSceneManager().LoadScene("scn_master");
        Wait(1);
    }

    // A failed ASSERT leaves this helper but not the test that called it. The controller is looked
    // up on each call, so the same helper serves a first run, a restarted one and a game opened
    // again from the home.
    void EndRun(int score) {
        ASSERT_EQ(Scene(), "scn_minigame_bubbles\n");
        RunFrames(2);
        GetController<framework_test::FrameworkTestGame>()->EndRun(score, 5);
        ASSERT_TRUE(IsCompleteScreenShown());
    }
};

TEST(DailyChallengeViews, ThePanelStartsTheGameAndAGameOverThatMeetsItPaysOnce) {
    HomeWithBubbles home;
    ASSERT_TRUE(Challenge().HasChallenge());
    home.Command("store set DailyChallenge_ID int 6"); // today's challenge in the bubble shooter
    ASSERT_EQ(Challenge().GetID(), 6);
    // The target is read from the manager rather than written here, so the runs below stay just
    // under and exactly on it if the challenge's score changes.
    const int target = Challenge().GetScore();

    home.Command("click playMinigameButton");
    EXPECT_EQ(home.Command("active Bubbles/MinigameEntryBadge"), "true\n");
    home.Command("back");

    EXPECT_EQ(home.Command("click dailyChallengeButton"), "ok\n");
    EXPECT_EQ(home.Screen(), "HappyScreen dailyChallengeBottom\n");
    EXPECT_EQ(home.Command("text dailyChallengeDescription"),
              "Score " + std::to_string(target) + " points in Bubble Shooter\n");
    EXPECT_EQ(home.Command("active dailyChallengeStreak0Bar"), "true\n");
    EXPECT_EQ(home.Command("active dailyChallengeStreak0Candy"), "false\n");
    EXPECT_EQ(home.Command("text dailyChallengeStreak4CandyText"), "+2\n");
    EXPECT_EQ(home.Command("active dailyChallengeTick"), "false\n");
    home.Command("click dailyChallengePlayButton");
    home.RunFrames(2);
    // One point short must not complete the challenge, while the exact target in the next run
    // must.
    home.EndRun(target - 1);
    EXPECT_FALSE(Challenge().HasCompleted());
    // Restarting plays again inside the same scene, which EndRun insists on.
    home.GetController()->Restart();
    home.EndRun(target);
    EXPECT_TRUE(Challenge().HasRewardToCollect());

    // Back home the popup hands the reward out.
    home.BackHome();
    EXPECT_EQ(home.Screen(), "HappyScreen dailyChallengePopUp\n");
    // While a reward waits, the popup offers no plain exit, only the collect button.
    EXPECT_EQ(home.Command("active dailyChallengePopUpExit"), "false\n");
    EXPECT_EQ(home.Command("text dailyChallengePopUpConesText"), "+10\n");
    EXPECT_EQ(home.Command("active dailyChallengePopUpCandy"), "false\n");
    // Read after both runs, so whatever they paid is already in it and the difference below is the
    // challenge reward alone.
    const int cones = home.Store().GetInt("IceCreamCones");
    EXPECT_EQ(home.Command("click dailyChallengePopUpCollect"), "ok\n");
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 10);
    EXPECT_EQ(home.Screen(), "HappyScreen\n");

    // Met: the panel shows the tick and its play button stays in the home.
    home.Command("click dailyChallengeButton");
    EXPECT_EQ(home.Command("active dailyChallengeTick"), "true\n");
    home.Command("click dailyChallengePlayButton");
    // Two frames give a wrongly started scene change time to show before the scene is checked.
    home.RunFrames(2);
    EXPECT_EQ(home.Scene(), "scn_master\n");
    home.Command("back");

    // A second qualifying run the same day pays nothing more.
    home.OpenGame("scn_minigame_bubbles");
    home.EndRun(target + 100);
    home.BackHome();
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    // Ten cones came from the popup and five from this last run, the amount EndRun passes. A
    // second challenge reward would make it 25 instead of 15.
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 10 + 5);
}

TEST(DailyChallengeViews, ThePopupHandsOutTheStreaksRewardOrOnlyDescribes) {
    HomeWithBubbles home;
    // These three values stand in for a challenge met without playing a run. A streak of 4 brings
    // 2 candy and 30 cones, where the first test got 10 cones and no candy.
    home.Store().SetInt("DailyChallenge_streak", 4);
    home.Store().SetInt("DailyChallenge_completed", 1);
    home.Store().SetInt("DailyChallenge_reward", 1);
    home.BackHome();
    EXPECT_EQ(home.Command("active dailyChallengePopUpCandy"), "true\n");
    EXPECT_EQ(home.Command("text dailyChallengePopUpCandyText"), "+2\n");
    EXPECT_EQ(home.Command("text dailyChallengePopUpConesText"), "+30\n");
    // Both balances are taken while the popup is still open, since closing it is what pays.
    const int candy = home.Store().GetInt("Candy");
    const int cones = home.Store().GetInt("IceCreamCones");
    home.Command("back"); // the collect button is the one shown
    EXPECT_EQ(home.Store().GetInt("Candy"), candy + 2);
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 30);

    // Nothing waits: the popup only describes, and closing it pays nothing.
    game::AppManager::instance->GetUIManager()->ShowDailyChallengePopUp();
    EXPECT_EQ(home.Screen(), "HappyScreen dailyChallengePopUp\n");
    EXPECT_EQ(home.Command("active dailyChallengePopUpCollect"), "false\n");
    EXPECT_EQ(home.Command("click dailyChallengePopUpExit"), "ok\n");
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    EXPECT_EQ(home.Store().GetInt("IceCreamCones"), cones + 30);
}

} // namespace
