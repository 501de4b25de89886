/*
 * Checks how a POSIX locale name becomes a language code, and which source supplies it when the
 * setting and several environment variables disagree.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceLanguage.h"
#include "engine/settings/Settings.h"
#include "support/ScopedEnvironment.h"

namespace {

// The encoding after the dot and the modifier after the at sign are cut off; C and POSIX name no
// language and give an empty code.
TEST(DeviceLanguage, TurnsALocaleIntoALanguageCode) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"fr_FR.UTF-8", "fr-FR"},
        {"ja_JP", "ja-JP"},
        {"en_US.UTF-8@euro", "en-US"},
        {"de", "de"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"pt_BR.utf8", "pt-BR"},
        {"sr_RS@latin", "sr-RS"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::LanguageCodeFromLocale(c.locale), c.code) << c.locale;
    }
}

// LANGUAGE is a list whose first non-empty entry counts, so ":en_GB" gives en-GB. An LC_ALL of "C"
// yields no code and lets LANG decide.
TEST(DeviceLanguage, TheSettingWinsThenLanguageThenTheLocaleVariables) {
    const struct {
        const char* setting;
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"ja-JP", "fr_FR", "de_DE", "it_IT", "ja-JP"},   {nullptr, "fr_FR:en_GB", "de_DE", "it_IT", "fr-FR"},
        {nullptr, ":en_GB", nullptr, "it_IT", "en-GB"},  {nullptr, nullptr, "de_DE.UTF-8", "it_IT", "de-DE"},
        {nullptr, nullptr, "C", "it_IT.UTF-8", "it-IT"}, {nullptr, nullptr, nullptr, nullptr, ""},
    };
    // All four variables start unset, or the locale of the machine running the test would leak
    // into the cases.
    testing_support::ScopedEnvironment language("LANGUAGE", nullptr);
    testing_support::ScopedEnvironment lcAll("LC_ALL", nullptr);
    testing_support::ScopedEnvironment lcMessages("LC_MESSAGES", nullptr);
    testing_support::ScopedEnvironment lang("LANG", nullptr);
    for (const auto& c : cases) {
        // Made anew for each case, so an earlier language setting cannot win again.
        engine::Settings settings;
        if (c.setting != nullptr) {
            settings.Set("language", c.setting);
        }
        language.Set(c.language);
        lcAll.Set(c.lcAll);
        lang.Set(c.lang);
        // A null char pointer must not be streamed, hence the dash.
        EXPECT_EQ(engine::DeviceLanguage(settings), c.expected) << (c.language ? c.language : "-");
    }
}

} // namespace
