#include <gtest/gtest.h>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunCommand;

TEST(DesktopProgram, VersionPrintsTheVersion) {
    const DriverRun run = RunCommand(std::string(POMBLE_EXECUTABLE) + " --version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("pomble ") + POMBLE_VERSION + "\n");
}

} // namespace
