/*
 * Checks how SetLocalisedText fills a label: the text, font, size, position and wrapping that each
 * language gets. UseTables installs one long text per language and selects the language, and
 * MakeLabel then builds a label from a template with the component on it. That order matters,
 * because the label is filled as it is made. The tests compare the result per language, show the
 * label again and again, and check that a bold font survives a refill.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Away from zero, so that an offset added to the position can be told from one that replaces it.
constexpr float StartX = 100.0f;

// A narrow label, filled by the component when the template is made, as in a scene.
engine::GameObject& MakeLabel(GameHarness& game, bool updateOnEnable) {
    engine::SceneManager& scenes = game.App().GetSceneManager();
    scenes.RegisterTemplate(
        "label", [updateOnEnable](engine::SceneManager& s, engine::Transform* parent) -> engine::GameObject& {
            engine::RectTransform& rect = engine::UiFactory::CreateUiObject(s, "label", parent);
            // The width of 260 is what forces the long texts of UseTables to need more than one
            // line.
            rect.SetSize({260.0f, 400.0f});
            rect.GetTransform().SetLocalPosition({StartX, 0.0f, 0.0f});
            engine::Text& text = rect.GetGameObject().AddComponent<engine::Text>();
            // Auto-sizing starts switched on, so the tests can tell whether a language's fixed
            // size turns it off.
            text.SetAutoSize(true, 10, 60);
            // The fields are set inside the template function because the tests read the label
            // right after MakeLabel, without asking for a refill. Values set any later would miss
            // that first fill.
            auto& localised = rect.GetGameObject().AddComponent<game::SetLocalisedText>();
            localised.ID = "long";
            localised.updateOnEnable = updateOnEnable;
            localised.doWrappingCheck = true;
            // English and Japanese get different sizes and offsets, with opposite signs for the
            // offsets, so using one language's values for the other shows up. There are none for
            // French, which keeps its auto-size and position.
            localised.enSize = 30.0f;
            localised.jpSize = 24.0f;
            localised.enOffsetX = 12.0f;
            localised.jpOffsetX = -5.0f;
            localised.jpLineSpacing = 1.5f;
            return rect.GetGameObject();
        });
    return *scenes.Instantiate("label");
}

void UseTables(GameHarness& game, const std::string& language) {
    game::LocalisationManager& texts = game::AppManager::instance->GetLocalisationManager();
    // The order counts as well as the content: the showing test steps from English and relies on
    // French being the next table.
    texts.Localisations = {
        {"en-US", {{"long", "a label with many words that cannot fit on one line"}}},
        {"fr-FR", {{"long", "une étiquette avec beaucoup de mots qui ne tient pas sur une ligne"}}},
        {"ja-JP", {{"long", "ながいながいにほんごのテキストはひとつのぎょうにおさまりません"}}},
    };
    game::AppManager::language = language;
    texts.InitLanguages();
}

TEST(SetLocalisedText, FillsTheLabelTheWayItsLanguageWants) {
    // With the label starting at 100, the expected positions are 112 for English, 95 for Japanese
    // and an unchanged 100 for French. Japanese is also the one that must stay on a single line,
    // though its text is long.
    const struct {
        const char* language;
        const char* start;
        const char* font;
        int size; // 0: auto-sized as before
        float x;
        bool wraps;
    } cases[] = {
        {"en-US", "a label", engine::FontLibrary::DefaultFamily, 30, StartX + 12.0f, true},
        {"ja-JP", "ながい", engine::FontLibrary::CjkFamily, 24, StartX - 5.0f, false},
        {"fr-FR", "une", "", 0, StartX, true},
    };
    for (const auto& c : cases) {
        GameHarness game;
        UseTables(game, c.language);
        engine::GameObject& label = MakeLabel(game, false);
        engine::Text& text = *label.GetComponent<engine::Text>();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the expected words.
        EXPECT_EQ(text.GetText().rfind(c.start, 0), 0u) << c.language << ": " << text.GetText();
        EXPECT_EQ(text.GetFont(), c.font) << c.language;
        // The size that auto-sizing picks for French depends on how the text fits, so no fixed
        // number is expected there.
        if (c.size > 0) {
            EXPECT_EQ(text.GetResolvedFontSize(), c.size) << c.language << ": auto-size is off";
        }
        EXPECT_FLOAT_EQ(label.GetTransform().GetLocalPosition().x, c.x) << c.language;
        // Compares two truth values: more than one line where wrapping is expected, exactly one
        // where it is not.
        EXPECT_EQ(text.GetLineCount() > 1, c.wraps) << c.language;
    }
}

TEST(SetLocalisedText, RefillsOnEachShowingWithoutMovingTheLabelTwice) {
    GameHarness game;
    UseTables(game, "en-US");
    engine::GameObject& label = MakeLabel(game, true);
    // Going to another language and back must not leave a trace in the position either.
    game::AppManager::instance->GetLocalisationManager().NextLanguage();     // French
    game::AppManager::instance->GetLocalisationManager().PreviousLanguage(); // English again
    for (int showing = 0; showing < 3; ++showing) {
        // Hiding and showing triggers the refill, as updateOnEnable is set for this label. If the
        // offset were added on each of the three showings, x would end at 112 + 36 = 148 instead
        // of 112.
        label.SetActive(false);
        label.SetActive(true);
    }
    EXPECT_FLOAT_EQ(label.GetTransform().GetLocalPosition().x, StartX + 12.0f);
    game::AppManager::instance->GetLocalisationManager().NextLanguage();
    // After the change of language, the next showing has to bring in the French text.
    label.SetActive(false);
    label.SetActive(true);
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText().rfind("une", 0), 0u);
}

} // namespace

namespace {

// Titles and buttons are bold in every language: the language's own font keeps the label's weight.
TEST(SetLocalisedText, ABoldLabelStaysBoldInEveryLanguage) {
    for (const char* language : {"en-US", "fr-FR", "ja-JP"}) {
        GameHarness game;
        UseTables(game, language);
        engine::GameObject& label = MakeLabel(game, false);
        engine::Text& text = *label.GetComponent<engine::Text>();
        // The first fill has already happened with the label's earlier font, so the bold family is
        // set here and UpdateText has to choose the font again from it.
        text.SetFont(engine::FontLibrary::BoldFamily);
        label.GetComponent<game::SetLocalisedText>()->UpdateText();
        // The weight is part of the family name, so finding ":bold" in it is enough, whichever
        // family the language uses.
        EXPECT_NE(text.GetFont().find(":bold"), std::string::npos) << language << ": " << text.GetFont();
    }
}

} // namespace
