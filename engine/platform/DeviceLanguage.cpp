/*
 * Asks the sources in a fixed order and returns at the first that yields a non-empty code. The
 * setting is returned as it stands, while values from the environment are converted by
 * LanguageCodeFromLocale.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

#include "engine/settings/Settings.h"

namespace engine {
namespace {

std::string_view FirstOfList(std::string_view list) {
    while (!list.empty()) {
        // Without a colon, find gives npos and substr takes the whole rest; "::de" passes two
        // empty items and gives "de".
        const std::size_t colon = list.find(':');
        const std::string_view item = list.substr(0, colon);
        if (!item.empty()) {
            return item;
        }
        if (colon == std::string_view::npos) {
            break;
        }
        list.remove_prefix(colon + 1);
    }
    return {};
}

} // namespace

std::string LanguageCodeFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The codeset is cut off before this test, so "C.UTF-8" counts as "C" too.
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    std::string code(locale);
    for (char& c : code) {
        if (c == '_') {
            c = '-';
        }
    }
    return code;
}

std::string DeviceLanguage(const Settings& settings) {
    if (std::string chosen = settings.GetString("language"); !chosen.empty()) {
        return chosen;
    }
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) {
            continue;
        }
        // Only the first non-empty entry of the list is tried: "C:fr" names no language here, and
        // the search goes on to LC_ALL.
        const std::string_view text = variable == std::string_view("LANGUAGE") ? FirstOfList(value) : value;
        if (std::string code = LanguageCodeFromLocale(text); !code.empty()) {
            return code;
        }
    }
    return {};
}

} // namespace engine
