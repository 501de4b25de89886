/*
 * Builds shell command lines for the game's executable, runs them and collects their output and
 * exit code. RunScript saves the script in the test's folder and hands the command to RunCommand;
 * SetUpPlayer is a RunScript with a fixed script. Runs with the same folder share its data, which
 * is how a prepared player carries over.
 */
#include "support/DriverRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace testing_support {

std::string HeadlessCommand(const TempDir& dir, const std::string& options, const std::string& script) {
    // Analytics go to a port of this machine that refuses at once, unless `options` says otherwise.
    return std::string(POMBLE_EXECUTABLE) + " --headless --data-dir " + (dir / "data").string() +
           " --seed 3 --set analytics_url=http://127.0.0.1:1 " + options + " --script " + script + " 2>" +
           (dir / "errors.txt").string();
}

DriverRun RunScript(const TempDir& dir, const std::string& script, const std::string& options,
                    const std::string& launcher) {
    const std::filesystem::path file = dir / "script.txt";
    std::ofstream(file) << script;
    return RunCommand(launcher + " " + HeadlessCommand(dir, options, file.string()));
}

// storeLines is pasted between other commands, so it must end with a newline when not empty.
DriverRun SetUpPlayer(const TempDir& dir, const std::string& storeLines) {
    return RunScript(dir,
                     "store set TutorialCompleted string true\nstore set SleepMeter int 80\n" + storeLines +
                         "store set dailyRewardStreak string 1xxxxxx\nquit\n",
                     "");
}

DriverRun RunCommand(const std::string& command) {
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    // Output is read to its end before pclose, so the command cannot block on a full pipe.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.out += buffer.data();
    }
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testing_support
