/*
 * Runs driver scripts whose screenshot cannot be written and checks that the failure is reported
 * without stopping the script. The commands after it still run, so the output holds the echo,
 * while the exit code is 2 and the message stands in errors.txt. That file lies in the temporary
 * directory, which has to live until it is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

std::string Errors(const TempDir& dir) {
    std::ifstream in(dir / "errors.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ScreenshotFailure, AFullDeviceIsAnError) {
    TempDir dir;
    const DriverRun run = RunScript(dir, "wait 1\nscreenshot /dev/full\necho after\nquit\n", "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "after\n") << "the script goes on";
    EXPECT_EQ(Errors(dir), "error: screenshot failed: cannot write /dev/full: No space left on device\n");
}

// The limit would end the game by SIGXFSZ; the write fails instead and nothing is left of it.
TEST(ScreenshotFailure, AFileSizeLimitIsAnErrorAndLeavesNoFile) {
    TempDir dir;
    const std::filesystem::path shot = dir / "shot.png";
    const DriverRun run =
        RunScript(dir, "wait 1\nscreenshot " + shot.string() + "\necho after\nquit\n", "", "ulimit -f 64;");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "after\n");
    EXPECT_EQ(Errors(dir), "error: screenshot failed: cannot write " + shot.string() + ": File too large\n");
    // Matching by prefix also catches a leftover whose name only begins with the target's, such as
    // shot.png with a suffix.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("shot.png")) << entry.path();
    }
}

} // namespace
