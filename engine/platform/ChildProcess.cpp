/*
 * Starts a program directly with the parent's environment and blocks until it ends, and can search
 * PATH for a program without starting it.
 */
#include "engine/platform/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace engine {

int ChildProcess::Run(const std::vector<std::string>& arguments, std::string& error) {
    if (arguments.empty()) {
        error = "no program";
        return -1;
    }
    // The pointers refer to the strings in arguments, which outlive the call, and the list must
    // end with a null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        // posix_spawnp returns its error code rather than setting errno.
        error = arguments[0] + ": " + std::strerror(spawned);
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so that case waits again.
        if (errno != EINTR) {
            error = arguments[0] + ": " + std::strerror(errno);
            return -1;
        }
    }
    // A child killed by a signal has no exit status.
    if (!WIFEXITED(status)) {
        error = arguments[0] + " did not finish";
        return -1;
    }
    return WEXITSTATUS(status);
}

bool ChildProcess::IsOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return false;
    }
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // With no colon left, this takes the whole rest. "/usr/bin::/bin" gives /usr/bin, an empty
        // entry that is skipped, and /bin.
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace engine
