#include <gtest/gtest.h>

#include <string>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// A player who left during the tutorial is wiped at the next start; what that start and its
// session write afterwards (here the tutorial finished) is the save from then on, through every
// later flush.
TEST(TutorialWipe, TheNextStartKeepsThePlayerAndWhatWasWrittenAfterTheWipe) {
    TempDir dir;
    const DriverRun first = RunScript(dir, "store get user_id\nquit\n", "--clock \"2026-03-07 18:00:00\"");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string player = first.out;

    const DriverRun wiped = RunScript(dir,
                                      "store get user_id\nstore get TutorialCompleted\nwait 2\n"
                                      "store set TutorialCompleted string true\nstore set Candy int 77\n"
                                      "background 60\nwait 2\nstore set HighScoreFlappyPomble int 12\nquit\n",
                                      "--clock \"2026-03-07 19:00:00\"");
    ASSERT_EQ(wiped.exitCode, 0) << wiped.out;
    EXPECT_EQ(wiped.out, player + "\"false\"\n");

    const DriverRun again = RunScript(dir,
                                      "store get user_id\nstore get TutorialCompleted\nstore get Candy\n"
                                      "store get HighScoreFlappyPomble\nquit\n",
                                      "--clock \"2026-03-07 20:00:00\"");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out, player + "\"true\"\n77\n12\n");
}

} // namespace
