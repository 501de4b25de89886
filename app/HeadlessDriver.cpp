/*
 * Plays the game from a script. Run reads lines, Execute splits off the command name and looks it
 * up in the map, and the handler writes its answer to the output or returns an error text for the
 * error stream. A failed command does not stop the script; it is remembered and becomes the exit
 * code. The commands here move game time either through RunFrame, which feeds input, runs one
 * fixed frame and ticks the clock, or through `background`, which jumps the clock without any
 * frame.
 */
#include "app/HeadlessDriver.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HomeCommands.h"
#include "app/ObjectFinder.h"
#include "app/SettleCommand.h"
#include "app/UiCommands.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/SceneManager.h"

namespace app {
namespace {

// Words are split at any run of whitespace. `rest` starts as the whole text, and Execute then
// replaces it with one that has no leading spaces.
HeadlessDriver::Arguments Split(const std::string& text) {
    HeadlessDriver::Arguments arguments;
    arguments.rest = text;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) {
        arguments.words.push_back(word);
    }
    return arguments;
}

// The longest `wait` or `frames` a script may ask for: a year of game time.
constexpr double MaxGameSeconds = 365.0 * 24.0 * 3600.0;

// The whole text must be the number: from_chars skips no spaces and takes no leading plus, so "5s"
// and "+5" are both refused. It does accept "inf" and "nan", which is why the result must also be
// finite.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Strings are printed as JSON, in quotes and with line breaks escaped. An entry thus stays on one
// line, and the string "5" can be told from the integer 5.
std::string FormatValue(const engine::Store::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*number);
    }
    return nlohmann::json(std::get<std::string>(value)).dump();
}

std::optional<glm::vec2> ParsePoint(const HeadlessDriver::Arguments& arguments) {
    if (arguments.words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<double> x = ParseNumber(arguments.words[0]);
    const std::optional<double> y = ParseNumber(arguments.words[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

} // namespace

// The handlers hold this driver's address, so it must stay where it was built: a copy's commands
// would still act on the first one. The session and both streams are held by reference and must
// outlive the driver.
HeadlessDriver::HeadlessDriver(GameSession& session, std::ostream& out, std::ostream& errors)
    : _session(session)
    , _out(out)
    , _errors(errors) {
    RegisterBuiltins();
    RegisterUiCommands(*this);
    RegisterSettleCommand(*this);
    RegisterHomeCommands(*this);
}

void HeadlessDriver::Register(std::string name, Command command) {
    // A name registered again replaces the earlier command, so the order of the registrations
    // decides which one stays.
    _commands[std::move(name)] = std::move(command);
}

int HeadlessDriver::Run(std::istream& script) {
    std::string line;
    // The flag is tested before the next line is read, so lines after `quit` are left unread. The
    // flush after each line lets a program at the other end of a pipe see the answer before it
    // sends more.
    while (!_quit && std::getline(script, line)) {
        Execute(line);
        _out.flush();
    }
    // A script that ends without `quit` still quits the application, so both endings go the same
    // way.
    if (!_quit) {
        Quit();
    }
    return _hadErrors ? 2 : 0;
}

bool HeadlessDriver::Execute(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') {
        return true;
    }
    std::string trimmed = line.substr(start);
    // Trimming also drops the '\r' of scripts with Windows line ends. Since no space is left at
    // the end, the search for the start of `rest` below must find a character.
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ' || trimmed.back() == '\t')) {
        trimmed.pop_back();
    }
    // Only a space ends the name; a tab after it would become part of it and give an unknown
    // command. For "echo  a  b" the name is "echo", the words are "a" and "b", and `rest` is "a
    // b" with its inner spaces kept.
    const std::size_t space = trimmed.find(' ');
    const std::string name = trimmed.substr(0, space);
    Arguments arguments = Split(space == std::string::npos ? "" : trimmed.substr(space + 1));
    arguments.rest = space == std::string::npos ? "" : trimmed.substr(trimmed.find_first_not_of(' ', space));
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        _errors << "error: unknown command " << name << '\n';
        _hadErrors = true;
        return true;
    }
    if (const std::optional<std::string> failure = found->second(arguments, _out)) {
        _errors << "error: " << *failure << '\n';
        _hadErrors = true;
    }
    // Only Quit sets this flag. A game that asks to quit by itself stops RunFrames, but the script
    // goes on to its next line.
    return !_quit;
}

