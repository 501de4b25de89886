/*
 * Runs real programs of the host to check that arguments arrive without passing through a shell
 * and that exit statuses come back, then checks how timer unit names are made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/UserTimers.h"
#include "support/TempDir.h"

namespace {

using engine::ChildProcess;

// Texts that a shell would run are handed over as they stand.
TEST(ChildProcess, ArgumentsReachTheProgramUnread) {
    testing_support::TempDir dir;
    // This file appears only if one of the texts gets executed.
    const std::filesystem::path marker = dir / "ran";
    std::string error;
    for (const std::string text : {"$(touch " + marker.string() + ")", "`touch " + marker.string() + "`",
                                   "; touch " + marker.string(), std::string("--help")}) {
        // The test program exits with 0 when both strings are equal; the leading x keeps a text
        // such as --help from being taken as an option.
        EXPECT_EQ(ChildProcess::Run({"test", "x" + text, "=", "x" + text}, error), 0)
            << text << ": " << error;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ChildProcess, ReportsTheExitStatusAndAProgramThatIsMissing) {
    std::string error;
    EXPECT_EQ(ChildProcess::Run({"false"}, error), 1);
    EXPECT_EQ(ChildProcess::Run({"pomble-no-such-program"}, error), -1);
    EXPECT_NE(error.find("pomble-no-such-program"), std::string::npos) << error;
    EXPECT_TRUE(ChildProcess::IsOnPath("true"));
    EXPECT_FALSE(ChildProcess::IsOnPath("pomble-no-such-program"));
}

TEST(UserTimers, UnitNamesKeepOnlyPlainCharacters) {
    EXPECT_EQ(engine::UserTimers::UnitName("day14"), "pomble-reminder-day14");
    // Each unwanted character becomes one underscore, hence six between b and x.
    EXPECT_EQ(engine::UserTimers::UnitName("a b/../*;x"), "pomble-reminder-a_b______x");
}

} // namespace
