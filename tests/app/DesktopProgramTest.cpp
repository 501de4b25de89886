/*
 * Runs the built program as a separate process and checks what a user of the desktop finds: the
 * version text, the log files in the data folder and a working installation. The log test needs
 * its three runs in order, because each one moves the log before it aside. The install test works
 * in a temporary prefix, edits the settings file installed there and proves from the log that the
 * installed program read it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunCommand;
using testing_support::RunScript;
using testing_support::TempDir;

// A file that cannot be opened gives an empty string, so comparing with "" does not tell a missing
// file from an empty one.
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
            // The prefix is five characters long: "log: awake uimanager" becomes "awake
            // uimanager".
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
    // Read before the third run, which moves this log to pomble.log.1. By then the first run's log
    // has been in that place, so the missing pomble.log.2 shows that one previous log is kept.
    const std::string secondLog = Read(dir / "data" / "pomble.log");
    EXPECT_NE(secondLog.find("awake uimanager\n"), std::string::npos) << secondLog;
    // A prefix is enough, since the script asks for the log before it quits and the file may gain
    // lines after that.
    EXPECT_TRUE(secondLog.starts_with(LoggedLines(second.out))) << secondLog;

    RunScript(dir, "quit\n", "--verbose");
    EXPECT_EQ(Read(dir / "data" / "pomble.log.1"), secondLog);
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "pomble.log.2"));
    EXPECT_EQ(Read(dir / "errors.txt"), Read(dir / "data" / "pomble.log"));
}

// `cmake --install` makes a program that runs from its prefix on the data installed with it (its
// own settings file here points the analytics at a refusing port of this machine).
TEST(DesktopProgram, TheInstalledProgramRunsOnItsInstalledData) {
    TempDir prefix;
    const DriverRun install = RunCommand(std::string(POMBLE_CMAKE) + " --install " + POMBLE_BUILD_DIR +
                                         " --prefix " + prefix.Path().string() + " 2>&1");
    ASSERT_EQ(install.exitCode, 0) << install.out;
    for (const char* installed :
         {"bin/pomble", "share/pomble/settings.json", "share/pomble/art/home/pets/body_1.png",
          "share/pomble/sounds/sounds.json", "share/applications/pomble.desktop",
          "share/icons/hicolor/scalable/apps/pomble.svg", "share/icons/hicolor/256x256/apps/pomble.png"}) {
        EXPECT_TRUE(std::filesystem::exists(prefix / installed)) << installed;
    }
    const std::string entry = Read(prefix / "share/applications/pomble.desktop");
    // The newlines on both sides make this a whole line, so the entry must start the program by
    // its full path under the prefix chosen at install time.
    EXPECT_NE(entry.find("\nExec=" + (prefix / "bin/pomble").string() + "\n"), std::string::npos) << entry;

    const std::filesystem::path settingsFile = prefix / "share/pomble/settings.json";
    nlohmann::json settings = nlohmann::json::parse(Read(settingsFile));
    // The /installed path serves as a marker: a logged request to it can come only from this
    // edited file. The script's click on gdprPopUpYes gives the consent that lets such a request
    // go out.
    settings["analytics_url"] = "http://127.0.0.1:1/installed";
    // The temporary stream closes at the end of the statement, so the settings are on disk before
    // the program starts.
    std::ofstream(settingsFile) << settings.dump();
    std::ofstream(prefix / "script.txt") << "wait 3\nscene\nclick gdprPopUpYes\nlog\nquit\n";
    const std::string program = (prefix / "bin/pomble").string();
    const DriverRun run = RunCommand(program + " --headless --data-dir " + (prefix / "data").string() +
                                     " --script " + (prefix / "script.txt").string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("scn_master\n")) << run.out;
    EXPECT_NE(run.out.find("log: url:http://127.0.0.1:1/installed/v2/"), std::string::npos) << run.out;
    const std::string log = Read(prefix / "data" / "pomble.log");
    // Looks for "error: " at the start of a line, the first line included; the same words inside a
    // line do not count.
    EXPECT_FALSE(log.starts_with("error: ") || log.find("\nerror: ") != std::string::npos) << log;
    EXPECT_EQ(RunCommand(program + " --version").out, std::string("pomble ") + POMBLE_VERSION + "\n");
}

} // namespace
