#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::filesystem::path dataDir;    // empty: the user's data folder
    std::optional<std::string> clock; // "YYYY-MM-DD HH:MM:SS", local
    int utcOffsetSeconds = 0;
    bool utcOffsetGiven = false;
    std::optional<std::uint64_t> seed;
    int fps = 60;
    std::vector<std::string> settingOverrides; // "name=value"
    std::string script = "-";
    bool showHelp = false;
    bool showVersion = false;
    bool verbose = false; // the whole debug log on the terminal
};

// Reads the command line; an error text when it cannot be understood.
std::optional<std::string> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options);
std::string UsageText();
// What --version prints.
std::string VersionText();
// "+05:30" or "-08:00" as seconds east of UTC.
std::optional<int> ParseUtcOffset(const std::string& text);

} // namespace app
