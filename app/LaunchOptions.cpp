/*
 * Turns the argument list into launch options, stopping at the first argument it cannot use and
 * returning a text about it. A value is the next argument, so "--fps 30" works and "--fps=30" is
 * unknown. A repeated option replaces the earlier value, except --set, which collects. Fields
 * filled before an error stay filled, so the options are of use only when no text comes back.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace app {
namespace {

// The type of `out` sets the range, so "-1" is refused for the unsigned seed. On "12x" the 12 is
// already written when false is returned, so `out` means nothing after a failure.
bool ParseNumber(const std::string& text, auto& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<int> ParseUtcOffset(const std::string& text) {
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') {
        return std::nullopt;
    }
    int hours = 0;
    int minutes = 0;
    if (!ParseNumber(text.substr(1, 2), hours) || !ParseNumber(text.substr(4, 2), minutes) || hours > 14 ||
        minutes > 59) {
        return std::nullopt;
    }
    const int seconds = hours * 3600 + minutes * 60;
    // The sign covers hours and minutes together: "+05:30" gives 19800, and "-03:30" gives -(10800
    // + 1800) = -12600.
    return text[0] == '-' ? -seconds : seconds;
}

std::string UsageText() {
    return "usage: pomble [--headless] [--data-dir DIR] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--utc-offset "
           "+HH:MM]\n"
           "              [--seed N] [--fps N] [--set name=value]... [--script FILE|-]\n"
           "              [--verbose] [--version] [--help]\n"
           "The debug log goes to pomble.log in the data folder; --verbose shows all of it on the\n"
           "terminal too, which otherwise shows only warnings and errors (none headless).\n";
}

std::string VersionText() {
    return std::string("pomble ") + POMBLE_VERSION + "\n";
}

std::optional<std::string> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Moves the loop's own index, so the value is not read again as an option; call it once
        // per option. The next argument is taken whatever it looks like, even with leading dashes.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.showHelp = true;
        } else if (option == "--version") {
            options.showVersion = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--data-dir" || option == "--clock" || option == "--utc-offset" ||
                   option == "--seed" || option == "--fps" || option == "--set" || option == "--script") {
            const std::optional<std::string> text = value();
            if (!text) {
                return option + " needs a value";
            }
            if (option == "--data-dir") {
                options.dataDir = *text;
            } else if (option == "--clock") {
                options.clock = *text;
            } else if (option == "--utc-offset") {
                const std::optional<int> offset = ParseUtcOffset(*text);
                if (!offset) {
                    return "--utc-offset wants +HH:MM or -HH:MM, not " + *text;
                }
                options.utcOffsetSeconds = *offset;
                options.utcOffsetGiven = true;
            } else if (option == "--seed") {
                std::uint64_t seed = 0;
                if (!ParseNumber(*text, seed)) {
                    return "--seed wants a whole number, not " + *text;
                }
                options.seed = seed;
            } else if (option == "--fps") {
                // The lower bound matters beyond this check, as the session divides by this number
                // to get its frame length.
                if (!ParseNumber(*text, options.fps) || options.fps < 1 || options.fps > 1000) {
                    return "--fps wants a number from 1 to 1000, not " + *text;
                }
            } else if (option == "--set") {
                // An empty text has no '=' and fails the first test, so front() is not reached for
                // it. "name=" passes with an empty value; "=x" has no name and fails.
                if (text->find('=') == std::string::npos || text->front() == '=') {
                    return "--set wants name=value, not " + *text;
                }
                options.settingOverrides.push_back(*text);
            } else {
                // What is left is --script. An option added to the list above needs its own branch
                // before this one, or its value would end up as the script.
                options.script = *text;
            }
        } else {
            return "unknown option " + option;
        }
    }
    return std::nullopt;
}

} // namespace app
