#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// The store a day after a save made at noon on `day`, without the keys that hold the date.
std::string StoreADayLater(const std::string& day, const std::string& nextDay) {
    TempDir dir;
    const DriverRun saved = RunScript(dir,
                                      "store set TutorialCompleted string true\nstore set SleepMeter int 60\n"
                                      "store set HungerMeter int 80\nstore set HappyMeter int 70\n"
                                      "store set BestieMeter int 90\nwait 2\nquit\n",
                                      "--clock \"" + day + " 12:00:00\"");
    EXPECT_EQ(saved.exitCode, 0) << saved.out;
    const DriverRun opened =
        RunScript(dir, "wait 2\nstore dump\nquit\n", "--clock \"" + nextDay + " 12:00:02\"");
    EXPECT_EQ(opened.exitCode, 0) << opened.out;
    std::istringstream lines(opened.out);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("lastPlayDate=") && !line.starts_with("lastTimePlayed=") &&
            !line.starts_with("firstTimePlayed=") && !line.starts_with("DailyPrize_startTime=")) {
            kept += line + "\n";
        }
    }
    return kept;
}

// From 2038-01-19 the seconds no longer fit a signed 32-bit integer.
TEST(TimeAway, ADayAwayAfter2038IsTheSameDayAwayAsIn2026) {
    const std::string in2026 = StoreADayLater("2026-06-01", "2026-06-02");
    const std::string in2038 = StoreADayLater("2038-06-01", "2038-06-02");
    EXPECT_EQ(in2038, in2026);
    // Asleep after the idle time, the energy is full; the other needs are empty.
    for (const char* meter : {"SleepMeter=100\n", "HungerMeter=0\n", "HappyMeter=0\n", "BestieMeter=0\n"}) {
        EXPECT_NE(in2026.find(meter), std::string::npos) << meter << in2026;
    }
}

} // namespace
