#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunCommand;
using testing_support::RunScript;
using testing_support::TempDir;

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The driver's `log` answers without their prefix, one a line.
std::string LoggedLines(const std::string& out) {
    std::istringstream lines(out);
    std::string logged;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("log: ")) {
            logged += line.substr(5) + "\n";
        }
    }
    return logged;
}

TEST(DesktopProgram, VersionPrintsTheVersion) {
    const DriverRun run = RunCommand(std::string(POMBLE_EXECUTABLE) + " --version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("pomble ") + POMBLE_VERSION + "\n");
}

// The file holds the whole debug log of the run, the previous run's beside it; headless, the
// terminal stays the driver's until --verbose asks for the log there too.
TEST(DesktopProgram, ARunsLogIsInTheDataFolder) {
    TempDir dir;
    RunScript(dir, "quit\n", "");
    const DriverRun second = RunScript(dir, "wait 3\nlog\nquit\n", "");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(Read(dir / "errors.txt"), "");
    const std::string secondLog = Read(dir / "data" / "pomble.log");
    EXPECT_NE(secondLog.find("awake uimanager\n"), std::string::npos) << secondLog;
    EXPECT_TRUE(secondLog.starts_with(LoggedLines(second.out))) << secondLog;

    RunScript(dir, "quit\n", "--verbose");
    EXPECT_EQ(Read(dir / "data" / "pomble.log.1"), secondLog);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "pomble.log.2"));
    EXPECT_EQ(Read(dir / "errors.txt"), Read(dir / "data" / "pomble.log"));
}

} // namespace
