#pragma once

#include <string>
#include <vector>

namespace engine {

// Runs a program found on PATH with an argument vector (no shell, so no argument is ever read
// as a command) and waits for it.
struct ChildProcess {
    // The program's exit status, or -1 when it could not be started or did not exit normally;
    // `error` then says why.
    static int Run(const std::vector<std::string>& arguments, std::string& error);
    // Whether a program of that name is on PATH.
    static bool IsOnPath(const std::string& program);
};

} // namespace engine
