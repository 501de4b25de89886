/*
 * Drives the headless game through text scripts and checks its answers, its error lines and its
 * exit codes. A test hands RunScript a folder, a script and options, then compares the standard
 * output with the expected answers and reads errors.txt in the same folder for complaints. Tests
 * that need an existing save make it with a first run in that folder, and a fixed clock makes
 * stored times predictable. The later tests cover input that the driver must refuse with exit code
 * 2, and the limits it must still accept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/DriverRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// Finds a line by its beginning and returns it without the newline, or an empty string if there is
// none. With the output "a=1\nb=2\n" and the prefix "b=", the newline is at 3, the line starts at
// 4 and "b=2" comes back.
std::string Line(const std::string& out, const std::string& prefix) {
    const std::size_t at = out.find("\n" + prefix);
    if (at == std::string::npos) {
        // The first line has no newline before it, so the search above misses it and it is tried
        // separately.
        return out.starts_with(prefix) ? out.substr(0, out.find('\n')) : "";
    }
    const std::size_t start = at + 1;
    // If the last line has no newline, find gives npos; the length is then far too large and
    // substr stops at the end of the text.
    return out.substr(start, out.find('\n', start) - start);
}

TEST(HeadlessDriver, AFreshStartReachesTheHomeWithTheFreshSave) {
    TempDir dir;
    // With no offset given the clock is read as UTC: 18:05:09 on that day is 1772906709, the
    // firstTimePlayed below. The three seconds waited do not show in it.
    const DriverRun run =
        RunScript(dir, "wait 3\nscene\nstore dump\nquit\n", "--clock \"2026-03-07 18:05:09\"");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("scn_master\n")) << run.out;
    for (const char* expected :
         {"BestieMeter=30", "Candy=5", "CurrentXP=0", "HappyMeter=30", "HungerMeter=30", "IceCreamCones=100",
          "PlayerLevel=1", "SleepMeter=20", "TutorialCompleted=\"false\"", "firstTimePlayed=1772906709",
          "isSleeping=\"notSleeping\"", "lastPlayDate=\"03/07/2026 18:05:09\"", "musicOn=1",
          "notificationsOn=1", "soundsOn=1"}) {
        // Newlines on both sides make the whole line match, so "Candy=5" is not satisfied by
        // "Candy=50".
        EXPECT_NE(run.out.find(std::string("\n") + expected + "\n"), std::string::npos) << expected;
    }
    // The id differs from one fresh save to the next, so its length is checked instead: 8
    // characters for the key and equals sign, 2 quotes and 36 for the id, 46 in all.
    EXPECT_EQ(Line(run.out, "user_id=").size(), std::string("user_id=\"\"").size() + 36);
}

TEST(HeadlessDriver, AStartAfterTheTutorialCatchesUpForTheHourAway) {
    TempDir dir;
    // This run ends at 18:00:03 after its wait, and the next starts at 19:00:03, so the time away
    // is exactly 3600 seconds.
    const DriverRun first = RunScript(dir,
                                      "store set TutorialCompleted string true\nstore set SleepMeter int 60\n"
                                      "wait 3\nstore get user_id\nquit\n",
                                      "--clock \"2026-03-07 18:00:00\"");
    ASSERT_EQ(first.exitCode, 0);
    // lastTimePlayed is asked for before the wait, while it still holds what the first run saved.
    const DriverRun second = RunScript(dir, "store get lastTimePlayed\nwait 1\nstore dump\nquit\n",
                                       "--clock \"2026-03-07 19:00:03\"");
    EXPECT_EQ(second.exitCode, 0);
    // Saved on quit, three seconds into the first run.
    EXPECT_TRUE(second.out.starts_with("1772906403\n")) << second.out;
    // The hour empties the sleep meter from the 60 set above and the happy meter from its fresh
    // 30, both ending at 0 and not below. Hunger goes from its fresh 30 to 10.
    EXPECT_NE(second.out.find("\nSleepMeter=0\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("\nHungerMeter=10\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("\nHappyMeter=0\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("\nTutorialCompleted=\"true\"\n"), std::string::npos);
    // The identity stays.
    EXPECT_EQ("user_id=" + first.out, Line(second.out, "user_id=") + "\n");
}

TEST(HeadlessDriver, ADamagedSaveFileGivesALogLineAndAFreshStart) {
    TempDir dir;
    // An ofstream does not create folders, so the save folder must be there before the garbage is
    // written.
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "store.db") << "garbage garbage garbage";
    // The script has no quit; reaching its end also ends the run with exit code 0.
    const DriverRun run = RunScript(dir, "log\nstore get Candy\n", "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("could not be read"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n5\n"), std::string::npos) << run.out;
}

// A failed command does not end the script: after three errors the last line still answers
// scn_splash, and the errors show in the exit code. An unknown key and an unknown object are not
// errors; they answer <absent> and false. The comment line and the successful store set give no
// output.
TEST(HeadlessDriver, AnswersAndErrors) {
    TempDir dir;
    const DriverRun run =
        RunScript(dir,
                  "# a comment\necho hello there\nstore get NoSuchKey\nstore set Name string two words\n"
                  "store get Name\nactive ApplicationManager\nactive Nobody\nfrobnicate\nwait -1\n"
                  "store set Candy int lots\nscene\n",
                  "");
    EXPECT_EQ(run.out, "hello there\n<absent>\n\"two words\"\ntrue\nfalse\nscn_splash\n");
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream errors(dir / "errors.txt");
    const std::string text(std::istreambuf_iterator<char>(errors), {});
    EXPECT_NE(text.find("error: unknown command frobnicate"), std::string::npos) << text;
    EXPECT_NE(text.find("error: wait wants a number of seconds"), std::string::npos) << text;
    EXPECT_NE(text.find("error: store set int wants a 32-bit integer"), std::string::npos) << text;
}

TEST(HeadlessDriver, NamesTakePathsAndANameOfSeveralObjectsIsAnError) {
    TempDir dir;
    // A run of its own fills the save, so that the next run finds these values there from its
    // start.
    ASSERT_EQ(
        RunScript(dir,
                  "store set TutorialCompleted string true\nstore set GDPR string true\n"
                  "store set dailyRewardStreak string 1xxxxxx\n",
                  "")
            .exitCode,
        0);
    const DriverRun run = RunScript(dir,
                                    "wait 3\nrect Backdrop\nactive PlayRoom/Backdrop\n"
                                    "click RoomButtons/meterPanel/SleepScreenButton\n"
                                    "click meterPanel/SleepScreenButton\nscreen\nrect MasterCanvas//zzz\n",
                                    "");
    // Three of the six commands after the wait answer: the path that singles out one backdrop, the
    // click by the shorter path and the screen it opened. The other three account for the error
    // lines below.
    EXPECT_EQ(run.out, "true\nok\nSleepScreen\n");
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream errors(dir / "errors.txt");
    const std::string text(std::istreambuf_iterator<char>(errors), {});
    // The whole text is compared, so an extra error, a missing one or another order fails the
    // test.
    EXPECT_EQ(text,
              "error: Backdrop matches 5 objects: Bedroom/Backdrop, DiscoRoom/Backdrop, Kitchen/Backdrop, "
              "PlayRoom/Backdrop, Wardrobe/Backdrop\n"
              "error: no active UI object RoomButtons/meterPanel/SleepScreenButton\n"
              "error: the path MasterCanvas//zzz has an empty name in it\n");
}

TEST(HeadlessDriver, BackClosesTheSettingsAndTheButtonsComeBack) {
    TempDir dir;
    ASSERT_EQ(
        RunScript(dir,
                  "store set TutorialCompleted string true\nstore set GDPR string true\n"
                  "store set dailyRewardStreak string 1xxxxxx\n",
                  "")
            .exitCode,
        0);
    // The first back closes the settings and brings the room's buttons back; the second finds
    // nothing open and leaves the screen as it is.
    const DriverRun run =
        RunScript(dir, "wait 3\nclick SettingsButton\nbuttons\nback\nscreen\nbuttons\nback\nscreen\n", "");
    EXPECT_EQ(run.exitCode, 0);
    // The play room offers its minigame list and the shops.
    const std::string roomButtons =
        "BestieScreenButton\nCustomizationScreenButton\nHappyScreenButton\n"
        "HungerScreenButton\nSettingsButton\nShopDropdownButton\nSleepScreenButton\n"
        "bestieMeter\ndailyChallengeButton\ndailyRewardButton\nhappyMeter\nhungerMeter\nlevelScreenButton\n"
        "playMinigameButton\npombleShopButton\nsleepMeter\n";
    // While the settings are open, buttons lists just their two; none of the room's buttons is
    // offered.
    EXPECT_EQ(run.out,
              "ok\nSettingsCloseButton\ncreditsButton\nHappyScreen\n" + roomButtons + "HappyScreen\n");
}

// The script is empty, so the exit code can come only from the option.
TEST(HeadlessDriver, BadOptionsAreRefused) {
    TempDir dir;
    EXPECT_EQ(RunScript(dir, "", "--clock yesterday").exitCode, 2);
    EXPECT_EQ(RunScript(dir, "", "--utc-offset 5").exitCode, 2);
    EXPECT_EQ(RunScript(dir, "", "--fps 0").exitCode, 2);
}

} // namespace

namespace {

// One bad line or option and the message it must give. The limits in the messages agree with each
// other: 31536000 seconds are 365 days, and 1892160000 frames are that time at 60 frames a second.
struct RefusedInput {
    const char* label;
    const char* script;
    const char* options;
    // A fragment is enough, since it is searched for in all that was written there.
    const char* error; // what standard error says
};

// A line or an option the driver cannot carry out is an error with exit code 2, never a run that
// does nothing (or runs for hours) and says it went well.
const RefusedInput RefusedInputs[] = {
    {"WaitPastAYear", "wait 1e19\n", "", "wait wants a number of seconds from 0 to 31536000"},
    {"WaitHuge", "wait 1e300\n", "", "wait wants a number of seconds from 0 to 31536000"},
    {"WaitBackwards", "wait -1\n", "", "wait wants a number of seconds"},
    {"FramesPastAYear", "frames 1e19\n", "", "frames wants a whole number from 0 to 1892160000"},
    {"FramesForHours", "frames 99999999999\n", "", "frames wants a whole number"},
    {"FramesInPart", "frames 2.5\n", "", "frames wants a whole number"},
    {"UnknownSetting", "quit\n", "--set nosuch=1", "--set nosuch: no such setting"},
    {"FlagNotANumber", "quit\n", "--set dev_mode=maybe", "--set dev_mode: \"maybe\" is not a whole number"},
    {"TimeoutNotANumber", "quit\n", "--set http_timeout_seconds=nan",
     "--set http_timeout_seconds: \"nan\" is not a number"},
};

class DriverRefuses : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(DriverRefuses, WhatItCannotDoWithAnErrorAndExitCodeTwo) {
    const RefusedInput& c = GetParam();
    const testing_support::TempDir dir;
    const testing_support::DriverRun run = testing_support::RunScript(dir, c.script, c.options);
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream errors(dir.Path() / "errors.txt");
    const std::string said((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find(c.error), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverRefuses, ::testing::ValuesIn(RefusedInputs),
                         [](const auto& info) { return std::string(info.param.label); });

// Zero is the lowest value that wait and frames take, and both leave the game on its first scene.
// A negative background is accepted, unlike a negative wait, because it sets the clock back by an
// hour.
TEST(DriverAccepts, AClockSetBackAndTheLimitsThemselves) {
    const testing_support::TempDir dir;
    const testing_support::DriverRun run = testing_support::RunScript(
        dir, "background -3600\nwait 0\nframes 0\nscene\nquit\n", "--set dev_mode=1 --set language=fr-FR");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "scn_splash\n");
}

// On Linux a folder can be opened like a file but not read as one, so the failure has to be
// noticed when the script is read.
TEST(DriverRefuses, AScriptThatIsAFolder) {
    const testing_support::TempDir dir;
    const int exitCode = std::system((std::string(POMBLE_EXECUTABLE) + " --headless --data-dir " +
                                      (dir.Path() / "data").string() + " --script / 2>/dev/null")
                                         .c_str());
    // std::system returns a wait status, not the exit code; WEXITSTATUS takes the code out of it.
    EXPECT_EQ(WEXITSTATUS(exitCode), 2);
}

// The assignment stands after the pipe, so it reaches the program and not echo, and the shell
// reports the program's status as that of the pipeline. The piped script is a valid quit, which
// leaves the setting as the one thing to refuse.
TEST(DriverRefuses, ASettingFromTheEnvironmentThatDoesNotRead) {
    const testing_support::TempDir dir;
    const int exitCode =
        std::system(("echo quit | POMBLE_DEV_MODE=maybe " + std::string(POMBLE_EXECUTABLE) +
                     " --headless --data-dir " + (dir.Path() / "data").string() + " --script - 2>/dev/null")
                        .c_str());
    EXPECT_EQ(WEXITSTATUS(exitCode), 2);
}

} // namespace
