/*
 * Plays the memory minigame from the first tap to the complete screen, mostly through a harness
 * that sends text commands and compares the replies, and once through the real executable.
 * MemoryRun reads the deck to learn which cards match, then acts on that only by tapping the
 * screen, so the controller gets its input the way a player gives it. The helpers build on each
 * other: FaceDown picks cards, FindAPair and MissAPair tap them, and ClearTheBoard and
 * PlayATwoPairRun chain those into longer play. A first tap has to deal a board before the pair
 * helpers can be used.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Memory/MemoryGameCard.h"
#include "game/Minigame/Memory/MemoryGameController.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using game::MemoryCard;
using game::MemoryDeck;
using game::MemoryGameController;
using testing_support::DriverRun;
using testing_support::MinigameHarness;
using testing_support::RunScript;
using testing_support::TempDir;

constexpr const char* MemorySceneName = "scn_minigame_memory";

// The memory scene played with the pointer, as a player would: taps on the cards' rectangles.
class MemoryRun : public MinigameHarness {
public:
    // The fixed seed keeps the deals repeatable. The helpers still look the cards up in the deck,
    // so no test depends on where a given picture lies.
    explicit MemoryRun(std::vector<std::string> storeSetup = {})
        : MinigameHarness(std::move(storeSetup), Seeded(16)) {
        OpenGame(MemorySceneName);
    }

    // The pointer is dereferenced unchecked, so this is only for use while the memory scene is
    // loaded, which the constructor sees to.
    MemoryGameController& Controller() { return *GetController<MemoryGameController>(); }
    const MemoryDeck& Deck() { return Controller().GetDeck(); }

    // Asks for the card's rectangle as x, y, width and height and taps its middle: a reply of "100
    // 200 80 120" gives a tap at 140, 260.
    void TapCard(int index) {
        std::istringstream rect(Command("rect MemoryCard" + std::to_string(index)));
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(rect >> x >> y >> w >> h) << "card " << index << " is not on the screen";
        Command("tap " + std::to_string(x + w / 2.0f) + " " + std::to_string(y + h / 2.0f));
    }

    // The board's face-down cards by picture.
    std::map<int, std::vector<int>> FaceDown() {
        // The map is ordered by picture, so begin() and the entry after it are two different
        // pictures, and the indices under each keep the layout's order.
        std::map<int, std::vector<int>> byType;
        for (const int index : Deck().GetLayout()) {
            const MemoryCard& card = Deck().GetCards()[static_cast<std::size_t>(index)];
            // Bonus cards are left out, so one still lying face down does not keep ClearTheBoard
            // going.
            if (!card.faceShown && card.cardType != MemoryDeck::BonusType) {
                byType[card.cardType].push_back(index);
            }
        }
        return byType;
    }

    // Needs at least one picture face down, since begin() of an empty map must not be read. The
    // pair is copied because FaceDown returns a temporary and the first tap already changes what
    // it would report.
    void FindAPair() {
        const std::vector<int> pair = FaceDown().begin()->second;
        TapCard(pair[0]);
        TapCard(pair[1]);
    }

    // Needs two different pictures face down. Both cards come from one snapshot taken before the
    // first tap, and the wait lets the miss turn back, because a tap made while it shows turns
    // nothing.
    void MissAPair() {
        const auto faceDown = FaceDown();
        TapCard(faceDown.begin()->second[0]);
        TapCard(std::next(faceDown.begin())->second[0]);
        Wait(0.8);
    }

    // Looks at the deck afresh on each pass, as found cards stay face up and drop out of FaceDown.
    // The wait at the end gives the game time to deal the next board.
    void ClearTheBoard() {
        while (!FaceDown().empty()) {
            FindAPair();
        }
        Wait(2.1);
    }

    // The first board cleared, then every chance of the second missed.
    void PlayATwoPairRun() {
        // The first tap on the scene only deals the 2 by 2 board, whose two pairs make the final
        // score of 2.
        Command("tap 540 300");
        ClearTheBoard();
        // The second board starts with four chances, and each miss costs one, so four misses end
        // the run.
        for (int miss = 0; miss < 4; ++miss) {
            MissAPair();
        }
        ASSERT_TRUE(PlayUntilComplete(2));
    }

    std::string Sprite(int index) {
        return GetController<MemoryGameController>()->cards[static_cast<std::size_t>(index)]->sr->sprite;
    }
};

TEST(MemoryScene, ASeededRunPlaysThroughTheCardsToTheCompleteScreen) {
    // Ten cones are stored up front so that the run's reward shows as a sum: 10 + 3 = 13 at the
    // end.
    MemoryRun run({"store set IceCreamCones int 10"});
    EXPECT_FALSE(run.Log().Contains("[screens]"));
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_EQ(run.Command("active MemoryCard0"), "false\n") << "no cards before the first tap";
    run.Command("tap 540 300");
    EXPECT_EQ(run.Command("active instText"), "false\n");
    EXPECT_EQ(run.Command("active cardStack"), "false\n");
    EXPECT_EQ(run.Command("text chancesLeftText"), "3\n");
    EXPECT_EQ(run.Deck().GetLayout().size(), 4u);

    // Clearing four cards finds two pairs, hence a score of 2, and brings on a larger board with
    // one more chance than the first.
    run.ClearTheBoard();
    EXPECT_EQ(run.Command("text currentScoreText"), "2\n");
    EXPECT_EQ(run.Command("text currentConesText"), "2\n") << "a board and two pairs";
    EXPECT_EQ(run.Deck().GetLayout().size(), 6u) << "the second board is 2 by 3";
    EXPECT_EQ(run.Command("text chancesLeftText"), "4\n");

    // One more pair lifts the score from 2 to 3 before the misses bring the chances from 4 down to
    // 0.
    run.FindAPair();
    for (int miss = 0; miss < 4; ++miss) {
        run.MissAPair();
    }
    EXPECT_EQ(run.Command("text chancesLeftText"), "0\n");
    ASSERT_TRUE(run.PlayUntilComplete(2));
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "3\n");
    EXPECT_EQ(run.Command("text rewardText"), "3\n");
    EXPECT_EQ(run.Store().GetInt("HighScoreMemoryWibbet"), 3);
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 13);
    EXPECT_EQ(run.Command("tap 540 300"), "") << "a tap on the complete screen deals nothing";
    EXPECT_FALSE(run.Deck().IsRunning());
}

TEST(MemoryScene, AMissedPairShowsItsFacesThenGoesBackAndAFoundPairStaysUp) {
    MemoryRun run;
    run.Command("tap 540 300");
    // The snapshot is taken once, so the three indices stay valid names for their cards while
    // those turn over.
    const auto faceDown = run.FaceDown();
    const int first = faceDown.begin()->second[0];
    const int partner = faceDown.begin()->second[1];
    const int other = std::next(faceDown.begin())->second[0];
    run.TapCard(first);
    run.TapCard(other);
    EXPECT_EQ(run.Sprite(first), "minigames/memory/card_face");
    EXPECT_EQ(run.Command("active MemoryCard" + std::to_string(other) + "/picture"), "true\n");
    EXPECT_EQ(run.Command("text chancesLeftText"), "2\n");
    // The partner would complete a pair with the first card, so its unchanged back shows that the
    // tap was ignored and not merely unmatched.
    run.TapCard(partner);
    EXPECT_EQ(run.Sprite(partner), "minigames/memory/card_back") << "no turn while the miss shows";
    run.Wait(0.8);
    EXPECT_EQ(run.Sprite(first), "minigames/memory/card_back");
    EXPECT_EQ(run.Command("active MemoryCard" + std::to_string(other) + "/picture"), "false\n");
    // The same two cards are tapped again now that the miss is over, and this time they count as a
    // pair.
    run.TapCard(first);
    run.TapCard(partner);
    EXPECT_EQ(run.Sprite(partner), "minigames/memory/card_found");
    EXPECT_EQ(run.Command("active MemoryCard" + std::to_string(partner) + "/sparkle"), "true\n");
    // Waits longer than a miss takes to turn back, to show that found cards do not.
    run.Wait(1);
    EXPECT_EQ(run.Sprite(first), "minigames/memory/card_found");
    EXPECT_EQ(run.Command("text currentScoreText"), "1\n");
}

// The best score is kept under "HighScoreMemoryWibbet" and rewritten only by a better run.
struct HighScoreCase {
    const char* name;
    std::vector<std::string> storeSetup;
    // The expected best, checked both in the store and on the complete screen's label.
    int best;
};

class MemoryHighScore : public testing::TestWithParam<HighScoreCase> {};

TEST_P(MemoryHighScore, ARunOfTwoPairsKeepsTheBetterScore) {
    MemoryRun run(GetParam().storeSetup);
    run.PlayATwoPairRun();
    EXPECT_EQ(run.Store().GetInt("HighScoreMemoryWibbet"), GetParam().best);
    EXPECT_EQ(run.Command("text highText"), std::to_string(GetParam().best) + "\n");
}

// The run scores 2 in each case, so stored bests of 1, 2 and 9 lie below, at and above it, and the
// first case starts with none.
INSTANTIATE_TEST_SUITE_P(
    Runs, MemoryHighScore,
    testing::Values(HighScoreCase{"FirstRun", {}, 2},
                    HighScoreCase{"Beaten", {"store set HighScoreMemoryWibbet int 1"}, 2},
                    HighScoreCase{"Equalled", {"store set HighScoreMemoryWibbet int 2"}, 2},
                    HighScoreCase{"NotBeaten", {"store set HighScoreMemoryWibbet int 9"}, 9}),
    [](const testing::TestParamInfo<HighScoreCase>& info) { return info.param.name; });

TEST(MemoryScene, ReplayWaitsForATapOnTheFirstBoard) {
    // Replay starts a new run only with more than 20 energy, so the meter is set well above that.
    MemoryRun run({"store set SleepMeter int 90"});
    run.PlayATwoPairRun();
    EXPECT_EQ(run.Command("click replayButton"), "ok\n");
    EXPECT_EQ(run.Command("active miniGameCompleteScreen"), "false\n");
    EXPECT_EQ(run.Command("active instText"), "true\n");
    EXPECT_EQ(run.Command("active cardStack"), "true\n");
    EXPECT_EQ(run.Command("active chancesHolder"), "false\n");
    EXPECT_EQ(run.Command("text currentScoreText"), "0\n");
    EXPECT_EQ(run.Command("text currentConesText"), "0\n");
    // Replay puts the game back to its opening state without dealing; the tap below does that,
    // with 4 cards and 3 chances as at the start.
    EXPECT_FALSE(run.Deck().IsRunning());
    run.Command("tap 540 300");
    EXPECT_EQ(run.Deck().GetLayout().size(), 4u);
    EXPECT_EQ(run.Command("text currentScoreText"), "0\n");
    EXPECT_EQ(run.Command("text chancesLeftText"), "3\n");
}

// A player's session through the real executable: the play room's list opens the game, a tap
// deals the first board, and the close button asks before it leaves for home.
TEST(MemoryScript, ThePetListOpensTheGameAndQuittingAsksFirst) {
    // Both launches use this directory, so the second one finds what the first one stored.
    TempDir dir;
    // A player past the first run whose calendar day is claimed, then a start.
    ASSERT_EQ(RunScript(dir,
                        "store set TutorialCompleted string true\nstore set dailyRewardStreak string 1xxxxxx\n"
                        "store set SleepMeter int 80\nquit\n",
                        "--seed 5")
                  .exitCode,
              0);
    // Each click, active, text and scene command prints one line, while wait, tap and quit print
    // none. The expected output below is therefore the replies in order, with "false" and "3"
    // showing that the tap dealt the board.
    const DriverRun run =
        RunScript(dir,
                  "wait 3\nclick HappyScreenButton\nclick playMinigameButton\nclick MemoryWibbet\n"
                  "wait 1\nscene\ntap 540 300\nactive instText\ntext chancesLeftText\n"
                  "click closeButton\nactive quitScreen\nclick quitScreenNo\nscene\n"
                  "click closeButton\nclick quitScreenYes\nwait 1\nscene\nquit\n",
                  "--seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out,
              "ok\nok\nok\nscn_minigame_memory\nfalse\n3\nok\ntrue\nok\nscn_minigame_memory\nok\nok\n"
              "scn_master\n");
}

} // namespace
