/*
 * Checks the log file and the log that writes to it. The file tests open it in a temporary folder,
 * write lines and read them back from disk, covering the move of the previous file to a ".1" name
 * and a folder that can't be made. The level test sends the same three lines through a log and
 * compares three outputs: the terminal, the file and the lines kept in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// Reads through a stream of its own, so text still held in the writer's buffer would not show up.
std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The "logs" folder doesn't exist beforehand, so opening has to make it. ASSERT macros need a void
// function, so a failure is reported here and null is returned.
std::unique_ptr<engine::LogFile> OpenLog(const TempDir& dir) {
    std::string error;
    std::unique_ptr<engine::LogFile> file = engine::LogFile::Open(dir / "logs" / "pomble.log", error);
    EXPECT_NE(file, nullptr) << error;
    return file;
}

TEST(LogFile, EachStartBeginsAFreshFileAndKeepsOnlyThePreviousOne) {
    TempDir dir;
    for (const char* start : {"first", "second", "third"}) {
        // The temporary file object is gone at the end of the statement, so each start finds the
        // previous log closed.
        OpenLog(dir)->WriteLine(std::string(start) + " start");
    }
    EXPECT_EQ(Read(dir / "logs" / "pomble.log"), "third start\n");
    EXPECT_EQ(Read(dir / "logs" / "pomble.log.1"), "second start\n");
    // Two files after three starts: the line of the first start is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "logs"), {}), 2);
}

TEST(LogFile, ALineIsOnDiskAsSoonAsItIsWritten) {
    TempDir dir;
    const std::unique_ptr<engine::LogFile> file = OpenLog(dir);
    file->WriteLine("[store] flush failed");
    // The file object is still alive here, so the line can't have got to disk by being closed.
    EXPECT_EQ(Read(file->GetPath()), "[store] flush failed\n");
}

TEST(LogFile, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
    TempDir dir;
    std::ofstream(dir / "occupied") << "a file where the folder should be";
    std::string error;
    EXPECT_EQ(engine::LogFile::Open(dir / "occupied" / "pomble.log", error), nullptr);
    EXPECT_NE(error.find("pomble.log"), std::string::npos) << error;
}

struct TerminalCase {
    const char* name;
    // Without a level the terminal shows nothing at all.
    std::optional<engine::LogLevel> level;
    const char* shown;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
    *out << c.name;
}

class LogLevels : public ::testing::TestWithParam<TerminalCase> {};

// The terminal shows lines from its level up; the file every line with its level marked; the
// lines kept for the driver are as they were written.
TEST_P(LogLevels, TheTerminalShowsFromItsLevelUpAndTheFileEverything) {
    TempDir dir;
    engine::Log log;
    log.SetTerminalLevel(GetParam().level);
    // The log takes over the file, so its path is asked from the log below.
    log.SetFile(OpenLog(dir));
    // Must come before the first line is written; the capture ends where the text is fetched.
    testing::internal::CaptureStderr();
    log.Write("[init] 1");
    log.Warn("[audio] no sound device");
    log.Error("[data] cannot open catalogue.json");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().shown);
    EXPECT_EQ(Read(log.GetFile()->GetPath()),
              "[init] 1\nwarning: [audio] no sound device\nerror: [data] cannot open catalogue.json\n");
    // Kept lines carry no level mark, unlike the file's, and come in the order written.
    EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"[init] 1", "[audio] no sound device",
                                                            "[data] cannot open catalogue.json"}));
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, LogLevels,
    ::testing::Values(
        TerminalCase{"Quiet", std::nullopt, ""},
        TerminalCase{"WarningsAndErrors", engine::LogLevel::Warning,
                     "warning: [audio] no sound device\nerror: [data] cannot open catalogue.json\n"},
        TerminalCase{
            "Verbose", engine::LogLevel::Debug,
            "[init] 1\nwarning: [audio] no sound device\nerror: [data] cannot open catalogue.json\n"}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.name; });

} // namespace
