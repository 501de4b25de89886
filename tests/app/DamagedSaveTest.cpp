/*
 * Each case starts the game twice on one save folder: the first run's script puts a bad id into
 * the save, and the second, an hour later by the given clock, asks what became of it. The answers
 * come back as plain text, which Split sorts into values and log lines so that the values can be
 * checked by position. A case passes when the home opens, the id reads back repaired, the XP fits
 * the time away and a single log line names the key with its bad value.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// An id in the save that names nothing the game knows, and what the next start makes of it.
struct DamagedId {
    const char* name;
    const char* key;
    int damaged;
    bool asleep;
    int repaired;
    int xpAfter; // an hour asleep catches up 57 energy points, each one XP
};

void PrintTo(const DamagedId& c, std::ostream* out) {
    *out << c.key << " " << c.damaged << (c.asleep ? " asleep" : " awake");
}

class DamagedSave : public ::testing::TestWithParam<DamagedId> {};

// The answers of the script below that are not log lines, in order, and the log lines.
struct Answers {
    std::vector<std::string> values;
    std::vector<std::string> log;
};

// A line goes to the log list by its "log: " prefix alone; the order within both lists is that of
// the output.
Answers Split(const std::string& out) {
    Answers answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        (line.starts_with("log: ") ? answers.log : answers.values).push_back(line);
    }
    return answers;
}

TEST_P(DamagedSave, TheHomeOpensWithTheValueRepairedAndOneLineNamingIt) {
    const DamagedId& c = GetParam();
    const std::string key = c.key;
    TempDir dir;
    std::string damage = "store set TutorialCompleted string true\nstore set " + key + " int " +
                         std::to_string(c.damaged) + "\n";
    // The stored word is the same as the key; a save whose pet is awake holds notSleeping there.
    if (c.asleep) {
        damage += "store set isSleeping string isSleeping\n";
    }
    const DriverRun first = RunScript(dir, damage + "quit\n", "--clock \"2026-03-07 18:00:00\"");
    ASSERT_EQ(first.exitCode, 0) << first.out;

    const DriverRun second = RunScript(dir,
                                       "wait 3\nscene\nscreen\nactive PombleWibbet\nactive Bestie\nlog\n"
                                       "store get " +
                                           key + "\nstore get CurrentXP\nquit\n",
                                       "--clock \"2026-03-07 19:00:00\"");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const Answers answers = Split(second.out);
    // Scene, screen, two active and two store get commands give the six values, and wait prints
    // nothing. The indexes below rest on this count, so a mismatch ends the test here.
    ASSERT_EQ(answers.values.size(), 6u) << second.out;
    EXPECT_EQ(answers.values[0], "scn_master");
    const std::set<std::string> rooms = {"SleepScreen", "HungerScreen", "BestieScreen", "HappyScreen",
                                         "CustomizationScreen"};
    // Keeps the text up to the first space; without a space, find gives npos and substr keeps the
    // whole line.
    const std::string room = answers.values[1].substr(0, answers.values[1].find(' '));
    EXPECT_TRUE(rooms.contains(room)) << answers.values[1];
    EXPECT_EQ(answers.values[2], "true") << "the pet is in the home";
    EXPECT_EQ(answers.values[3], "true") << "the bestie is in the home";
    EXPECT_EQ(answers.values[4], std::to_string(c.repaired));
    EXPECT_EQ(answers.values[5], std::to_string(c.xpAfter));

    const std::string named = key + " " + std::to_string(c.damaged);
    int naming = 0;
    for (const std::string& line : answers.log) {
        // Counts lines, not occurrences: a line holding "EquippedBestie 99" twice would still add
        // one.
        naming += line.find(named) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, 1) << "one log line names " << named;
}

// Levels above 20 come back as 20 and level 0 as 1. The equipped ids fall back to 0, except the
// pet, where -1 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(DamagedId{"BestiePastTheEnd", "EquippedBestie", 99, false, 0, 0},
                      DamagedId{"NegativePet", "EquippedPomble", -1, false, 1, 0},
                      DamagedId{"CostumePastTheEnd", "EquippedCostume", 999, false, 0, 0},
                      DamagedId{"DancePastTheEnd", "EquippedDance", 50, false, 0, 0},
                      DamagedId{"LevelAboveTheTopAwake", "PlayerLevel", 21, false, 20, 0},
                      DamagedId{"LevelAboveTheTopAsleep", "PlayerLevel", 21, true, 20, 57},
                      DamagedId{"LevelZeroAwake", "PlayerLevel", 0, false, 1, 0},
                      DamagedId{"LevelZeroAsleep", "PlayerLevel", 0, true, 1, 57},
                      DamagedId{"LargestLevelAwake", "PlayerLevel", 2147483647, false, 20, 0},
                      DamagedId{"LargestLevelAsleep", "PlayerLevel", 2147483647, true, 20, 57}),
    [](const ::testing::TestParamInfo<DamagedId>& info) { return info.param.name; });

} // namespace
