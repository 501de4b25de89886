/*
 * Plays the taco toss by swipes sent through the driver and checks the throws, the score, the
 * spare tacos, the pay and the stored best. A tap away from the taco starts a run. Each toss then
 * finds the taco in hand on the screen, swipes it, and lets frames run until the next one is in
 * hand or the run is over. That order matters, because the place and the wind must be read for the
 * toss about to be made. The fixture's seed is fixed, so aimed throws meet the same winds on every
 * run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Minigame/TacoToss/TacoTossGameController.h"
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"
#include "game/Minigame/TacoToss/TacoTossWind.h"
#include "support/AnalyticsCollector.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

constexpr const char* TacoToss = "scn_minigame_taco-toss";
// Well above the resting taco on the screen, so a tap here starts a run and a swipe from here must
// throw nothing.
constexpr glm::vec2 OffTheTaco{540.0f, 1100.0f};

// A taco toss opened straight from the home, played by swipes through the driver's input.
class TacoTossRun : public MinigameHarness {
public:
    explicit TacoTossRun(std::vector<std::string> storeSetup = {}, std::vector<std::string> settings = {})
        : MinigameHarness(WithEnergy(std::move(storeSetup)), Seeded(std::move(settings))) {
        OpenGame(TacoToss);
    }

    // Static, like Seeded, because both are called before the base class has been built. The
    // energy line goes in front, so a test's own store lines follow it.
    static std::vector<std::string> WithEnergy(std::vector<std::string> setup) {
        setup.insert(setup.begin(), "store set SleepMeter int 80");
        return setup;
    }
    static Options Seeded(std::vector<std::string> settings) {
        Options options;
        options.seed = 3;
        options.settings = std::move(settings);
        return options;
    }

    game::TacoTossGameController& Game() { return *GetController<game::TacoTossGameController>(); }
    // Asks the controller on each call, so it follows the current taco. A reference kept across a
    // throw may no longer be the one in hand.
    game::TacoTossGameTaco& Taco() { return *Game().GetCurrentTaco(); }

    void Tap(glm::vec2 point) { Command("tap " + Words(point)); }
    void StartRun() { Tap(OffTheTaco); }

    // The centre of the current taco on the screen.
    glm::vec2 TacoOnScreen() {
        // The reply is a corner and a size, and half the size leads to the centre: 500 320 80 92
        // gives 540, 366.
        std::istringstream rect(Command("rect " + Taco().GetGameObject().GetName()));
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        rect >> x >> y >> width >> height;
        return {x + width / 2.0f, y + height / 2.0f};
    }
    // Press, drag in two steps and release, as a mouse or a finger does.
    void Swipe(glm::vec2 from, glm::vec2 by) {
        Command("press " + Words(from));
        Command("move " + Words(from + by * 0.5f));
        Command("move " + Words(from + by));
        Command("release");
    }
    // A throw leaning into the wind so as to land about where a calm throw would.
    void AimedThrow() {
        // The swipe is always 300 long and only its direction changes. A wind of 10 gives a lean
        // of -0.3 and a swipe of about (-90, 286), against the wind. The root needs a lean between
        // -1 and 1, so the wind must stay within about 33 either way.
        const float lean = -0.03f * Game().GetWindForce();
        Swipe(TacoOnScreen(), glm::vec2(lean, std::sqrt(1.0f - lean * lean)) * 300.0f);
    }
    // Flat to the side: it flies wide of the basket.
    void WideThrow() { Swipe(TacoOnScreen(), {300.0f, 0.0f}); }

    // Frames until the taco thrown is done with and the next one waits in hand (or the run ended).
    bool FlyUntilNextToss() {
        // A taco in hand is kinematic and one in flight is not, which is how the end of a toss is
        // seen. Call this only after a throw, since a taco still in hand ends it at once with
        // true. False means that the flight time and a second more went by without a next toss.
        const double limit = game::TacoTossGameTaco::FlightSeconds + 1.0;
        for (double flown = 0.0; flown < limit; flown += FrameSeconds()) {
            if (!Game().IsRunning() || Taco().IsKinematic()) {
                return true;
            }
            RunFrames(1);
        }
        return false;
    }

    // The wind of the toss in hand is drawn for the score and shown as it is.
    void ExpectWindShown() {
        // The score is read now, so this belongs after a toss is done with, when the wind for the
        // next one has been drawn.
        const float wind = Game().GetWindForce();
        EXPECT_LE(std::abs(wind), game::TacoTossWind::RangeForScore(Game().GetScore()));
        EXPECT_EQ(Command("text windMeterTxt"),
                  std::to_string(game::TacoTossWind::MeterReading(wind)) + "\n");
    }

private:
    static std::string Words(glm::vec2 point) {
        // The driver gets whole numbers, so 540.4, 1099.6 is sent as "540 1100".
        return std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
    }
};

TEST(TacoToss, WaitsForATapThenHandsOverTheFirstTaco) {
    TacoTossRun run;
    EXPECT_FALSE(run.Log().Contains("[screens]")) << "the scene finds every object it binds";
    EXPECT_EQ(run.Game().GetMinigameName(), "TacoToss");
    EXPECT_EQ(run.Game().GetMinigameID(), 4);
    EXPECT_FALSE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "true\n");
    run.StartRun();
    EXPECT_TRUE(run.Game().IsRunning());
    EXPECT_EQ(run.Command("active instText"), "false\n");
    // The text counts the spares only: two here and one in hand make the three tacos of a run.
    EXPECT_EQ(run.Command("text tacosText"), "2\n");
    EXPECT_TRUE(run.Taco().IsKinematic()) << "it rests in hand";
    run.ExpectWindShown();
}

TEST(TacoToss, ASwipeThatBeginsOffTheTacoThrowsNothing) {
    TacoTossRun run;
    run.StartRun();
    run.Swipe(OffTheTaco, {0.0f, 300.0f});
    // Gives a throw that should not have happened time to show.
    run.RunFrames(30);
    EXPECT_TRUE(run.Taco().IsKinematic());
    EXPECT_FALSE(run.Game().IsSwiping());
    run.Swipe(run.TacoOnScreen(), {0.0f, 300.0f});
    EXPECT_FALSE(run.Taco().IsKinematic()) << "the same swipe on the taco throws it";
}

// A seeded run: aimed throws until two have scored, then wide ones use up the three tacos.
TEST(TacoToss, ASeededRunScoresThenMissesToItsCompleteScreenAndPaysOut) {
    TacoTossRun run(
        {"store set BestieMeter int 50", "store set IceCreamCones int 40", "store set CurrentXP int 0"});
    run.StartRun();
    const glm::vec3 hand = run.Taco().GetTransform().GetPosition();
    int aimed = 0;
    // An aimed throw may miss and cost a taco. Running out of tacos or of the 12 tries is caught
    // by the check after the loop.
    while (run.Game().GetScore() < 2 && run.Game().IsRunning() && aimed < 12) {
        const int spares = run.Game().GetSpareTacoCount();
        const int score = run.Game().GetScore();
        run.AimedThrow();
        ++aimed;
        ASSERT_TRUE(run.FlyUntilNextToss());
        if (run.Game().GetScore() > score) {
            EXPECT_EQ(run.Game().GetSpareTacoCount(), spares) << "a taco that scored is thrown again";
        }
        EXPECT_EQ(run.Taco().GetTransform().GetPosition(), hand) << "the next taco waits in hand";
        run.ExpectWindShown();
    }
    const int score = run.Game().GetScore();
    ASSERT_GE(score, 2) << "aimed throws land in the basket";
    EXPECT_EQ(run.Command("text currentScoreText"), std::to_string(score) + "\n");
    EXPECT_EQ(run.Game().GetCones(), score);
    while (run.Game().IsRunning()) {
        run.WideThrow();
        ASSERT_TRUE(run.FlyUntilNextToss());
    }
    EXPECT_EQ(run.Game().GetScore(), score) << "misses score nothing";
    // The last miss has already ended the run, so only the complete screen is still to come.
    ASSERT_TRUE(run.PlayUntilComplete(1));
    EXPECT_EQ(run.Store().GetInt("HighScoreTacoToss"), score);
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 40 + score);
    // Rounding takes a half to the even neighbour: a score of 2 pays 3 XP and 2 points on the
    // meter (2.5), and a score of 3 would pay 4 XP (4.5).
    EXPECT_EQ(run.Store().GetInt("CurrentXP"), static_cast<int>(std::nearbyint(1.5 * score)));
    EXPECT_EQ(run.Store().GetInt("BestieMeter"), 50 + static_cast<int>(std::nearbyint(1.25 * score)));
}

// A best stored before a run that scores 1, and the best expected after it. The name becomes part
// of the test's name.
struct BestCase {
    const char* name;
    int storedBest;
    int bestAfter;
};

class TacoTossHighScore : public ::testing::TestWithParam<BestCase> {};

// One aimed throw that scores, then three wide ones: a run of 1.
TEST_P(TacoTossHighScore, IsWrittenOnlyWhenBeaten) {
    const BestCase& c = GetParam();
    TacoTossRun run({"store set HighScoreTacoToss int " + std::to_string(c.storedBest)});
    run.StartRun();
    run.AimedThrow();
    ASSERT_TRUE(run.FlyUntilNextToss());
    ASSERT_EQ(run.Game().GetScore(), 1);
    while (run.Game().IsRunning()) {
        run.WideThrow();
        ASSERT_TRUE(run.FlyUntilNextToss());
    }
    ASSERT_TRUE(run.PlayUntilComplete(1));
    EXPECT_EQ(run.Store().GetInt("HighScoreTacoToss"), c.bestAfter);
}

INSTANTIATE_TEST_SUITE_P(Bests, TacoTossHighScore,
                         ::testing::Values(BestCase{"Beaten", 0, 1}, BestCase{"Equalled", 1, 1},
                                           BestCase{"NotBeaten", 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TacoToss, ReplayStartsTheNextRunAtOnceWithEveryTaco) {
    // Declared before the game, so that it is still there to collect while the game shuts down.
    testing_support::AnalyticsCollector collector;
    TacoTossRun run({}, collector.GameSettings());
    run.StartRun();
    while (run.Game().IsRunning()) {
        run.WideThrow();
        ASSERT_TRUE(run.FlyUntilNextToss());
    }
    ASSERT_TRUE(run.PlayUntilComplete(1));
    run.Command("click replayButton");
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_TRUE(run.Game().IsRunning()) << "no tap needed";
    EXPECT_EQ(run.Command("active instText"), "false\n");
    EXPECT_EQ(run.Command("text tacosText"), "2\n");
    EXPECT_EQ(run.Game().GetScore(), 0);
    EXPECT_TRUE(run.Taco().IsKinematic());
    run.Command("settle");
    int reported = 0;
    for (const std::string& body : collector.Bodies()) {
        // Adds one for each body that holds the event, however often it occurs there, so the two
        // starts must arrive in separate bodies.
        reported += body.find(R"("event_id":"minigame_played:TacoToss")") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reported, 2) << "the game's start and its replay";
}

TEST(TacoToss, ASecondChanceKeepsTheScoreAndGivesEveryTacoBack) {
    TacoTossRun run;
    run.StartRun();
    run.AimedThrow();
    ASSERT_TRUE(run.FlyUntilNextToss());
    ASSERT_EQ(run.Game().GetScore(), 1);
    run.WideThrow();
    ASSERT_TRUE(run.FlyUntilNextToss());
    // The throw that scored cost nothing and the miss used up one, so one of the two spares is
    // left.
    ASSERT_EQ(run.Game().GetSpareTacoCount(), 1);
    run.Game().KeepPlaying();
    EXPECT_EQ(run.Game().GetScore(), 1);
    EXPECT_EQ(run.Game().GetSpareTacoCount(), 2);
    EXPECT_TRUE(run.Game().IsRunning());
}

// The whole way through the real program, seeded: from the disco room's list into the game, one
// straight throw that lands, three flat ones that miss, the complete screen's pay and home again.
TEST(TacoToss, TheDriverPlaysItFromTheBestieListToItsCompleteScreen) {
    testing_support::TempDir dir;
    testing_support::SetUpPlayer(dir, "store set BestieMeter int 50\n");
    // The press is on the resting taco and the drag is level. The wait leaves time for the flight,
    // so that the next press finds a new taco in hand.
    const std::string wide = "press 540 366\nmove 800 366\nrelease\nwait 6\n";
    // The straight throw makes no allowance for the wind, so whether it lands hangs on the seed
    // passed below. The three wide ones then use up the taco in hand and both spares.
    const std::string play =
        "wait 3\nclick BestieScreenButton\nclick playBestieMinigameButton\nclick TacoToss\n"
        "frames 2\nscene\ntap 540 1100\npress 540 366\nmove 540 500\nmove 540 700\nrelease\n"
        "wait 6\ntext currentScoreText\n" +
        wide + wide + wide +
        "active miniGameCompleteScreen\nstore get HighScoreTacoToss\nstore get BestieMeter\n"
        "click exitButton\nwait 1\nscene\nquit\n";
    const testing_support::DriverRun run = testing_support::RunScript(dir, play, "--seed 1");
    EXPECT_EQ(run.exitCode, 0);
    // The score of 1 is also the new best, and it adds 1.25, rounded to 1, to the meter: 50
    // becomes 51.
    EXPECT_EQ(run.out, "ok\nok\nok\nscn_minigame_taco-toss\n1\ntrue\n1\n51\nok\nscn_master\n");
}

} // namespace
