#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace app {

// Runs the game without a window from a script of commands, one a line, printing each
// command's answer. The contract is kept stable: end-to-end tests and bug reports rely on it.
class HeadlessDriver {
public:
    // A command's arguments: the words after its name, and the rest of the line unsplit.
    struct Arguments {
        std::vector<std::string> words;
        std::string rest;
    };
    // Writes the answer to `out`; an error text when the command failed.
    using Command = std::function<std::optional<std::string>(const Arguments&, std::ostream& out)>;

    HeadlessDriver(GameSession& session, std::ostream& out, std::ostream& errors);

    // Runs every line; the exit code: 0, or 2 when any command failed.
    int Run(std::istream& script);
    // One line; false when it asked to quit.
    bool Execute(const std::string& line);
    bool HadErrors() const { return _hadErrors; }

    // Game time runs: one fixed frame, input fed by `feed` first.
    void RunFrame(const std::function<void(engine::Input&)>& feed = {});
    void RunFrames(long count);
    void Register(std::string name, Command command);
    GameSession& GetSession() { return _session; }

private:
    void RegisterBuiltins();
    void Quit();

    GameSession& _session;
    std::ostream& _out;
    std::ostream& _errors;
    std::map<std::string, Command, std::less<>> _commands;
    bool _hadErrors = false;
    bool _quit = false;
};

} // namespace app
