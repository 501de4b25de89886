#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "support/GameHarness.h"

namespace {

using game::DailyChallengeManager;
using testing_support::GameHarness;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;
// The harness's first start: 2026-01-05 09:00:00 UTC; that day began at this midnight.
constexpr int FirstMidnight = 1767571200;

DailyChallengeManager& Challenge() {
    return game::AppManager::instance->GetDailyChallengeManager();
}

// Only games that are built are set as challenges; these tests build the match-three scene.
void BuildMatch3(GameHarness& game) {
    engine::SceneManager& scenes = game.App().GetSceneManager();
    if (!scenes.HasScene("scn_minigame_match3")) {
        scenes.RegisterScene("scn_minigame_match3", [](engine::SceneManager&) {});
    }
    game.Wait(1.1); // the per-second day check
}

void Meet() {
    Challenge().CheckIfChallengeCompleted(Challenge().GetID(), Challenge().GetScore());
}

// Every game of the table is built, so a fresh start sets today's challenge in one of them.
TEST(DailyChallenge, AFreshStartSetsTodaysChallengeInABuiltGame) {
    GameHarness game;
    const engine::Store& store = game.Store();
    EXPECT_EQ(store.GetInt("DailyChallenge_completed"), 0);
    EXPECT_EQ(store.GetInt("DailyChallenge_streak"), 0);
    EXPECT_EQ(store.GetInt("DailyChallenge_reward"), 0);
    game.Wait(2);
    ASSERT_TRUE(Challenge().HasChallenge());
    EXPECT_EQ(store.GetInt("DailyChallenge_startTime"), FirstMidnight);
    const auto* built = game::AppManager::instance->GetMiniGameManager().GetMiniGameById(Challenge().GetID());
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(game.App().GetSceneManager().HasScene(built->SceneName));
    EXPECT_TRUE(Challenge().GetTimeRemaining().starts_with("14:59:5")) << Challenge().GetTimeRemaining();
}

TEST(DailyChallenge, AQualifyingGameMeetsItOnceAndTheRewardIsCollectedOnce) {
    GameHarness game;
    game.Command("store set GDPR string true"); // so that the report goes out
    BuildMatch3(game);
    const int target = Challenge().GetScore();
    const int id = Challenge().GetID();
    const int otherGame = (id + 1) % 7;
    Challenge().CheckIfChallengeCompleted(id, target - 1);
    Challenge().CheckIfChallengeCompleted(otherGame, target);
    EXPECT_FALSE(Challenge().HasCompleted());
    game.Log().TakeNewLines();
    Challenge().CheckIfChallengeCompleted(id, target);
    EXPECT_TRUE(Challenge().HasCompleted());
    EXPECT_TRUE(Challenge().HasRewardToCollect());
    Challenge().CheckIfChallengeCompleted(id, target + 100);
    int reports = 0;
    for (const std::string& line : game.Log().TakeNewLines()) {
        reports += line.find("daily_challenge_completed:0") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);

    const int cones = game.Store().GetInt("IceCreamCones");
    const int candy = game.Store().GetInt("Candy");
    Challenge().CollectDailyReward();
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), cones + 10);
    EXPECT_EQ(game.Store().GetInt("Candy"), candy);
    EXPECT_FALSE(Challenge().HasRewardToCollect());
}

TEST(DailyChallenge, AStoredIdOutsideTheTableIsReplacedByANewChallenge) {
    GameHarness game;
    BuildMatch3(game);
    game.Store().SetInt("DailyChallenge_ID", 9);
    EXPECT_FALSE(Challenge().HasChallenge());
    EXPECT_EQ(Challenge().GetDescription(), "");
    Challenge().CheckIfChallengeCompleted(9, 100000);
    EXPECT_FALSE(Challenge().HasCompleted());
    game.Wait(1.1);
    EXPECT_TRUE(Challenge().HasChallenge());
    EXPECT_TRUE(Challenge().GetID() >= 0 && Challenge().GetID() <= 6) << Challenge().GetID();
}

struct TargetCase {
    int id;
    int streak;
    std::set<int> possible;
};

class ChallengeTargets : public testing::TestWithParam<TargetCase> {};

