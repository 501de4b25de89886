/*
 * Checks how a text id becomes a text and how the current language is chosen. Some tests replace
 * the tables in a running game, set AppManager::language and call InitLanguages to select the
 * matching table. Others set the device language, or write their own table files, before the game
 * starts and look at what the start made of them. In both, the first table, English, is the
 * fallback for a missing language and for a missing id.
 */
#include <gtest/gtest.h>

#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "support/AssetOverride.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

game::LocalisationData Table(std::string name, std::vector<game::LocalisationEntry> entries) {
    return game::LocalisationData{std::move(name), std::move(entries)};
}

// Sets the language the device reports, which the game reads as it starts. Changing
// AppManager::language later is a separate step that needs InitLanguages.
GameHarness::Options InLanguage(const std::string& code) {
    GameHarness::Options options;
    options.settings = {"language=" + code};
    return options;
}

TEST(Localisation, LooksUpTheCurrentTableThenTheFirstThenNothing) {
    GameHarness game(InLanguage("en-US"));
    game::LocalisationManager& texts = game::AppManager::instance->GetLocalisationManager();
    // The French table has "greet" twice, and the first entry wins. The line breaks are written as
    // a backslash and an n, as two characters, and GetText has to turn each pair into a real line
    // break, including one at the very end.
    texts.Localisations = {
        Table("en-US", {{"greet", "Hello"}, {"only-english", "English only"}, {"two-lines", "one\\ntwo"}}),
        Table("fr-FR", {{"greet", "Bonjour"}, {"greet", "Salut"}, {"two-lines", "un\\ndeux\\n"}}),
    };
    const struct {
        const char* language;
        const char* id;
        const char* text;
    } cases[] = {
        {"fr-FR", "greet", "Bonjour"},      {"fr-FR", "only-english", "English only"},
        {"fr-FR", "unknown", ""},           {"fr-FR", "two-lines", "un\ndeux\n"},
        {"en-US", "two-lines", "one\ntwo"}, {"en-US", "greet", "Hello"},
    };
    for (const auto& c : cases) {
        game::AppManager::language = c.language;
        // Setting the name alone does not change the table in use. This call looks the name up and
        // selects its table, so it has to come before GetText.
        texts.InitLanguages();
        EXPECT_EQ(texts.GetText(c.id), c.text) << c.language << " " << c.id;
        // The shortcut on AppManager must give the same answer as the manager.
        EXPECT_EQ(game::AppManager::instance->Localise(c.id), c.text);
    }
}

TEST(Localisation, ALanguageWithoutATableFallsBackToTheFirstAndTakesItsName) {
    GameHarness game(InLanguage("en-US"));
    game::LocalisationManager& texts = game::AppManager::instance->GetLocalisationManager();
    game::AppManager::language = "de-DE";
    texts.InitLanguages();
    EXPECT_EQ(texts.langIndex, 0);
    // The name is rewritten along with the index, so code that reads the language later sees the
    // table really in use and not "de-DE".
    EXPECT_EQ(game::AppManager::language, "en-US");
    EXPECT_EQ(texts.GetText("locked"), "Locked");
}

TEST(Localisation, StepsThroughTheLanguagesAndWrapsAround) {
    GameHarness game(InLanguage("en-US"));
    game::LocalisationManager& texts = game::AppManager::instance->GetLocalisationManager();
    // The tables are ordered English, French, Japanese. Starting from English, the third step
    // wraps past the end and the fourth lands on French again.
    const std::vector<std::string> forward = {"fr-FR", "ja-JP", "en-US", "fr-FR"};
    for (const std::string& expected : forward) {
        texts.NextLanguage();
        EXPECT_EQ(game::AppManager::language, expected);
    }
    // Two steps back from French pass English and wrap from the first table to the last.
    texts.PreviousLanguage();
    texts.PreviousLanguage();
    EXPECT_EQ(game::AppManager::language, "ja-JP");
    // The text is checked as well as the name, since stepping has to switch the table and not only
    // the label of the language.
    EXPECT_EQ(texts.GetText("locked"), "ロック中");
}

TEST(Localisation, TheDeviceLanguageChoosesTheTableAtStart) {
    // A region without a table of its own takes the table of its language: "fr-CA" gets "fr-FR"
    // and "en-GB" gets "en-US". German has no table, so it ends in English too, but without the
    // log line. A null logLine means that neither line may appear.
    const struct {
        const char* device;
        const char* language;
        const char* locked;
        const char* logLine;
    } cases[] = {
        {"fr-FR", "fr-FR", "Verrouillé", "This system is in French. "},
        {"fr-CA", "fr-FR", "Verrouillé", "This system is in French. "},
        {"ja-JP", "ja-JP", "ロック中", nullptr},
        {"en-GB", "en-US", "Locked", "This system is in English. "},
        {"de-DE", "en-US", "Locked", nullptr},
    };
    for (const auto& c : cases) {
        // The choice is made during the start, so each device language needs a game of its own.
        GameHarness game(InLanguage(c.device));
        EXPECT_EQ(game::AppManager::language, c.language) << c.device;
        EXPECT_EQ(game::AppManager::instance->Localise("locked"), c.locked) << c.device;
        for (const char* line : {"This system is in French. ", "This system is in English. "}) {
            // Both lines are looked for in each case, so a line logged for the wrong language
            // fails as well as a missing one.
            EXPECT_EQ(game.Log().Contains(line), c.logLine != nullptr && std::string(line) == c.logLine)
                << c.device << ": " << line;
        }
    }
}

TEST(Localisation, AnIdTheFrenchTableLacksComesFromTheEnglishOne) {
    // The override has to be in place before the game is created, because the tables are loaded at
    // the start.
    testing_support::AssetOverride assets;
    assets.Write("localisation/fr-FR.json", R"({"entries": [{"id": "free", "text": "Gratuit !"}]})");
    GameHarness game(InLanguage("fr-FR"));
    EXPECT_EQ(game::AppManager::instance->Localise("free"), "Gratuit !");
    EXPECT_EQ(game::AppManager::instance->Localise("locked"), "Locked");
}

TEST(Localisation, ATableThatCannotBeReadIsLoggedAndSkipped) {
    testing_support::AssetOverride assets;
    // The Japanese file breaks off inside its first entry, so the whole table is lost. The French
    // file is valid JSON, so only its two bad entries are dropped: one has a number as its id and
    // no text, the other has no id.
    assets.Write("localisation/ja-JP.json", "{ \"entries\": [ {\"id\": ");
    assets.Write("localisation/fr-FR.json",
                 R"({"entries": [{"id": "free", "text": "Gratuit !"}, {"id": 7}, {"text": "sans id"}]})");
    GameHarness game(InLanguage("ja-JP"));
    EXPECT_TRUE(game.Log().Contains("is not valid JSON"));
    EXPECT_EQ(game.Log().Count("an entry without id and text is skipped"), 2u);
    // The device asks for Japanese, but with that table gone the game falls back to the first one.
    EXPECT_EQ(game::AppManager::language, "en-US");
    EXPECT_EQ(game::AppManager::instance->Localise("locked"), "Locked");
    const game::LocalisationManager& texts = game::AppManager::instance->GetLocalisationManager();
    // The skipped table leaves no empty place behind: English and French remain, with French at
    // index 1 holding its single good entry.
    ASSERT_EQ(texts.Localisations.size(), 2u);
    EXPECT_EQ(texts.Localisations[1].name, "fr-FR");
    EXPECT_EQ(texts.Localisations[1].Data.size(), 1u);
}

} // namespace
