#include "engine/settings/Settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace engine {

void Settings::LoadDefaults(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> parsed =
        JsonFile::Read(file, log, "[settings] the built-in defaults are used: ");
    if (!parsed) {
        return;
    }
    for (const auto& [name, value] : parsed->items()) {
        _values.insert_or_assign(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void Settings::ApplyEnvironment() {
    static constexpr std::string_view Prefix = "POMBLE_";
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::size_t equals = variable.find('=');
        if (!variable.starts_with(Prefix) || equals == std::string_view::npos || equals == Prefix.size()) {
            continue;
        }
        std::string name;
        for (const char c : variable.substr(Prefix.size(), equals - Prefix.size())) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        Set(std::move(name), std::string(variable.substr(equals + 1)));
    }
}

void Settings::Set(std::string name, std::string value) {
    _values.insert_or_assign(std::move(name), std::move(value));
}

bool Settings::ParseOverride(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return false;
    }
    Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
    return true;
}

bool Settings::Has(std::string_view name) const {
    return _values.find(name) != _values.end();
}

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
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

double Settings::GetDouble(std::string_view name, double fallback) const {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return fallback;
    }
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    return end != found->second.c_str() && *end == '\0' ? value : fallback;
}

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
