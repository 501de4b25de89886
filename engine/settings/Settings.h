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
    // Reads the defaults file; a missing or unreadable file is logged and leaves only the
    // built-in defaults.
    void LoadDefaults(const std::filesystem::path& file, Log& log);
    void ApplyEnvironment();
    void Set(std::string name, std::string value);
    // "name=value"; false when the text has no '='.
    bool ParseOverride(std::string_view assignment);

    bool Has(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view fallback = "") const;
    int GetInt(std::string_view name, int fallback = 0) const;
    double GetDouble(std::string_view name, double fallback = 0.0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace engine
