/*
 * Runs the real game executable twice with the same script, clock and seed, first with a local
 * analytics collector answering and then with it stopped. RunDriver captures the output and splits
 * it into command answers and log lines. The test checks what the collector received, then that
 * losing it changes neither the game state nor the rest of the log.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/AnalyticsCollector.h"

namespace {

using testing_support::AnalyticsCollector;

// A player who says yes to data collection, then a night away after the tutorial: the sleep XP
// makes level 2.
constexpr const char* Script = "wait 3\n"
                               "click gdprPopUpYes\n"
                               "settle\n"
                               "store set TutorialCompleted string true\n"
                               "background 36000\n"
                               "settle\n"
                               "store get PlayerLevel\n"
                               "store dump\n"
                               "log\n"
                               "quit\n";

struct DriverRun {
    // Stays -1 when the driver cannot be launched or does not exit normally.
    int exitCode = -1;
    std::vector<std::string> answers; // what the commands printed, log lines aside
    std::vector<std::string> logLines;
};

// Owns one scratch folder for the length of a run and deletes it with its contents.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomble-driver-XXXXXX").string();
        // mkdtemp writes the final name into the buffer it is given, hence the non-const string;
        // on failure the path stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TemporaryFolder() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

DriverRun RunDriver(const AnalyticsCollector& collector) {
    // A new folder for each call, so the second run cannot pick up the first one's save.
    const TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "script.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully written
    // before the driver reads it.
    std::ofstream(script) << Script;
    std::string command = std::string(POMBLE_EXECUTABLE) + " --headless --data-dir " +
                          (folder.Path() / "data").string() +
                          " --clock '2026-01-05 20:00:00' --seed 7 --script " + script.string();
    for (const std::string& setting : collector.GameSettings()) {
        command += " --set " + setting;
    }
    command += " 2>/dev/null";
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads until the pipe is empty, and only then waits for the exit status; fread returning 0
    // ends the loop.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        (line.starts_with("log: ") ? run.logLines : run.answers).push_back(line);
    }
    return run;
}

bool IsAnalyticsLine(const std::string& line) {
    for (const char* prefix : {"log: json:", "log: url:", "log: www ", "log: TrackSessionStarted"}) {
        if (line.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// These lines differ when requests fail, so they are dropped from both logs before comparing.
std::vector<std::string> WithoutAnalytics(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
                 [](const std::string& line) { return !IsAnalyticsLine(line); });
    return kept;
}

TEST(AnalyticsDriver, ReportsAPlayedNightToACollectorAndCarriesOnWithoutOne) {
    AnalyticsCollector collector;
    const DriverRun served = RunDriver(collector);
    ASSERT_EQ(served.exitCode, 0);
    ASSERT_GE(served.answers.size(), 2u);
    // The first answer is the click's, the second is PlayerLevel.
    EXPECT_EQ(served.answers[1], "2") << "level 2 after the night";

    const auto requests = collector.Requests();
    // Asserted because the lines below index up to 3: init, user, level-up and session end, in
    // that order.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(requests[0].path.ends_with("/init"));
    EXPECT_TRUE(requests[1].body.starts_with(R"([{"category":"user", )")) << requests[1].body;
    EXPECT_TRUE(requests[2].body.starts_with(R"([{"category":"design", "event_id":"level_up:2", )"))
        << requests[2].body;
    EXPECT_TRUE(requests[3].body.starts_with(R"([{"category":"session_end", "length":)")) << requests[3].body;
    for (const auto& request : requests) {
        EXPECT_TRUE(request.signatureValid) << request.body;
    }

    // The settings still name this collector, so the second run tries the same requests and finds
    // nobody answering.
    collector.Stop();
    const DriverRun alone = RunDriver(collector);
    EXPECT_EQ(alone.exitCode, 0);
    // The answers include the full store dump, so this compares the saved state as a whole.
    EXPECT_EQ(alone.answers, served.answers) << "the same game state";
    EXPECT_EQ(WithoutAnalytics(alone.logLines), WithoutAnalytics(served.logLines));
    const auto errors =
        std::count_if(alone.logLines.begin(), alone.logLines.end(),
                      [](const std::string& line) { return line.starts_with("log: www error: "); });
    EXPECT_EQ(errors, 2) << "the init and the level-up failed; the session end comes after the log";
}

} // namespace
