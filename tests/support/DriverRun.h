#pragma once

#include <string>

#include "support/TempDir.h"

namespace testing_support {

// What the real executable printed on standard output, and how it ended.
struct DriverRun {
    std::string out;
    int exitCode = 0;
};

// Runs the real executable headless on a script, its save in `dir`/data, as a player's bug
// report would; standard error goes to `dir`/errors.txt. `launcher` goes before the command in
// the shell ("ulimit -f 4;", a command that runs it as another user).
// The shell command line that runs the real executable headless on `script` (a file, or "-" for
// standard input), its save in `dir`/data and standard error in `dir`/errors.txt.
std::string HeadlessCommand(const TempDir& dir, const std::string& options, const std::string& script);
DriverRun RunScript(const TempDir& dir, const std::string& script, const std::string& options,
                    const std::string& launcher = "");
// A first run that leaves a player past the tutorial, with the energy to play and today's calendar
// day claimed (so no popup covers the home), for a script of play to start from; `storeLines`
// ("store set BestieMeter int 50\n") go on top.
DriverRun SetUpPlayer(const TempDir& dir, const std::string& storeLines = "");
// Runs `command` (a shell command line) and takes what it printed on standard output.
DriverRun RunCommand(const std::string& command);

} // namespace testing_support
