#include <gtest/gtest.h>

#include "game/Misc/AppManager.h"
#include "game/Misc/TimeManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

game::TimeManager& Clock() {
    return game::AppManager::instance->GetTimeManager();
}

TEST(TimeManager, AFirstStartHasNoTimeAwayAndRecordsTheFirstStart) {
    GameHarness game;
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), 0);
    EXPECT_EQ(game.Store().GetInt("firstTimePlayed"), 1767603600);
    EXPECT_DOUBLE_EQ(Clock().GetCurrentTime(), 1767603600.0);
}

TEST(TimeManager, AnHourClosedIsAnHourAway) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Wait(10);
    game.Restart(3600);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603610);
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), 3600);
    // The first start's time stays the first start's.
    EXPECT_EQ(game.Store().GetInt("firstTimePlayed"), 1767603600);
}

TEST(TimeManager, TimeInTheBackgroundIsAwayFromTheMomentFocusWasLost) {
    GameHarness game;
    game.Wait(30);
    game.App().SetFocus(false);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603630);
    game.Clock().Advance(600);
    game.App().SetFocus(true);
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), 600);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603630);
}

// A start that ends before its first frame never applied the time away, so it must not save
// the quit's time over the time the game was last played: the next start applies it all, once.
TEST(TimeManager, AStartQuitBeforeItsFirstFrameKeepsTheTimeAway) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("SleepMeter", 80);
    game.Store().SetInt("HungerMeter", 80);
    game.Wait(10);
    game.Restart(360);
    game.Restart(360);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603610);
    game.RunFrames(1);
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), 720);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 60);
    EXPECT_EQ(game.Store().GetInt("HungerMeter"), 76);
}

// Focus lost before the first frame: the time closed is applied before the save, the time in the
// background when focus returns, and the first frame applies neither again.
TEST(TimeManager, FocusLostBeforeTheFirstFrameAppliesEachStretchAwayOnce) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("SleepMeter", 80);
    game.Wait(10);
    game.Restart(360);
    game.App().SetFocus(false);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603970);
    game.Clock().Advance(360);
    game.App().SetFocus(true);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 60);
    game.RunFrames(1);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 60);
}

TEST(TimeManager, SavingIsDurableAtOnce) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Wait(5);
    Clock().SaveLastTimePlayed();
    game.Crash();
    game.StartAgain(0);
    EXPECT_EQ(game.Store().GetInt("lastTimePlayed"), 1767603605);
}

TEST(TimeManager, AClockSetBackGivesANegativeTimeAway) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Restart(-7200);
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), -7200);
}

// The key keeps its 32-bit integer; past 2038-01-19 it holds the seconds unsigned.
TEST(TimeManager, ASaveAfter2038ReadsBackAsTheMomentItWasMade) {
    GameHarness::Options options;
    options.clock = "2038-06-01 12:00:00";
    GameHarness game(options);
    game.Store().SetString("TutorialCompleted", "true");
    game.Wait(10);
    game.Restart(86400);
    constexpr std::int64_t saved = 2159006410; // 2038-06-01 12:00:10 UTC
    EXPECT_EQ(static_cast<std::uint32_t>(game.Store().GetInt("lastTimePlayed")), saved);
    EXPECT_EQ(static_cast<std::uint32_t>(game.Store().GetInt("firstTimePlayed")), saved - 10);
    EXPECT_EQ(Clock().GetTimeSinceLastTimePlayedInSeconds(), 86400);
}

} // namespace
