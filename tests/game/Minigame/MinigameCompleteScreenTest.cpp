/*
 * Ends runs of a small test game with chosen scores and cones, then checks what the complete
 * screen stores, shows and offers. TestRun registers the game under a given name, which decides
 * the meter that is raised and the key of the high score. Most tests follow one path: set up the
 * store, call EndRun, press buttons by command, and compare the stored values and what is visible.
 * The ad tests replace the rewarded ads with a scripted fake, and one group also collects the
 * analytics that are sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Minigame/FrameworkTestGame.h"
#include "support/AnalyticsCollector.h"
#include "support/FakeRewardedAds.h"
#include "support/MinigameHarness.h"

namespace {

using framework_test::FrameworkTestGame;
using testing_support::AdScript;
using testing_support::MinigameHarness;

constexpr const char* TestScene = "scn_minigame_framework-test";

// A player in the middle of a run of the test game, played under `gameName`.
class TestRun : public MinigameHarness {
public:
    // The scene has to be registered between building the harness, which provides the scene
    // manager, and opening the game, which looks the scene up by name.
    explicit TestRun(const std::string& gameName, std::vector<std::string> storeSetup = {},
                     Options options = {})
        : MinigameHarness(std::move(storeSetup), std::move(options)) {
        framework_test::RegisterFrameworkTestGame(App().GetSceneManager(), TestScene, gameName);
        OpenGame(TestScene);
    }

    FrameworkTestGame& Game() { return *GetController<FrameworkTestGame>(); }
    // Ends the run directly with the given result, then runs one frame so that the checks see the
    // game after an update.
    void EndRun(int score, int cones) {
        Game().EndRun(score, cones);
        RunFrames(1);
    }
    int Stored(const std::string& key) { return Store().GetInt(key); }
};

// One run's cones with the meters before and after it. Only one of the two meters is expected to
// move, depending on the game.
struct RewardCase {
    const char* name;
    const char* game;
    int cones;
    int happiness;
    int bestieHappiness;
    int xpGained;
    int happinessAfter;
    int bestieHappinessAfter;
};

class CompleteScreenRewards : public ::testing::TestWithParam<RewardCase> {};

// The cases fit 1.5 XP and 1.25 happiness for each cone, rounded to whole numbers. Three cones
// give 4.5 XP, stored as 4, and 3.75 happiness, stored as 4, so 50 becomes 54. Match3 and TacoToss
// raise the bestie's meter and leave the pet's alone.
TEST_P(CompleteScreenRewards, TurnTheRunsConesIntoConesXPAndHappiness) {
    const RewardCase& c = GetParam();
    // XP starts at 0 so that the stored value is the gain itself, and 40 cones show that the
    // reward is added to what the player has.
    TestRun run(c.game, {"store set HappyMeter int " + std::to_string(c.happiness),
                         "store set BestieMeter int " + std::to_string(c.bestieHappiness),
                         "store set IceCreamCones int 40", "store set CurrentXP int 0"});
    run.EndRun(100, c.cones);
    ASSERT_TRUE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Stored("IceCreamCones"), 40 + c.cones);
    EXPECT_EQ(run.Stored("CurrentXP"), c.xpGained);
    EXPECT_EQ(run.Stored("HappyMeter"), c.happinessAfter);
    EXPECT_EQ(run.Stored("BestieMeter"), c.bestieHappinessAfter);
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/rewardText"), std::to_string(c.cones) + "\n");
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "100\n");
    // A run without cones has nothing to double, so the splash appears in place of the ad button.
    const bool offersDouble = c.cones > 0;
    EXPECT_EQ(run.Command("active adButton"), offersDouble ? "true\n" : "false\n");
    EXPECT_EQ(run.Command("active bigSplash"), offersDouble ? "false\n" : "true\n");
    EXPECT_EQ(run.Command("active closeButton"), "false\n");
}

// Halves go to the even neighbour: 4.5 XP is 4, 7.5 is 8, 2.5 happiness is 2.
INSTANTIATE_TEST_SUITE_P(
    Cones, CompleteScreenRewards,
    ::testing::Values(RewardCase{"NoCones", "Bubbles", 0, 50, 50, 0, 50, 50},
                      RewardCase{"ThreeCones", "Bubbles", 3, 50, 50, 4, 54, 50},
                      RewardCase{"FiveCones", "Bubbles", 5, 50, 50, 8, 56, 50},
                      RewardCase{"TwoCones", "Bubbles", 2, 50, 50, 3, 52, 50},
                      RewardCase{"HappinessStopsAt100", "Bubbles", 5, 98, 50, 8, 100, 50},
                      RewardCase{"BestieGameRaisesTheBestie", "Match3", 5, 50, 50, 8, 50, 56},
                      RewardCase{"TacoTossIsTheBesties", "TacoToss", 2, 50, 97, 3, 50, 99},
                      RewardCase{"UnnamedGameRaisesThePet", "", 3, 50, 50, 4, 54, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored best and a new score, with the best expected afterwards.
struct HighScoreCase {
    const char* name;
    const char* game;
    int stored; // -1: no best yet
    int score;
    int best;
};

class HighScore : public ::testing::TestWithParam<HighScoreCase> {};

TEST_P(HighScore, KeepsTheBestUnderHighScoreAndTheName) {
    const HighScoreCase& c = GetParam();
    const std::string key = std::string("HighScore") + c.game;
    std::vector<std::string> setup;
    // For -1 no command is added, so the key is absent from the store, which is different from a
    // stored 0.
    if (c.stored >= 0) {
        setup.push_back("store set " + key + " int " + std::to_string(c.stored));
    }
    TestRun run(c.game, setup);
    run.Log().Write("before the run");
    // The log is read here and the reply dropped; the one searched below is asked for after the
    // run has ended.
    run.Command("log");
    run.EndRun(c.score, 1);
    EXPECT_EQ(run.Stored(key), c.best);
    EXPECT_EQ(run.Command("text highText"), std::to_string(c.best) + "\n");
    const bool initialised =
        run.Command("log").find("initialise highscore" + std::string(c.game)) != std::string::npos;
    // The initialise line belongs to a game without a stored best, even when its first score is 0,
    // and must not appear once a best exists.
    EXPECT_EQ(initialised, c.stored < 0);
}

// Scores of 7, 10 and 15 against a best of 10 cover a worse, an equal and a better run; only the
// better one changes the stored value.
INSTANTIATE_TEST_SUITE_P(Scores, HighScore,
                         ::testing::Values(HighScoreCase{"FirstRunAtZero", "Bubbles", -1, 0, 0},
                                           HighScoreCase{"FirstRun", "Match3", -1, 12, 12},
                                           HighScoreCase{"Lower", "Bubbles", 10, 7, 10},
                                           HighScoreCase{"Equal", "Bubbles", 10, 10, 10},
                                           HighScoreCase{"Higher", "Bubbles", 10, 15, 15},
                                           HighScoreCase{"UnnamedGame", "", 30, 31, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// Energy and candy before the run ends, and what the replay button then does.
struct ReplayCase {
    const char* name;
    int energy;
    int candy;
    bool replayShown;
    bool restarts; // pressing replay starts a new run at once
};

class ReplayButton : public ::testing::TestWithParam<ReplayCase> {};

// Two limits are at work: the button shows from 20 energy, or with 3 candy below that, but a press
// restarts only above 20. At exactly 20 the button is there and leads to the offer of energy.
TEST_P(ReplayButton, ShowsWithEnoughEnergyOrCandyAndRestartsAbove20) {
    const ReplayCase& c = GetParam();
    TestRun run("Bubbles", {"store set SleepMeter int " + std::to_string(c.energy),
                            "store set Candy int " + std::to_string(c.candy)});
    run.EndRun(5, 2);
    EXPECT_EQ(run.Command("active replayButton"), c.replayShown ? "true\n" : "false\n");
    // Without the button there is nothing to press, so the case ends here.
    if (!c.replayShown) {
        return;
    }
    run.Command("click replayButton");
    EXPECT_EQ(run.Game().restarts, c.restarts ? 1 : 0);
    // A restart takes the complete screen away and brings the close button back; otherwise the
    // offer opens with the complete screen still up.
    EXPECT_EQ(run.IsCompleteScreenShown(), !c.restarts);
    EXPECT_EQ(run.Command("active cantPlayCandyScreen"), c.restarts ? "false\n" : "true\n");
    EXPECT_EQ(run.Command("active closeButton"), c.restarts ? "true\n" : "false\n");
}

// The energy values sit on both sides of each limit, and 2 and 3 candy on both sides of the price.
INSTANTIATE_TEST_SUITE_P(Energy, ReplayButton,
                         ::testing::Values(ReplayCase{"Energy21", 21, 0, true, true},
                                           ReplayCase{"Energy20", 20, 0, true, false},
                                           ReplayCase{"Energy19TwoCandy", 19, 2, false, false},
                                           ReplayCase{"Energy19ThreeCandy", 19, 3, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayButton, ThreeCandyBuyFiftyEnergyAndANewRun) {
    // The price is 3 candy for 50 energy: 5 becomes 2 and 19 becomes 69.
    TestRun run("Bubbles", {"store set SleepMeter int 19", "store set Candy int 5"});
    run.EndRun(5, 0);
    run.Command("click replayButton");
    run.Command("click cantPlayCandyScreenCandy");
    EXPECT_EQ(run.Stored("Candy"), 2);
    EXPECT_EQ(run.Stored("SleepMeter"), 69);
    EXPECT_EQ(run.Game().restarts, 1);
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Command("active cantPlayCandyScreen"), "false\n");
}

TEST(ReplayButton, TooLittleCandyTakesNothingAndKeepsTheCompleteScreen) {
    // Energy of 20 is needed here, since with only 2 candy and less energy the replay button would
    // not show at all.
    TestRun run("Bubbles", {"store set SleepMeter int 20", "store set Candy int 2"});
    run.EndRun(5, 0);
    run.Command("click replayButton");
    run.Command("click cantPlayCandyScreenCandy");
    EXPECT_EQ(run.Stored("Candy"), 2);
    EXPECT_EQ(run.Stored("SleepMeter"), 20);
    EXPECT_EQ(run.Game().restarts, 0);
    EXPECT_TRUE(run.IsCompleteScreenShown());
    EXPECT_EQ(run.Command("active cantPlayCandyScreen"), "false\n");
    EXPECT_EQ(run.Command("active cantPlayAdScreen"), "true\n") << "an ad is the way left";
}

TEST(ReplayButton, AWatchedEnergyAdGivesFiftyEnergyAndANewRun) {
    TestRun run("Bubbles", {"store set SleepMeter int 20", "store set Candy int 0"});
    run.EndRun(5, 0);
    run.Command("click replayButton");
    EXPECT_EQ(run.Command("active cantPlayCandyScreenAd"), "true\n");
    run.Command("click cantPlayCandyScreenAd");
    // The scripted fake is not used here, so the test has to sit through the ad before it can
    // press the ad's close button.
    run.Wait(6);
    run.Command("click adCloseButton");
    run.RunFrames(2);
    // The ad adds the same 50 energy as the candy, 20 + 50 = 70, and costs nothing.
    EXPECT_EQ(run.Stored("SleepMeter"), 70);
    EXPECT_EQ(run.Game().restarts, 1);
    // The ad was watched for energy, so the game must not be left marked as playing one to
    // continue a run.
    EXPECT_FALSE(run.Game().IsKeepPlayingAd());
    EXPECT_FALSE(run.IsCompleteScreenShown());
}

// How the ad ends, and the cones, label and button expected after it.
struct DoubleConesCase {
    const char* name;
    AdScript::Show show;
    int conesAfter;
    const char* rewardLabel;
    bool adButtonAfter;
};

class DoubleCones : public ::testing::TestWithParam<DoubleConesCase> {};

TEST_P(DoubleCones, AWatchedAdCountsTheRunsConesTwice) {
    const DoubleConesCase& c = GetParam();
    AdScript script;
    script.show = c.show;
    MinigameHarness::Options options;
    // The factory captures the script by reference, so the script is declared before the run and
    // outlives it.
    options.rewardedAds = [&script] { return std::make_unique<testing_support::FakeRewardedAds>(script); };
    TestRun run(
        "Bubbles",
        {"store set IceCreamCones int 10", "store set CurrentXP int 0", "store set HappyMeter int 50"},
        options);
    // The run's 7 cones are paid at once, 10 + 7 = 17. A watched ad pays them a second time for 24
    // and changes the label from 7 to 14; an ad not watched to its end leaves 17 and keeps the
    // offer open.
    run.EndRun(3, 7);
    ASSERT_EQ(run.Command("active adButton"), "true\n");
    run.Command("click adButton");
    run.RunFrames(2);
    EXPECT_EQ(run.Stored("IceCreamCones"), c.conesAfter);
    EXPECT_EQ(run.Command("text rewardText"), std::string(c.rewardLabel) + "\n");
    EXPECT_EQ(run.Command("active adButton"), c.adButtonAfter ? "true\n" : "false\n");
    EXPECT_EQ(run.Command("active bigSplash"), c.adButtonAfter ? "false\n" : "true\n");
    // Seven cones are worth 10.5 XP, rounded to 10, and 8.75 happiness, rounded to 9, whether or
    // not the ad was watched.
    EXPECT_EQ(run.Stored("CurrentXP"), 10) << "XP is not doubled";
    EXPECT_EQ(run.Stored("HappyMeter"), 59) << "nor is happiness";
}

INSTANTIATE_TEST_SUITE_P(
    Ads, DoubleCones,
    ::testing::Values(DoubleConesCase{"Watched", AdScript::Show::Watched, 24, "14", false},
                      DoubleConesCase{"ClosedEarly", AdScript::Show::ClosedEarly, 17, "7", true},
                      DoubleConesCase{"Aborted", AdScript::Show::Aborted, 17, "7", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompleteScreen, WithoutAnAdToShowOffersNoDoubleCones) {
    AdScript script;
    // The run earns 7 cones, so the missing ad is the only reason for the button to stay hidden.
    script.load = AdScript::Load::Failed;
    MinigameHarness::Options options;
    options.rewardedAds = [&script] { return std::make_unique<testing_support::FakeRewardedAds>(script); };
    TestRun run("Bubbles", {}, options);
    run.EndRun(3, 7);
    EXPECT_EQ(run.Command("active adButton"), "false\n");
    EXPECT_EQ(run.Command("active bigSplash"), "true\n");
}

// The steps that lead to one kind of ad, and the event id expected for it.
struct AdReportCase {
    const char* name;
    std::function<void(TestRun&)> watch;
    const char* eventId;
};

class AdReports : public ::testing::TestWithParam<AdReportCase> {};

TEST_P(AdReports, EachWatchedAdIsReportedByWhatItWasFor) {
    const AdReportCase& c = GetParam();
    AdScript script;
    testing_support::AnalyticsCollector collector;
    MinigameHarness::Options options;
    // These settings connect the game's analytics to the collector, which is declared before the
    // run so that it is still there while the run lasts.
    options.settings = collector.GameSettings();
    options.rewardedAds = [&script] { return std::make_unique<testing_support::FakeRewardedAds>(script); };
    // With 20 energy and no candy the replay button shows but cannot restart, which the energy
    // case needs to reach its ad.
    TestRun run("Bubbles", {"store set SleepMeter int 20", "store set Candy int 0"}, options);
    c.watch(run);
    run.RunFrames(2);
    // Settles the game before the collected bodies are read, so that the report is among them.
    run.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        // The closing quote is part of the search, so a longer id with the same beginning does not
        // count. A sum of 1 means that just one body carries the event.
        reported += body.find(std::string(R"("event_id":")") + c.eventId + "\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdReports,
                         ::testing::Values(AdReportCase{"DoubleCones",
                                                        [](TestRun& run) {
                                                            // Cones above zero are needed for the ad button to
                                                            // be offered.
                                                            run.EndRun(1, 3);
                                                            run.Command("click adButton");
                                                        },
                                                        "ad_played:Double cones from minigame"},
                                           AdReportCase{"Energy",
                                                        [](TestRun& run) {
                                                            // No cones are needed here, as this ad is reached
                                                            // through the replay button.
                                                            run.EndRun(1, 0);
                                                            run.Command("click replayButton");
                                                            run.Command("click cantPlayCandyScreenAd");
                                                        },
                                                        "ad_played:MiniGame Sleep"},
                                           AdReportCase{"KeepPlaying",
                                                        [](TestRun& run) { run.Game().PlayAd(); },
                                                        "ad_played:Keep playing minigame"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
