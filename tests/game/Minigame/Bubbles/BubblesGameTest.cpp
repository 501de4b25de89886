#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random/Random.h"
#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesGame.h"
#include "game/Minigame/Bubbles/BubblesShotPath.h"
#include "support/BubblesGridText.h"

namespace {

using game::BubblesCell;
using game::BubblesGame;
using game::BubblesGrid;
using game::BubblesTurn;
using Outcome = BubblesTurn::Outcome;

// Bubbles one unit across, the grid centred on x = 0 below y = 4, the launcher at (0, -4).
const game::BubblesGridLayout Layout(1.0f, 1.0f, {-3.5f, 4.0f});
constexpr game::BubblesField Field{-4.0f, 4.0f, 4.5f, 0.5f, 1.0f};
constexpr glm::vec2 Launcher{0.0f, -4.0f};

// A shot that flew off without touching anything: the next turn follows directly.
BubblesTurn LoseAShot(BubblesGame& game) {
    return game.TryToSpawnNewBubble();
}

// A shot that touched hit (none: the top wall) and stopped at the centre of cell, which it then fills.
game::BubblesShot ShootInto(BubblesGame& game, const BubblesCell cell, const std::optional<BubblesCell> hit) {
    return game.AddBubble(hit, Layout.CellPosition(cell));
}

TEST(BubblesGameTest, ARunStartsWithThreeFullRowsFifteenMovesAndABubbleLoaded) {
    engine::Random random(11);
    BubblesGame game(random, 4, Layout);
    EXPECT_FALSE(game.CanShoot());
    game.StartNewGame();
    EXPECT_TRUE(game.IsRunning());
    EXPECT_TRUE(game.CanShoot());
    EXPECT_EQ(game.GetMoves(), 15);
    EXPECT_EQ(game.GetScore().GetLevel(), 1);
    EXPECT_EQ(game.GetScore().GetTarget(), 100);
    EXPECT_EQ(game.GetGrid().CountBubbles(), 27);
    EXPECT_EQ(game.GetGrid().FindHangingBubbles().size(), 0u);
    ASSERT_TRUE(game.GetCurrentBubbleType().has_value());
    EXPECT_LT(*game.GetCurrentBubbleType(), 4);
}

// The shots left after each of a level's sixteen shots, and whether a new top row came in.
TEST(BubblesGameTest, NewTopRowsFollowTheThirdSeventhEleventhAndFifteenthShot) {
    engine::Random random(5);
    BubblesGame game(random, 4, Layout);
    game.StartNewGame();
    for (int shot = 1; shot <= 15; ++shot) {
        const std::vector<std::string> before = testing_support::GridToText(game.GetGrid());
        const BubblesTurn turn = LoseAShot(game);
        SCOPED_TRACE(testing::Message() << "shot " << shot);
        EXPECT_EQ(turn.outcome, Outcome::NextBubble);
        EXPECT_EQ(game.GetMoves(), 15 - shot);
        EXPECT_TRUE(game.CanShoot());
        // Three new rows fill the grid down to its second-lowest row, which refuses the fourth.
        EXPECT_EQ(turn.lineAdded, shot == 3 || shot == 7 || shot == 11);
        const int linesSoFar = std::min((shot + 1) / 4, 3);
        const int expectedBubbles = 27 + 9 * linesSoFar;
        EXPECT_EQ(game.GetGrid().CountBubbles(), expectedBubbles);
        if (shot == 15) {
            EXPECT_EQ(testing_support::GridToText(game.GetGrid()), before);
        }
    }
    const BubblesTurn last = LoseAShot(game);
    EXPECT_EQ(last.outcome, Outcome::GameOver);
    EXPECT_FALSE(game.CanShoot());
}

TEST(BubblesGameTest, ASecondChanceGivesSixMoreShots) {
    engine::Random random(5);
    BubblesGame game(random, 4, Layout);
    game.StartNewGame();
    while (LoseAShot(game).outcome != Outcome::GameOver) {
    }
    game.GameOver();
    EXPECT_FALSE(game.IsRunning());
    game.KeepPlaying();
    EXPECT_TRUE(game.CanShoot());
    EXPECT_EQ(game.GetMoves(), 5);
    for (int shot = 1; shot <= 5; ++shot) {
        EXPECT_EQ(LoseAShot(game).outcome, Outcome::NextBubble);
    }
    EXPECT_EQ(LoseAShot(game).outcome, Outcome::GameOver);
}

// With one colour every shot that touches the grid pops all it touches: 27 bubbles and the shot.
TEST(BubblesGameTest, LevelsEndAtTheirTargetsAndPayTheirCones) {
    engine::Random random(2);
    BubblesGame game(random, 1, Layout);
    game.StartNewGame();

    // Level 1: 140 of 100.
    EXPECT_EQ(ShootInto(game, {3, 4}, BubblesCell{2, 4}).match.Count(), 28);
    EXPECT_EQ(game.GetScore().GetLevelScore(), 140);
    EXPECT_EQ(game.GetScore().GetCones(), 0);
    BubblesTurn turn = game.TryToSpawnNewBubble();
    EXPECT_EQ(turn.outcome, Outcome::LevelUp);
    EXPECT_TRUE(game.IsTransitioning());
    EXPECT_FALSE(game.CanShoot());
    EXPECT_EQ(game.GetScore().GetCones(), 1);
    EXPECT_EQ(game.GetScore().GetLevel(), 2);
    EXPECT_EQ(game.GetMoves(), 15);
    game.StartNewGrid();
    EXPECT_TRUE(game.CanShoot());
    EXPECT_EQ(game.GetGrid().CountBubbles(), 27);

    // Level 2: 140 of 125.
    ShootInto(game, {3, 4}, BubblesCell{2, 4});
    EXPECT_EQ(game.TryToSpawnNewBubble().outcome, Outcome::LevelUp);
    EXPECT_EQ(game.GetScore().GetCones(), 3);
    game.StartNewGrid();

    // Level 3: 140 of 150 goes on.
    ShootInto(game, {3, 4}, BubblesCell{2, 4});
    EXPECT_EQ(game.TryToSpawnNewBubble().outcome, Outcome::NextBubble);
    EXPECT_EQ(game.GetScore().GetCones(), 3);
    // A lone bubble at the top wall, then a pair with it; the third shot brings a new top row.
    EXPECT_EQ(game.AddBubble(std::nullopt, Layout.CellPosition({0, 4}) + glm::vec2(0.0f, 0.5f)).stuckCell,
              (BubblesCell{0, 4}));
    game.TryToSpawnNewBubble();
    EXPECT_EQ(ShootInto(game, {0, 5}, BubblesCell{0, 4}).match.Count(), 0);
    EXPECT_TRUE(game.TryToSpawnNewBubble().lineAdded);
    // The row and the pair, now in row 1, pop with the shot: 12 more, and 140 / 50 cones.
    EXPECT_EQ(ShootInto(game, {2, 5}, BubblesCell{1, 5}).match.Count(), 12);
    EXPECT_EQ(game.GetScore().GetCones(), 5);
    EXPECT_EQ(game.GetScore().GetLevelScore(), 200);
    EXPECT_EQ(game.TryToSpawnNewBubble().outcome, Outcome::LevelUp);
    EXPECT_EQ(game.GetScore().GetCones(), 8);
    EXPECT_EQ(game.GetScore().GetScore(), 140 * 3 + 60);
}

struct RunTally {
    int pops = 0;
    int drops = 0;
    int levelUps = 0;
};

void CheckShot(const BubblesGame& game, const game::BubblesShot& shot, const std::optional<BubblesCell> hit,
               const int bubblesBefore, const game::BubblesScore& scoreBefore) {
    const BubblesGrid& grid = game.GetGrid();
    if (shot.stuckCell && hit) {
        const game::BubblesNeighbours around = BubblesGrid::GetNeighbours(*hit);
        EXPECT_NE(std::find(around.begin(), around.end(), *shot.stuckCell), around.end());
    } else if (shot.stuckCell) {
        EXPECT_EQ(shot.stuckCell->row, 0);
    }
    EXPECT_TRUE(grid.FindHangingBubbles().empty());
    const int count = shot.match.Count();
    EXPECT_EQ(grid.CountBubbles(), bubblesBefore + (shot.stuckCell ? 1 : 0) - count);
    EXPECT_EQ(game.GetScore().GetScore(), scoreBefore.GetScore() + 5 * count);
    const int cones = count > 0 ? scoreBefore.GetLevelScore() / 50 : 0;
    EXPECT_EQ(game.GetScore().GetCones(), scoreBefore.GetCones() + cones);
}

RunTally PlayARun(const int seed) {
    engine::Random random(static_cast<std::uint64_t>(seed));
    BubblesGame game(random, 3, Layout);
    const game::BubblesShotPath path(Field, Layout);
    RunTally tally;
    int shotsThisLevel = 0;
    game.StartNewGame();
    while (game.IsRunning()) {
        if (!game.CanShoot()) {
            ADD_FAILURE() << "running with nothing to shoot";
            break;
        }
        game::BubblesFlight flight{Launcher, game::BubblesAim::UpDirection(random.Range(-59.0f, 59.0f))};
        const game::BubblesContact contact = path.Advance(flight, 1000.0f, game.GetGrid());
        EXPECT_NE(contact.kind, game::BubblesContact::Kind::None);
        const std::optional<BubblesCell> hit =
            contact.kind == game::BubblesContact::Kind::Bubble ? std::optional(contact.cell) : std::nullopt;
        const int bubblesBefore = game.GetGrid().CountBubbles();
        const game::BubblesScore scoreBefore = game.GetScore();
        const game::BubblesShot shot = game.AddBubble(hit, flight.position);
        CheckShot(game, shot, hit, bubblesBefore, scoreBefore);
        tally.pops += shot.match.popped.empty() ? 0 : 1;
        tally.drops += static_cast<int>(shot.match.dropped.size());
        ++shotsThisLevel;

        const int bubblesOnTheGrid = game.GetGrid().CountBubbles();
        const bool reachedTarget = game.GetScore().HasReachedTarget();
        const BubblesTurn turn = game.TryToSpawnNewBubble();
        EXPECT_EQ(turn.outcome == Outcome::LevelUp, reachedTarget);
        if (turn.outcome == Outcome::LevelUp) {
            EXPECT_EQ(static_cast<int>(turn.cleared.size()), bubblesOnTheGrid);
            EXPECT_EQ(game.GetGrid().CountBubbles(), 0);
            ++tally.levelUps;
            shotsThisLevel = 0;
            game.StartNewGrid();
        } else if (turn.outcome == Outcome::GameOver) {
            EXPECT_EQ(shotsThisLevel, 16);
            game.GameOver();
        } else {
            EXPECT_EQ(game.GetMoves(), 15 - shotsThisLevel);
            if (turn.lineAdded) {
                EXPECT_EQ(game.GetMoves() % 4, 0);
            }
        }
    }
    return tally;
}

// Whole runs with seeded random aims through the shot path: whatever happens, no bubble is left
// hanging, points and cones follow every pop, a level ends at its target and a run after its
// level's sixteenth shot.
TEST(BubblesGameTest, SeededRunsKeepTheRulesFromStartToGameOver) {
    RunTally all;
    for (int seed = 1; seed <= 8; ++seed) {
        const RunTally tally = PlayARun(seed);
        all.pops += tally.pops;
        all.drops += tally.drops;
        all.levelUps += tally.levelUps;
    }
    // The seeds see what the rules are about, or the runs would prove little.
    EXPECT_GT(all.pops, 0);
    EXPECT_GT(all.drops, 0);
    EXPECT_GT(all.levelUps, 0);
}

} // namespace