// Every draw lands on the table's grid: the base, a rounded offset in units and the streak's part.
TEST_P(ChallengeTargets, StayOnTheGridOfTheirGame) {
    GameHarness game;
    BuildMatch3(game);
    const TargetCase& c = GetParam();
    engine::SceneManager& scenes = game.App().GetSceneManager();
    scenes.RegisterScene(DailyChallengeManager::GetChallengeSceneName(c.id), [](engine::SceneManager&) {});
    std::set<int> seen;
    for (int draw = 0; draw < 60; ++draw) {
        game.Store().SetInt("DailyChallenge_completed", 1);
        game.Store().SetInt("DailyChallenge_streak", c.streak - 1);
        game.Store().SetInt("DailyChallenge_startTime", 1);
        game.Wait(1.1);
        if (Challenge().GetID() == c.id) {
            ASSERT_EQ(Challenge().GetStreak(), c.streak);
            seen.insert(Challenge().GetScore());
        }
    }
    EXPECT_FALSE(seen.empty());
    for (const int score : seen) {
        EXPECT_TRUE(c.possible.count(score)) << score;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeTargets,
                         testing::Values(TargetCase{2, 2, {900, 950, 1000, 1050, 1100}},
                                         TargetCase{4, 3, {6}}, // Taco Toss: no offset, 3 + streak
                                         TargetCase{
                                             5, 1, {250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350}}));

TEST(DailyChallenge, RewardsGrowWithTheStreakAndStopAtFour) {
    const std::vector<std::pair<int, int>> expected{{10, 0}, {15, 0}, {20, 1}, {25, 1}, {30, 2}, {30, 2}};
    for (int streak = 0; streak < static_cast<int>(expected.size()); ++streak) {
        EXPECT_EQ(DailyChallengeManager::GetRewardCones(streak), expected[streak].first) << streak;
        EXPECT_EQ(DailyChallengeManager::GetRewardCandies(streak), expected[streak].second) << streak;
    }
}

// A start some seconds after the previous one, in a time zone in hours from UTC, meeting the
// challenge then or not.
struct Step {
    int secondsLater;
    int utcOffsetHours = 0;
    bool meet = false;
};

struct DatesCase {
    const char* name;
    bool meetFirst;
    std::vector<Step> steps;
    int expectedStreak;
    int expectedRewardsCollected;
};

class ChallengeDates : public testing::TestWithParam<DatesCase> {};

TEST_P(ChallengeDates, TurnOverOnTheStoredDayAndKeepAStreakThatWasKept) {
    const DatesCase& c = GetParam();
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    BuildMatch3(game);
    int collected = 0;
    const auto meetAndCollect = [&] {
        Meet();
        if (Challenge().HasRewardToCollect()) {
            Challenge().CollectDailyReward();
            ++collected;
        }
    };
    if (c.meetFirst) {
        meetAndCollect();
    }
    for (const Step& step : c.steps) {
        game.SetUtcOffsetForNextStart(step.utcOffsetHours * Hour);
        game.Restart(step.secondsLater);
        BuildMatch3(game);
        if (step.meet) {
            meetAndCollect();
        }
    }
    EXPECT_EQ(Challenge().GetStreak(), c.expectedStreak);
    EXPECT_EQ(collected, c.expectedRewardsCollected);
}

// The first start is at 09:00 on a challenge day that began at midnight; it ends 15 hours on.
INSTANTIATE_TEST_SUITE_P(
    Dates, ChallengeDates,
    testing::Values(DatesCase{"MetThenTheNextDay", true, {{Day}}, 1, 1},
                    DatesCase{"MetThenDaysAway", true, {{5 * Day}}, 1, 1},
                    DatesCase{"MetOnFiveDays",
                              true,
                              {{Day, 0, true}, {Day, 0, true}, {Day, 0, true}, {Day, 0, true}, {Day}},
                              4,
                              5},
                    DatesCase{"LeftUnmetThroughItsDay", true, {{Day}, {Day}}, 0, 1},
                    // A second before the day's end it is still the met challenge, which pays no more; the
                    // first seconds after it a new one is set.
                    DatesCase{"JustBeforeTheTurnover", true, {{15 * Hour - 3, 0, true}}, 0, 1},
                    DatesCase{"JustAfterTheTurnover", true, {{15 * Hour + 1}}, 1, 1},
                    // A clock set back keeps the met challenge: nothing is paid twice, the streak goes on.
                    DatesCase{"ClockSetBack", true, {{-2 * Day, 0, true}, {3 * Day}}, 1, 1},
                    // Going west makes the local date earlier, but the challenge day is kept in Unix time.
                    DatesCase{"WestAcrossMidnight", true, {{16 * Hour, -8, true}, {Hour, -8}}, 1, 2},
                    DatesCase{"EastBeforeTheEnd", true, {{14 * Hour, 9, true}}, 0, 1}),
    [](const testing::TestParamInfo<DatesCase>& info) { return std::string(info.param.name); });

} // namespace
