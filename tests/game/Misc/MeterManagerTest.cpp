/*
 * Checks how the four need meters and the sleeping state change while the game runs, while it is
 * in the background and while it is closed. Most tests write a saved state, restart the game on it
 * through StartAfter, let time pass and read the meters back from the store. The expected numbers
 * rest on whole steps: energy loses a point every 36 s awake and gains one every 63 s asleep,
 * while fullness, happiness and the bestie's meter lose one every 180, 120 and 60 s.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

constexpr int IdleSeconds = 3600;

// Looked up on every call, so that no test keeps a reference from before a restart.
game::MeterManager& Meters() {
    return game::AppManager::instance->GetMeterManager();
}

struct Needs {
    int energy;
    int fullness;
    int happiness;
    int bestie;
    bool asleep;
};

// A game after the tutorial with the given needs, closed now and started again `away` seconds
// later, with its first frame run (the catch-up).
class MeterManagerTest : public ::testing::Test {
protected:
    // Replaces the whole store except the user id, then restarts the game on it. A negative `away`
    // puts the last save in the future, which is how a clock set back is played out.
    void StartAfter(const Needs& needs, int away, bool tutorialCompleted = true) {
        engine::Store& store = game.Store();
        const std::string id = store.GetString("user_id");
        store.DeleteAll();
        store.SetString("user_id", id);
        // Without the tutorial flag the start-up keeps the store and writes the flag as "false".
        if (tutorialCompleted) {
            store.SetString("TutorialCompleted", "true");
        }
        store.SetInt("SleepMeter", needs.energy);
        store.SetInt("HungerMeter", needs.fullness);
        store.SetInt("HappyMeter", needs.happiness);
        store.SetInt("BestieMeter", needs.bestie);
        store.SetString("isSleeping", needs.asleep ? "isSleeping" : "notSleeping");
        store.SetInt("PlayerLevel", 5);
        store.SetInt("CurrentXP", 0);
        // The absence lies entirely in this time stamp: the restart below adds 0 seconds of its
        // own.
        store.SetInt("lastTimePlayed", static_cast<int>(game.Clock().NowUnixSeconds()) - away);
        // The values have to be written out before the run is ended, as the next start reads them
        // back.
        store.Flush();
        game.Crash();
        game.StartAgain(0);
        // The catch-up runs on the first frame; then the home opens and its gauges start.
        game.Wait(3);
    }
    int Get(const char* key) { return game.Store().GetInt(key); }

    // The idle time is fixed here because the catch-up cases compute their expected values from
    // the same constant. The lambda is called on the spot, since the harness takes its options at
    // construction.
    GameHarness game{[] {
        GameHarness::Options options;
        options.settings = {"idle_seconds_until_sleep=" + std::to_string(IdleSeconds)};
        return options;
    }()};
};

TEST_F(MeterManagerTest, AFreshInstallIsAwakeWithItsFreshNeeds) {
    EXPECT_EQ(Meters().GetSleepPercentage(), 20);
    EXPECT_EQ(Meters().GetHungerPercentage(), 30);
    EXPECT_EQ(Meters().GetPombleHappinessPercentage(), 30);
    EXPECT_EQ(Meters().GetBestieHappinessPercentage(), 30);
    EXPECT_FALSE(Meters().IsSleeping());
}

// One absence: the needs saved before it, its length in seconds, and the needs and experience
// expected after the restart. Experience starts at 0, so `xpGranted` is also the stored total.
struct CatchUpCase {
    const char* name;
    Needs before;
    int away;
    bool tutorialCompleted;
    Needs after;
    int xpGranted;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CatchUp : public MeterManagerTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUp, AppliesTheTimeAwayByEachMetersRate) {
    const CatchUpCase& c = GetParam();
    StartAfter(c.before, c.away, c.tutorialCompleted);
    EXPECT_EQ(Get("SleepMeter"), c.after.energy);
    EXPECT_EQ(Get("HungerMeter"), c.after.fullness);
    EXPECT_EQ(Get("HappyMeter"), c.after.happiness);
    EXPECT_EQ(Get("BestieMeter"), c.after.bestie);
    EXPECT_EQ(Meters().IsSleeping(), c.after.asleep);
    EXPECT_EQ(Get("CurrentXP"), c.xpGranted);
}

// Divisions drop the remainder. Six minutes awake cost 360 / 36 = 10 energy, 2 fullness, 3
// happiness and 6 of the bestie's meter. From the idle time on, an awake pet counts as asleep: the
// idle part leaves energy alone and only the rest refills it, so 3600 + 630 s give 630 / 63 = 10
// points and 10 experience. Experience counts points really gained: 1000 s would give 15, but from
// 95 only 5 fit. A negative absence runs the same rates backwards, so -630 s asleep take 10
// energy, with no experience taken or granted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatchUp,
    ::testing::Values(
        CatchUpCase{"AwakeForSixMinutes", {50, 50, 50, 50, false}, 360, true, {40, 48, 47, 44, false}, 0},
        CatchUpCase{"AwakeLongerThanTheIdleTimeFallsAsleep",
                    {10, 50, 50, 50, false},
                    IdleSeconds + 630,
                    true,
                    {20, 50 - (IdleSeconds + 630) / 180, 50 - (IdleSeconds + 630) / 120, 0, true},
                    10},
        CatchUpCase{"ExactlyTheIdleTimeCountsAsAsleep",
                    {10, 80, 80, 80, false},
                    IdleSeconds,
                    true,
                    {10, 60, 50, 20, true},
                    0},
        CatchUpCase{
            "AsleepGainIsCappedAtAFullMeter", {95, 50, 50, 50, true}, 1000, true, {100, 45, 42, 34, true}, 5},
        CatchUpCase{
            "DuringTheTutorialEnergyStays", {50, 50, 50, 50, false}, 7200, false, {50, 10, 0, 0, false}, 0},
        CatchUpCase{"AwakeEnergyStopsAtZero", {5, 1, 1, 1, false}, 3000, true, {0, 0, 0, 0, false}, 0},
        CatchUpCase{"AClockSetBackRaisesButNeverPastAHundred",
                    {90, 90, 90, 90, false},
                    -1800,
                    true,
                    {100, 100, 100, 100, false},
                    0},
        CatchUpCase{"AClockSetBackWhileAsleepGrantsNoExperience",
                    {50, 50, 50, 50, true},
                    -630,
                    true,
                    {40, 53, 55, 60, true},
                    0}),
    [](const ::testing::TestParamInfo<CatchUpCase>& info) { return info.param.name; });

// The seconds are text because some cases exceed every integer type: 1e19 is above the largest
// signed 64-bit value, about 9.2e18.
struct LongAbsence {
    const char* name;
    const char* seconds; // as the driver's background command takes them
    Needs after;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LongAbsence.
void PrintTo(const LongAbsence& c, std::ostream* out) {
    *out << "background " << c.seconds;
}

class LongAbsences : public MeterManagerTest, public ::testing::WithParamInterface<LongAbsence> {};

// Seconds away are 64-bit: an absence of any length, or a clock set back by any amount, takes
// the meters by the rule of a short one, to their ends and never past them.
TEST_P(LongAbsences, LeaveEveryMeterInRangeByTheSameRules) {
    StartAfter({50, 50, 50, 50, false}, 0);
    EXPECT_EQ(game.Command(std::string("background ") + GetParam().seconds), "");
    const Needs& after = GetParam().after;
    EXPECT_EQ(Get("SleepMeter"), after.energy);
    EXPECT_EQ(Get("HungerMeter"), after.fullness);
    EXPECT_EQ(Get("HappyMeter"), after.happiness);
    EXPECT_EQ(Get("BestieMeter"), after.bestie);
    EXPECT_EQ(Meters().IsSleeping(), after.asleep);
}

// Forward, the pet passes the idle time, falls asleep and fills up while the other meters empty.
// Backward, the idle time is never reached, so it stays awake and all four meters rise to 100. The
// first case lies just past 2147483647, where a 32-bit count would turn negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongAbsences,
    ::testing::Values(LongAbsence{"PastThe32BitRange", "2200000000", {100, 0, 0, 0, true}},
                      LongAbsence{"TenBillionSeconds", "1e10", {100, 0, 0, 0, true}},
                      LongAbsence{"BeyondTheCalendar", "1e19", {100, 0, 0, 0, true}},
                      LongAbsence{"SetBackPastThe32BitRange", "-2200000000", {100, 100, 100, 100, false}},
                      LongAbsence{"SetBackTenBillionSeconds", "-1e10", {100, 100, 100, 100, false}},
                      LongAbsence{"SetBackBeyondTheCalendar", "-1e19", {100, 100, 100, 100, false}}),
    [](const ::testing::TestParamInfo<LongAbsence>& info) { return info.param.name; });

TEST_F(MeterManagerTest, AClockSetBackIsLogged) {
    StartAfter({50, 50, 50, 50, false}, -100);
    EXPECT_TRUE(game.Log().Contains("[MeterManager] the clock went back 100 seconds since the last save"));
}

TEST_F(MeterManagerTest, FullnessFallsOnePointEveryThreeMinutesDownToZero) {
    StartAfter({50, 2, 50, 50, false}, 0);
    // The timer started on the first frame, three seconds ago.
    game.Wait(176);
    EXPECT_EQ(Get("HungerMeter"), 2);
    game.Wait(2);
    EXPECT_EQ(Get("HungerMeter"), 1);
    game.Wait(180 * 3);
    EXPECT_EQ(Get("HungerMeter"), 0);
}

TEST_F(MeterManagerTest, AnAwakePetLosesEnergyEvery36SecondsAndFasterInAMinigame) {
    StartAfter({50, 50, 50, 50, false}, 0);
    Meters().WakeUp();
    game.Wait(36 * 5 + 1);
    EXPECT_EQ(Get("SleepMeter"), 45);
    Meters().UpdatePlayingMinigame(true);
    EXPECT_TRUE(game.Log().Contains("<MeterManager> - UpdatePlayingMinigame: True"));
    // A minigame halves the step to 18 s. The extra second in each wait keeps the check clear of
    // the exact moment of a step.
    game.Wait(18 * 4 + 1);
    EXPECT_EQ(Get("SleepMeter"), 41);
    Meters().UpdatePlayingMinigame(false);
    game.Wait(36 * 2 + 1);
    EXPECT_EQ(Get("SleepMeter"), 39);
}

TEST_F(MeterManagerTest, EnergyDrainStopsAtZero) {
    StartAfter({1, 50, 50, 50, false}, 0);
    Meters().WakeUp();
    game.Wait(36 * 3 + 1);
    EXPECT_EQ(Get("SleepMeter"), 0);
}

TEST_F(MeterManagerTest, SleepingInTheGameRefillsToNinetyNineWithOneXpAPoint) {
    StartAfter({97, 50, 50, 50, false}, 0);
    Meters().PutToSleep();
    EXPECT_TRUE(Meters().IsSleeping());
    EXPECT_EQ(game.Store().GetString("isSleeping"), "isSleeping");
    game.Wait(63 + 1);
    EXPECT_EQ(Get("SleepMeter"), 98);
    game.Wait(63);
    EXPECT_EQ(Get("SleepMeter"), 99);
    // Five more steps add nothing: sleep during play stops at 99, whereas the catch-up after an
    // absence goes to 100. Experience stops with it, at the two points gained from 97.
    game.Wait(63 * 5);
    EXPECT_EQ(Get("SleepMeter"), 99);
    EXPECT_EQ(Get("CurrentXP"), 2);
}

TEST_F(MeterManagerTest, WakingSwitchesTheTimerBackToDraining) {
    StartAfter({50, 50, 50, 50, false}, 0);
    Meters().PutToSleep();
    game.Wait(30);
    Meters().WakeUp();
    EXPECT_EQ(game.Store().GetString("isSleeping"), "notSleeping");
    // The 30 s asleep were too short for a 63 s gain, and 73 s awake hold two 36 s drains: 50 - 2
    // = 48. A timer left refilling would have raised the meter.
    game.Wait(63 + 10);
    EXPECT_EQ(Get("SleepMeter"), 48);
}

TEST_F(MeterManagerTest, IncreasesAreCappedAtAHundred) {
    StartAfter({80, 80, 99, 95, false}, 0);
    Meters().IncreaseSleep(50);
    Meters().IncreaseHungerMeter(5);
    Meters().IncreasePombleHappiness(1);
    Meters().IncreaseBestieHappiness(10);
    EXPECT_EQ(Get("SleepMeter"), 100);
    EXPECT_EQ(Get("HungerMeter"), 85);
    EXPECT_EQ(Get("HappyMeter"), 100);
    EXPECT_EQ(Get("BestieMeter"), 100);
}

// The time left is 63 s for each missing point: from 40 that is 60 * 63 = 3780.
TEST_F(MeterManagerTest, SecondsToFullEnergy) {
    game.Store().SetInt("SleepMeter", 100);
    EXPECT_EQ(Meters().GetSecondsToFullEnergy(), 0);
    game.Store().SetInt("SleepMeter", 0);
    EXPECT_EQ(Meters().GetSecondsToFullEnergy(), 6300);
    game.Store().SetInt("SleepMeter", 40);
    EXPECT_EQ(Meters().GetSecondsToFullEnergy(), 3780);
}

TEST_F(MeterManagerTest, TimeInTheBackgroundCatchesUpWhenFocusReturns) {
    StartAfter({50, 50, 50, 50, false}, 0);
    // Below the idle time, so the pet counts as awake throughout: 720 / 36 = 20 energy lost, and
    // 4, 6 and 12 points of the others.
    game.Command("background 720");
    EXPECT_EQ(Get("SleepMeter"), 30);
    EXPECT_EQ(Get("HungerMeter"), 46);
    EXPECT_EQ(Get("HappyMeter"), 44);
    EXPECT_EQ(Get("BestieMeter"), 38);
}

} // namespace
