/*
 * Keeps settings as text by name, with a separate map of the kind each known name must read as.
 * Values should arrive in order: LoadDefaults, then ApplyEnvironment, then ParseOverride, because
 * each write replaces the one before. The environment and the overrides check a value against its
 * kind before storing it, while Set stores without a check. The typed getters parse the text on
 * each call and return the fallback when it does not fit.
 */
#include "engine/settings/Settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Integers are tested before numbers in general, since JSON integers are numbers too: 3 is an
// Integer and 3.0 a Number. Whatever is neither boolean nor number, such as a list or null, counts
// as Text.
Settings::Kind KindOf(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return Settings::Kind::Boolean;
    }
    if (value.is_number_integer()) {
        return Settings::Kind::Integer;
    }
    return value.is_number() ? Settings::Kind::Number : Settings::Kind::Text;
}

} // namespace

void Settings::LoadDefaults(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> parsed =
        JsonFile::Read(file, log, "[settings] the built-in defaults are used: ");
    if (!parsed) {
        return;
    }
    // Set only after a successful read. ParseOverride turns away unknown names only when this is
    // true.
    _defaultsRead = true;
    for (const auto& [name, value] : parsed->items()) {
        // A string is stored bare, because dump would put quotes around it. Other values keep
        // their JSON spelling, such as 60 or true, which the getters can parse.
        _values.insert_or_assign(name, value.is_string() ? value.get<std::string>() : value.dump());
        _kinds.insert_or_assign(name, KindOf(value));
    }
}

void Settings::Declare(std::string name, Kind kind) {
    _kinds.insert_or_assign(std::move(name), kind);
}

// Stops at the first bad value and returns its fault; variables handled before it stay applied.
// For example, POMBLE_MAX_COUNT=5 sets max_count to "5".
std::optional<std::string> Settings::ApplyEnvironment() {
    static constexpr std::string_view Prefix = "POMBLE_";
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::size_t equals = variable.find('=');
        // Skips variables without the prefix, without an equals sign, or with nothing between the
        // two.
        if (!variable.starts_with(Prefix) || equals == std::string_view::npos || equals == Prefix.size()) {
            continue;
        }
        std::string name;
        for (const char c : variable.substr(Prefix.size(), equals - Prefix.size())) {
            // tolower is undefined for negative values, which a plain char can hold, hence the
            // cast to unsigned char.
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        const std::string value(variable.substr(equals + 1));
        // CheckValue may be called only for a name with a known kind. Other names are stored
        // unchecked.
        if (_kinds.contains(name)) {
            if (std::optional<std::string> fault = CheckValue(name, value)) {
                return std::string(variable.substr(0, equals)) + ": " + *fault;
            }
        }
        Set(std::move(name), value);
    }
    return std::nullopt;
}

void Settings::Set(std::string name, std::string value) {
    _values.insert_or_assign(std::move(name), std::move(value));
}

std::optional<std::string> Settings::ParseOverride(std::string_view assignment) {
    // The first equals sign splits the text, so a value may contain more of them: a=b=c sets a to
    // "b=c". An empty value passes this test, an empty name does not.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return "--set wants name=value, not \"" + std::string(assignment) + "\"";
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    // Without the defaults file the build's settings are unknown: every name is taken.
    if (!_kinds.contains(name) && _defaultsRead) {
        return "--set " + std::string(name) + ": no such setting";
    }
    if (std::optional<std::string> fault = _kinds.contains(name) ? CheckValue(name, value) : std::nullopt) {
        return "--set " + std::string(name) + ": " + *fault;
    }
    Set(std::string(name), std::string(value));
    return std::nullopt;
}

// Returns the fault, or nothing when the value fits. The name must be in `_kinds`, since the
// lookup is dereferenced without a test.
std::optional<std::string> Settings::CheckValue(std::string_view name, std::string_view value) const {
    const std::string text(value);
    switch (_kinds.find(name)->second) {
    case Kind::Text:
        return std::nullopt;
    case Kind::Integer: {
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The parse must use up the whole text, so "12x" and "1.5" are refused, as is a number too
        // large for long long.
        const bool whole = error == std::errc() && end == text.data() + text.size() && !text.empty();
        return whole ? std::nullopt : std::optional<std::string>("\"" + text + "\" is not a whole number");
    }
    case Kind::Number: {
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // strtod also accepts "inf" and "nan", and turns a number that is too large into infinity;
        // isfinite refuses all of these.
        const bool finite = !text.empty() && *end == '\0' && std::isfinite(number);
        return finite ? std::nullopt : std::optional<std::string>("\"" + text + "\" is not a number");
    }
    case Kind::Boolean:
        return text == "0" || text == "1" || text == "true" || text == "false"
                   ? std::nullopt
                   : std::optional<std::string>("\"" + text + "\" is none of 0, 1, true, false");
    }
    return std::nullopt;
}

bool Settings::Has(std::string_view name) const {
    return _values.find(name) != _values.end();
}

// Gives the stored text whatever the setting's kind, so a number comes back as written.
std::string Settings::GetString(std::string_view name, std::string_view fallback) const {
    const auto found = _values.find(name);
    return found != _values.end() ? found->second : std::string(fallback);
}

int Settings::GetInt(std::string_view name, int fallback) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return fallback;
    }
    int value = fallback;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Partly parsed text and numbers outside the range of int give the fallback, even when the
    // text passed CheckValue as a long long.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

double Settings::GetDouble(std::string_view name, double fallback) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return fallback;
    }
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    // The first test catches text in which strtod found no number, the second one catches
    // leftovers such as the "ms" of "5ms".
    return end != found->second.c_str() && *end == '\0' ? value : fallback;
}

// Takes exactly the four spellings that CheckValue allows, in lower case; other text, such as
// "TRUE", gives the fallback.
bool Settings::GetBool(std::string_view name, bool fallback) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return fallback;
    }
    const std::string& text = found->second;
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    return fallback;
}

} // namespace engine
