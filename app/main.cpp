/*
 * Turns the command line into a game session and plays it, from a script when headless and in a
 * window otherwise. Bad options, a session that cannot be created and an unreadable script each
 * print an error and exit with 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/LaunchOptions.h"
#include "app/WindowRunner.h"

namespace {

int RunHeadless(app::GameSession& session, const std::string& scriptPath) {
    app::HeadlessDriver driver(session, std::cout, std::cerr);
    if (scriptPath == "-") {
        return driver.Run(std::cin);
    }
    std::error_code folder;
    std::ifstream script(scriptPath);
    // Opening a directory as a stream can succeed on some platforms, hence the second test. The
    // error code overload keeps that test from throwing.
    if (!script || std::filesystem::is_directory(scriptPath, folder)) {
        std::cerr << "error: cannot read script " << scriptPath << '\n';
        return 2;
    }
    return driver.Run(script);
}

} // namespace

int main(int argc, char** argv) {
    app::LaunchOptions options;
    if (const std::optional<std::string> error = app::ParseCommandLine(argc, argv, options)) {
        std::cerr << "error: " << *error << '\n' << app::UsageText();
        return 2;
    }
    // Help and version are answered before a session is created, so neither needs the game to
    // start.
    if (options.showHelp) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << app::VersionText();
        return 0;
    }
    std::string error;
    std::unique_ptr<app::GameSession> session = app::GameSession::Create(options, error);
    if (!session) {
        std::cerr << "error: " << error << '\n';
        return 2;
    }
    // The session is owned here and outlives both ways of running it, which only borrow it.
    if (options.headless) {
        return RunHeadless(*session, options.script);
    }
    return app::RunWindow(*session);
}
