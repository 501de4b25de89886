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

} // namespace
