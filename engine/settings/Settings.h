#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

// Settings of the build: defaults from a JSON file, overridden by the environment
// (POMBLE_ + the name in upper case) and then by explicit overrides (--set name=value).
// Values are never logged: some of them are secrets.
class Settings {
public:
    // What a setting's value must read as, taken from its default's type.
    enum class Kind { Text, Integer, Number, Boolean };

    // Reads the defaults file; a missing or unreadable file is logged and leaves only the
    // built-in defaults.
    void LoadDefaults(const std::filesystem::path& file, Log& log);
    // A setting the build knows that has no default (the version, the language).
    void Declare(std::string name, Kind kind);
    // POMBLE_ + a setting's name in upper case; what names no setting is taken as it is. The
    // fault of the first value that does not read as its setting's kind, if any.
    std::optional<std::string> ApplyEnvironment();
    void Set(std::string name, std::string value);
    // "name=value" for a setting the build knows, with a value of its kind; else the fault.
    std::optional<std::string> ParseOverride(std::string_view assignment);

    bool Has(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view fallback = "") const;
    int GetInt(std::string_view name, int fallback = 0) const;
    double GetDouble(std::string_view name, double fallback = 0.0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;

private:
    std::optional<std::string> CheckValue(std::string_view name, std::string_view value) const;

    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, Kind, std::less<>> _kinds;
    bool _defaultsRead = false;
};

} // namespace engine
