/*
 * Checks that a file is replaced as a whole or not at all. Each test writes the same large block
 * of bytes over an earlier file, to a full device, into a missing folder or under a size limit,
 * then looks at the result, the error text and what else lies in the folder. The size limit is set
 * in a forked child, so that it doesn't bind the test process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/data/WholeFile.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The order of a directory listing is unspecified, so this suits folders expected to hold one
// entry at most.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// 262144 bytes, sixteen times the 16 KiB limit set further down, so a write under that limit can't
// succeed.
const std::vector<unsigned char> Picture(256 * 1024, 0x5a);

TEST(WholeFile, ReplacesTheFileAndLeavesNothingBeside) {
    TempDir dir;
    std::ofstream(dir / "shot.png") << "the earlier picture";
    std::string error;
    ASSERT_TRUE(engine::WholeFile::Write(dir / "shot.png", Picture, error)) << error;
    EXPECT_EQ(Bytes(dir / "shot.png"), std::string(Picture.begin(), Picture.end()));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"shot.png"});
}

TEST(WholeFile, AFullDeviceIsAnErrorAndStaysADevice) {
    std::string error;
    // Linux answers writes to this device with "no space left". The path must still be a device
    // afterwards, not a regular file put in its place.
    EXPECT_FALSE(engine::WholeFile::Write("/dev/full", Picture, error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST(WholeFile, AMissingFolderIsAnError) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::WholeFile::Write(dir / "none" / "shot.png", Picture, error));
    EXPECT_NE(error.find((dir / "none" / "shot.png").string()), std::string::npos) << error;
    EXPECT_TRUE(Names(dir.Path()).empty());
}

// In a child under a file-size limit, as `ulimit -f` sets it; it ends with 0 when the write
// was refused.
[[noreturn]] void WriteUnderALimit(const std::filesystem::path& file) {
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16 * 1024, 16 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool refused = !engine::WholeFile::Write(file, Picture, error) &&
                         error == "cannot write " + file.string() + ": File too large";
    // Leaves without running the exit handlers or flushing the buffers inherited from the test
    // process.
    _exit(refused ? 0 : 1);
}

TEST(WholeFile, AFileSizeLimitLeavesTheEarlierFileAndNoPartOfTheNewOne) {
    TempDir dir;
    std::ofstream(dir / "shot.png") << "the earlier picture";
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        WriteUnderALimit(dir / "shot.png");
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so this has to hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Bytes(dir / "shot.png"), "the earlier picture");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"shot.png"});
}

} // namespace
