/*
 * Checks which element gets a press, when a press becomes a click, and how the back key finds its
 * button. Each test lays out buttons that count their clicks, feeds pointer or key input through
 * the test scene and compares the counters. Elements made later under the same parent lie on top,
 * so the order of creation is part of each setup. A click needs both press and release, and some
 * tests act between the two.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

TEST(EventSystemTest, TheTopmostElementTakesThePress) {
    UiTestScene ui;
    int below = 0;
    int above = 0;
    ui.CountingButton("Below", {100, 100, 300, 300}, below);
    ui.CountingButton("Above", {200, 200, 300, 300}, above);

    ui.Tap({250, 250}); // both overlap here; the later sibling is drawn on top
    ui.Tap({150, 150}); // only the lower one is here
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST(EventSystemTest, AHigherCanvasIsAboveEarlierSiblingsOfALowerOne) {
    UiTestScene ui;
    // The popup button is made first and would lose to the later one by sibling order alone; the
    // canvas order of 10 must outweigh that.
    engine::Canvas& popupCanvas = engine::UiFactory::CreateCanvas(ui.Scenes(), "Popups", 10);
    int onPopup = 0;
    int onScreen = 0;
    ui.CountingButton("PopupButton", {0, 0, 500, 500}, onPopup, &popupCanvas.GetTransform());
    ui.CountingButton("ScreenButton", {0, 0, 500, 500}, onScreen); // made later, lower canvas
    ui.Tap({100, 100});
    EXPECT_EQ(onPopup, 1);
    EXPECT_EQ(onScreen, 0);
}

TEST(EventSystemTest, WhatCoversAButtonDecidesWhetherItIsClicked) {
    struct Case {
        const char* name;
        bool coverActive;
        bool coverIsTarget;
        bool buttonInteractable;
        int expectedClicks;
        bool expectedTakenByUi;
    };
    // The cover is made after the button and spans 0 to 400, so it hides the button's whole area
    // from 100 to 300. In the last two rows it is inactive, which leaves the button itself to
    // decide. The press counts as taken by the UI in all four rows, even where no click follows.
    const Case cases[] = {
        {"a panel above blocks it", true, true, true, 0, true},
        {"a panel that is not a raycast target lets it through", true, false, true, 1, true},
        {"a hidden panel lets it through", false, true, true, 1, true},
        {"a switched-off button takes the press but does not click", false, true, false, 0, true},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        int clicks = 0;
        engine::Button& button = ui.CountingButton("Button", {100, 100, 200, 200}, clicks);
        button.SetInteractable(c.buttonInteractable);
        engine::RectTransform& cover = ui.Element("Cover", {0, 0, 400, 400});
        cover.GetGameObject().AddComponent<engine::Image>().raycastTarget = c.coverIsTarget;
        cover.GetGameObject().SetActive(c.coverActive);

        ui.Press({150, 150});
        // Read while the pointer is still down, because the question is who took the press, not
        // whether a click followed.
        EXPECT_EQ(ui.Input().IsPointerTakenByUi(), c.expectedTakenByUi) << c.name;
        ui.Release({150, 150});
        EXPECT_EQ(clicks, c.expectedClicks) << c.name;
    }
}

TEST(EventSystemTest, APressOutsideTheUiReachesTheWorld) {
    UiTestScene ui;
    int clicks = 0;
    ui.CountingButton("Button", {100, 100, 200, 200}, clicks);
    ui.Press({700, 1500});
    EXPECT_FALSE(ui.Input().IsPointerTakenByUi());
    ui.Release({700, 1500});
    EXPECT_EQ(clicks, 0);
}

TEST(EventSystemTest, AReleaseAwayFromTheButtonDoesNotClick) {
    UiTestScene ui;
    int clicks = 0;
    ui.CountingButton("Button", {100, 100, 200, 200}, clicks);
    ui.Press({150, 150});
    // The press began on the button, but the pointer is at 600, well past the button's edge at
    // 300, when it is let go.
    ui.Move({600, 600});
    ui.Release({600, 600});
    EXPECT_EQ(clicks, 0);
}

TEST(EventSystemTest, APressWhoseButtonIsDestroyedBeforeTheReleaseClicksNothing) {
    UiTestScene ui;
    int pressedClicks = 0;
    engine::Button& pressed = ui.CountingButton("Pressed", {100, 100, 200, 200}, pressedClicks);
    ui.Press({150, 150});
    ui.Scenes().Destroy(pressed.GetGameObject());
    // Running a frame lets the destruction take effect before the successor is made. From here on
    // the test reads only the counters, not the destroyed button.
    ui.Frame();
    // Made in the freed place: the press did not begin on it.
    int successorClicks = 0;
    ui.CountingButton("Successor", {100, 100, 200, 200}, successorClicks);
    ui.Release({150, 150});
    EXPECT_EQ(pressedClicks, 0);
    EXPECT_EQ(successorClicks, 0);
}

TEST(EventSystemTest, ContentOutsideAMaskTakesNoPress) {
    UiTestScene ui;
    engine::RectTransform& view = ui.Element("View", {100, 100, 200, 200});
    view.GetGameObject().AddComponent<engine::RectMask>();
    int clicks = 0;
    ui.CountingButton("Content", {0, 0, 200, 600}, clicks, &view.GetTransform()); // reaches y 700
    // The point lies inside the content, which spans y 100 to 700 on the screen, but above the
    // mask's upper edge at 300.
    ui.Tap({150, 500});
    EXPECT_EQ(clicks, 0);
    ui.Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, TheBackKeyClicksTheTopmostBackButton) {
    UiTestScene ui;
    int lower = 0;
    int upper = 0;
    ui.CountingButton("Lower", {0, 0, 100, 100}, lower).isBackButton = true;
    engine::Button& upperButton = ui.CountingButton("Upper", {0, 0, 100, 100}, upper);
    upperButton.isBackButton = true;
    ui.Frame([](engine::Input& input) { input.FeedBackButton(); });
    // Hiding the upper button makes the lower one the topmost back button, so the second key press
    // goes there. Each counter ends at 1, which also shows that one key press does not click both.
    upperButton.GetGameObject().SetActive(false);
    ui.Frame([](engine::Input& input) { input.FeedBackButton(); });
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST(EventSystemTest, TheBackKeyWaitsWhileAPopUpWithoutABackButtonCoversTheScreen) {
    UiTestScene ui;
    int closes = 0;
    ui.CountingButton("Close", {0, 0, 100, 100}, closes).isBackButton = true;
    engine::RectTransform& question = ui.Element("Question", {0, 0, 1080, 1920});
    question.GetGameObject().AddComponent<engine::Image>();
    ui.Frame([](engine::Input& input) { input.FeedBackButton(); });
    // The key press is dropped, not saved up: after the panel is hidden, one more key press brings
    // the count to 1, not 2.
    EXPECT_EQ(closes, 0);
    question.GetGameObject().SetActive(false);
    ui.Frame([](engine::Input& input) { input.FeedBackButton(); });
    EXPECT_EQ(closes, 1);
}

TEST(EventSystemTest, OnlyButtonsAPressAtTheirCentreWouldClickAreReachable) {
    struct Case {
        const char* name;
        engine::Rect rect;
        bool interactable;
        bool covered;
        bool reachable;
    };
    // The covered row has the button's centre at (200, 200), inside the cover. In the last row the
    // centre is at x 1100, beyond the screen width of 1080, though the button's left 80 units are
    // still on the screen.
    const Case cases[] = {
        {"shown", {100, 100, 200, 200}, true, false, true},
        {"switched off", {100, 100, 200, 200}, false, false, false},
        {"under a panel", {100, 100, 200, 200}, true, true, false},
        {"its centre off the screen", {1000, 100, 200, 200}, true, false, false},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        int clicks = 0;
        engine::Button& button = ui.CountingButton("Button", c.rect, clicks);
        button.SetInteractable(c.interactable);
        engine::RectTransform& cover = ui.Element("Cover", {0, 0, 400, 400});
        cover.GetGameObject().AddComponent<engine::Image>();
        cover.GetGameObject().SetActive(c.covered);
        const std::vector<engine::Button*> reachable = engine::EventSystem::ReachableButtons();
        EXPECT_EQ(reachable.size() == 1 && reachable[0] == &button, c.reachable) << c.name;
    }
}

TEST(EventSystemTest, AButtonScrolledOutOfItsMaskIsNotReachable) {
    UiTestScene ui;
    engine::RectTransform& view = ui.Element("View", {100, 100, 200, 200});
    view.GetGameObject().AddComponent<engine::RectMask>();
    int clicks = 0;
    ui.CountingButton("Inside", {0, 0, 200, 100}, clicks, &view.GetTransform());
    // Relative to the view at y 100 this button spans y 500 to 600, while the mask ends at 300.
    // Its centre is still on the screen, so the mask alone makes it unreachable.
    ui.CountingButton("Outside", {0, 400, 200, 100}, clicks, &view.GetTransform());
    const std::vector<engine::Button*> reachable = engine::EventSystem::ReachableButtons();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0]->GetGameObject().GetName(), "Inside");
}

} // namespace