void HeadlessDriver::RunFrame(const std::function<void(engine::Input&)>& feed) {
    engine::Application& app = _session.GetApplication();
    // The order matters: the input frame is opened, then filled, and only then does the
    // application run, so the frame sees what was fed for it. The clock ticks last, so the frame
    // runs at the time before its own tick.
    app.GetInput().BeginFrame();
    if (feed) {
        feed(app.GetInput());
    }
    app.RunFrame(_session.GetFrameSeconds());
    if (engine::ManualClock* clock = _session.GetManualClock()) {
        clock->Tick();
    }
}

void HeadlessDriver::RunFrames(long count) {
    // The quit request is tested before each frame, so a long `wait` ends early when the game
    // quits. A count of zero runs nothing.
    for (long i = 0; i < count && !_session.GetApplication().IsQuitRequested(); ++i) {
        RunFrame();
    }
}

void HeadlessDriver::Quit() {
    _session.GetApplication().Quit();
    _quit = true;
}

void HeadlessDriver::RegisterBuiltins() {
    Register("frames", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        // The stored frame length is a float, so its inverse is only close to the frame rate and
        // is rounded back. At 60 frames a second the limit is 31536000 * 60 = 1892160000 frames.
        const double most = MaxGameSeconds * std::round(1.0 / _session.GetFrameSeconds());
        const std::optional<double> count = a.words.size() == 1 ? ParseNumber(a.words[0]) : std::nullopt;
        // Comparing with the floor refuses fractions: "1.5" fails, while "1e3" is read as 1000 and
        // passes.
        if (!count || *count < 0 || *count > most || *count != std::floor(*count)) {
            return "frames wants a whole number from 0 to " + std::to_string(std::lround(most)) +
                   " (a year of game time)";
        }
        RunFrames(static_cast<long>(*count));
        return std::nullopt;
    });
    Register("wait", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        const std::optional<double> seconds = a.words.size() == 1 ? ParseNumber(a.words[0]) : std::nullopt;
        if (!seconds || *seconds < 0 || *seconds > MaxGameSeconds) {
            return "wait wants a number of seconds from 0 to " + std::to_string(std::lround(MaxGameSeconds)) +
                   " (a year)";
        }
        // The time is rounded to the nearest frame. At 60 frames a second 0.5 s gives 30 frames,
        // 0.01 s gives 1, and 0.005 s gives none.
        RunFrames(std::lround(*seconds / _session.GetFrameSeconds()));
        return std::nullopt;
    });
    Register("background", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        const std::optional<double> seconds = a.words.size() == 1 ? ParseNumber(a.words[0]) : std::nullopt;
        if (!seconds) {
            return "background wants a number of seconds";
        }
        engine::Application& app = _session.GetApplication();
        // The clock must jump between the loss and the return of focus, so that the game finds the
        // time gone when it comes back. No frame runs in between.
        app.SetFocus(false);
        if (engine::ManualClock* clock = _session.GetManualClock()) {
            clock->Advance(*seconds);
        }
        app.SetFocus(true);
        return std::nullopt;
    });
    Register("quit", [this](const Arguments&, std::ostream&) -> std::optional<std::string> {
        Quit();
        return std::nullopt;
    });
    Register("tap", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        const std::optional<glm::vec2> point = ParsePoint(a);
        if (!point) {
            return "tap wants X Y";
        }
        // Down and up go into two separate frames, so the game gets a frame with the pointer down
        // before the release. `press`, `move` and `release` take one frame each, which lets a
        // script hold or drag.
        RunFrame([&](engine::Input& input) { input.FeedPointerDown(*point); });
        RunFrame([&](engine::Input& input) { input.FeedPointerUp(*point); });
        return std::nullopt;
    });
    Register("press", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        const std::optional<glm::vec2> point = ParsePoint(a);
        if (!point) {
            return "press wants X Y";
        }
        RunFrame([&](engine::Input& input) { input.FeedPointerDown(*point); });
        return std::nullopt;
    });
    Register("move", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        const std::optional<glm::vec2> point = ParsePoint(a);
        if (!point) {
            return "move wants X Y";
        }
        RunFrame([&](engine::Input& input) { input.FeedPointerMove(*point); });
        return std::nullopt;
    });
    Register("release", [this](const Arguments&, std::ostream&) -> std::optional<std::string> {
        // The pointer is lifted at its last position, so the command needs no point and ignores
        // any words given.
        RunFrame([](engine::Input& input) { input.FeedPointerUp(input.GetPointerPosition()); });
        return std::nullopt;
    });
    Register("look", [this](const Arguments& a, std::ostream&) -> std::optional<std::string> {
        // The same parser reads the two angles; here they are a turn in degrees and not a place on
        // the screen.
        const std::optional<glm::vec2> degrees = ParsePoint(a);
        if (!degrees) {
            return "look wants DX DY in degrees";
        }
        RunFrame([&](engine::Input& input) { input.FeedLook(*degrees); });
        return std::nullopt;
    });
    Register("scene", [this](const Arguments&, std::ostream& out) -> std::optional<std::string> {
        out << _session.GetApplication().GetSceneManager().GetActiveSceneName() << '\n';
        return std::nullopt;
    });
    Register("active", [this](const Arguments& a, std::ostream& out) -> std::optional<std::string> {
        if (a.rest.empty()) {
            return "active wants an object name";
        }
        // The name is taken from `rest`, so it may contain spaces. No match is a valid answer and
        // prints "false", as does an object that is inactive; an ambiguous name is an error.
        const ObjectFinder::Match match =
            ObjectFinder(_session.GetApplication().GetSceneManager()).FindActive(a.rest);
        if (!match.error.empty()) {
            return match.error;
        }
        out << (match.object != nullptr ? "true" : "false") << '\n';
        return std::nullopt;
    });
    Register("store", [this](const Arguments& a, std::ostream& out) -> std::optional<std::string> {
        engine::Store& store = _session.GetApplication().GetStore();
        const std::vector<std::string>& w = a.words;
        if (w.size() == 1 && w[0] == "dump") {
            for (const auto& [key, value] : store.Entries()) {
                out << key << '=' << FormatValue(value) << '\n';
            }
            return std::nullopt;
        }
        if (w.size() == 2 && w[0] == "get") {
            const auto entries = store.Entries();
            // Searching the entries serves integers and strings alike and tells a missing key from
            // one with an empty value.
            const auto found = std::find_if(entries.begin(), entries.end(),
                                            [&](const auto& entry) { return entry.first == w[1]; });
            out << (found != entries.end() ? FormatValue(found->second) : "<absent>") << '\n';
            return std::nullopt;
        }
        if (w.size() >= 3 && w[0] == "set" && (w[2] == "int" || w[2] == "string")) {
            // The value is the rest of the line after the kind, spaces included.
            const std::size_t kindAt = a.rest.find(w[2], a.rest.find(w[1]) + w[1].size());
            // The kind is searched for only after the key, so a key such as "hint" is not mistaken
            // for the kind "int". From "set name string a  b" the value is "a  b". With nothing
            // after the kind the value is empty, which a string accepts and an int refuses.
            const std::size_t valueAt = a.rest.find_first_not_of(' ', kindAt + w[2].size());
            const std::string value = valueAt == std::string::npos ? "" : a.rest.substr(valueAt);
            if (w[2] == "string") {
                store.SetString(w[1], value);
                return std::nullopt;
            }
            std::int32_t number = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // Both trailing text and overflow are refused: "12x" stops early, and 3000000000 does
            // not fit in 32 bits.
            if (error != std::errc() || end != value.data() + value.size()) {
                return "store set int wants a 32-bit integer, not \"" + value + "\"";
            }
            store.SetInt(w[1], number);
            return std::nullopt;
        }
        return "store wants get KEY, set KEY int|string VALUE, or dump";
    });
    Register("log", [this](const Arguments&, std::ostream& out) -> std::optional<std::string> {
        for (const std::string& line : _session.GetApplication().GetLog().TakeNewLines()) {
            out << "log: " << line << '\n';
        }
        return std::nullopt;
    });
    Register("echo", [](const Arguments& a, std::ostream& out) -> std::optional<std::string> {
        out << a.rest << '\n';
        return std::nullopt;
    });
}

} // namespace app
