/*
 * Drives a dropdown by simulated taps and checks its value, caption, listeners and open list. A
 * test fills in the options and runs a frame, then taps the element to open the list and taps a
 * place computed from an item's current screen rectangle. Rectangles are given as x, y, width,
 * height with y growing upwards, so a list below the element has smaller y values.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

TEST(DropdownTest, ChoosingAnOptionShowsItAndTellsTheListeners) {
    UiTestScene ui;
    engine::RectTransform& element = ui.Element("Language", {100, 1000, 600, 120});
    element.GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform& caption = ui.Element("Caption", {0, 0, 600, 120}, &element.GetTransform());
    engine::Text& captionText = caption.GetGameObject().AddComponent<engine::Text>();
    auto& dropdown = element.GetGameObject().AddComponent<engine::Dropdown>();
    dropdown.options = {"English", "Deutsch", "Nihongo"};
    dropdown.captionText = &captionText;
    std::vector<int> chosen;
    // Listeners receive the index of the option, not its text: choosing the third option reports
    // 2.
    dropdown.onValueChanged.AddListener([&chosen](int value) { chosen.push_back(value); });
    ui.Frame();
    EXPECT_EQ(captionText.GetText(), "English");

    ui.Tap({400, 1060});
    ASSERT_TRUE(dropdown.IsExpanded());
    const engine::Rect third = dropdown.GetItems()[2]->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_LT(third.Max().y, 1000.0f); // the list opens below the dropdown
    ui.Tap(third.Center());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(captionText.GetText(), "Nihongo");
    EXPECT_EQ(chosen, std::vector<int>{2});

    // A click beside the open list closes it and chooses nothing.
    ui.Tap({400, 1060});
    ui.Frame();
    ui.Tap({1000, 200});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, std::vector<int>{2});
}

// A long list shows a few options at a time, opened at the chosen one; what is scrolled away
// takes no press.
TEST(DropdownTest, ALongListScrollsFromTheChosenOption) {
    UiTestScene ui;
    engine::RectTransform& element = ui.Element("Year", {100, 1500, 600, 120});
    element.GetGameObject().AddComponent<engine::Image>();
    auto& dropdown = element.GetGameObject().AddComponent<engine::Dropdown>();
    // The years run downwards, so the index is 2018 minus the year: index 50 is 1968 and index 52
    // is 1966.
    for (int year = 2018; year >= 1918; --year) {
        dropdown.options.push_back(std::to_string(year));
    }
    dropdown.maxVisibleItems = 5;
    dropdown.SetValueWithoutNotify(50);
    ui.Frame();

    ui.Tap({400, 1560});
    ASSERT_TRUE(dropdown.IsExpanded());
    // The rectangle is read afresh at each call, because items lie elsewhere after the list has
    // been reopened at another option.
    const auto rectOf = [&dropdown](int index) {
        return dropdown.GetItems()[static_cast<std::size_t>(index)]
            ->GetComponent<engine::RectTransform>()
            ->GetScreenRect();
    };
    const float listTop = 1500.0f;
    EXPECT_NEAR(rectOf(50).Max().y, listTop - 10.0f, 0.5f) << "the chosen year at the top";
    EXPECT_GT(rectOf(0).Min().y, listTop) << "the newest years scrolled away above";

    // With five options shown from index 50, index 52 is the middle one and can take the press.
    ui.Tap(rectOf(52).Center());
    EXPECT_EQ(dropdown.GetValue(), 52);

    ui.Tap({400, 1560});
    ui.Frame();
    // The list now opens at 52, which puts index 50 above its visible part.
    ui.Tap(rectOf(50).Center());
    EXPECT_FALSE(dropdown.IsExpanded()) << "a press where a scrolled-away year lies falls beside the list";
    EXPECT_EQ(dropdown.GetValue(), 52);
}

} // namespace
