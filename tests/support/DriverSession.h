#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "support/TempDir.h"

namespace testing_support {

// The real executable headless, fed one command at a time and answering each before the next is
// sent: a script that plays until something happens, however long that takes on a given seed.
class DriverSession {
public:
    // Starts the executable as RunScript does, its save in `dir`/data.
    DriverSession(const TempDir& dir, const std::string& options);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // Runs a command and takes what it printed, without the last line break; empty for a
    // command that prints nothing or fails (its error goes to `dir`/errors.txt).
    std::string Run(const std::string& command);
    // Ends the script, as its end of input, and waits for the executable: its exit code.
    int Finish();

private:
    pid_t _pid = -1;
    std::FILE* _commands = nullptr;
    std::FILE* _answers = nullptr;
};

} // namespace testing_support
