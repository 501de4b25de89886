#pragma once

#include <string>
#include <string_view>

namespace engine {

class Settings;

// A POSIX locale name as a language code: "fr_FR.UTF-8" -> "fr-FR", "ja_JP" -> "ja-JP",
// "de" -> "de". Empty for "C", "POSIX" and empty names, which say nothing about a language.
std::string LanguageCodeFromLocale(std::string_view locale);

// The device's language code: the setting "language" when it is set, otherwise the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that names a language; empty when none does.
std::string DeviceLanguage(const Settings& settings);

} // namespace engine
