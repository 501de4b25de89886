/*
 * Checks how a label breaks its text into lines and measures itself, using real fonts in a scene
 * without frames being run. Each setter is followed directly by a query, so the layout has to
 * follow a change of text, wrapping or box at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

TEST(TextTest, TheLineCountFollowsTheTextAndTheBox) {
    UiTestScene ui;
    engine::RectTransform& element = ui.Element("Label", {0, 0, 900, 100});
    engine::Text& label = element.GetGameObject().AddComponent<engine::Text>();
    label.SetFontSize(40);
    label.SetText("Hello!");
    EXPECT_EQ(label.GetLineCount(), 1);
    // The line break alone gives the second line, as both parts are short for a box 900 wide.
    label.SetText("Hello!\nTime for a nap.");
    EXPECT_EQ(label.GetLineCount(), 2);
    label.SetText("A rather long sentence that cannot possibly fit on one single line of this label");
    EXPECT_GT(label.GetLineCount(), 1);
    label.SetWrap(false);
    EXPECT_EQ(label.GetLineCount(), 1);
    label.SetWrap(true);
    // The box is widened without setting the text again, so a line count kept from the narrower
    // box would fail here.
    element.SetSizeDelta({4000, 100});
    EXPECT_EQ(label.GetLineCount(), 1);
}

TEST(TextTest, JapaneseTextIsDrawnWithAFontThatHasItsGlyphs) {
    UiTestScene ui;
    engine::RectTransform& element = ui.Element("Label", {0, 0, 300, 400});
    engine::Text& label = element.GetGameObject().AddComponent<engine::Text>();
    label.SetFontSize(40);
    label.SetText(
        "\xE3\x81\x8A\xE3\x81\xAA\xE3\x81\x8B\xE3\x81\x8C\xE3\x81\x99\xE3\x81\x84\xE3\x81\x9F\xE3\x82\x88"
        "\xE3\x80\x82\xE3\x81\x94\xE3\x81\xAF\xE3\x82\x93\xE3\x81\xA0\xE3\x82\x88\xEF\xBC\x81");
    // Without a space to break at, the line wraps between characters.
    EXPECT_GT(label.GetLineCount(), 1);
    // The width has to be more than 100, so the characters take up real room, and may not exceed
    // the box's 300.
    EXPECT_GT(label.GetPreferredSize().x, 100.0f);
    EXPECT_LE(label.GetPreferredSize().x, 300.0f);
}

} // namespace
