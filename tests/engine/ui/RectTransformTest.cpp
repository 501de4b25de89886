/*
 * Places elements under one fixed parent and compares the resulting screen rectangles with values
 * worked out by hand. The fixture builds the parent afresh for each test; the tests then change a
 * child or the parent and read the result back through GetScreenRect, GetAnchoredPosition or
 * ContainsScreenPoint. No frame is run in between, so the layout has to be current as soon as a
 * setter returns.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// The size is the anchor span times the parent's size plus sizeDelta, and the pivot lands at that
// fraction of the span plus anchoredPosition. For "right column, shifted" the height is 300 - 100
// = 200 and the pivot is at (500 - 5, 350 + 15) = (495, 365). Taking off the full width and half
// the height gives (375, 265).
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    engine::Rect expected; // on the screen
};

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << name;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << name;
}

// The parent spans x 100..500 and y 200..500 on the screen.
class RectTransformTest : public testing::Test {
protected:
    UiTestScene ui;
    engine::RectTransform& parent = ui.Element("Parent", {100.0f, 200.0f, 400.0f, 300.0f});
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizesGiveTheExpectedRectangles) {
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 40}, {440, 440, 50, 40}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 60}, {100, 210, 400, 60}},
        {"lower-left offset", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 205, 10, 10}},
        {"top-left pivot on centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {80, 40},
         {300, 310, 80, 40}},
        {"right column, shifted", {1, 0}, {1, 1}, {1, 0.5f}, {-5, 15}, {120, -100}, {375, 265, 120, 200}},
    };
    for (const PlacementCase& c : cases) {
        engine::RectTransform& child = ui.Element(c.name, {}, &parent.GetTransform());
        child.Place(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRect(child.GetScreenRect(), c.expected, c.name);
        EXPECT_EQ(child.GetAnchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentIsResized) {
    engine::RectTransform& centred = ui.Element("Centred", {}, &parent.GetTransform());
    centred.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    engine::RectTransform& stretched = ui.Element("Stretched", {}, &parent.GetTransform());
    stretched.Stretch(10, 10, 10, 10);

    // The parent's pivot is its lower-left corner, so it grows to the right and now spans x
    // 100..900. The centre moves to 500, which puts the 100-wide child at 450, and the stretched
    // one becomes 800 - 20 = 780 wide.
    parent.SetSizeDelta({800.0f, 300.0f});

    ExpectRect(centred.GetScreenRect(), {450, 325, 100, 50}, "centred");
    ExpectRect(stretched.GetScreenRect(), {110, 210, 780, 280}, "stretched");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
    engine::RectTransform& child = ui.Element("Child", {0, 0, 50, 50}, &parent.GetTransform());
    // Anchors and pivots are at the lower left here, so local and anchored position agree, and the
    // screen place is (100 + 30, 200 + 40).
    child.GetTransform().SetLocalPosition({30.0f, 40.0f, 0.0f});
    EXPECT_EQ(child.GetAnchoredPosition(), glm::vec2(30.0f, 40.0f));
    ExpectRect(child.GetScreenRect(), {130, 240, 50, 50}, "moved");
}

TEST_F(RectTransformTest, ScaledAndTurnedElementsAreHitWhereTheyAreDrawn) {
    engine::RectTransform& child = ui.Element("Child", {}, &parent.GetTransform());
    child.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
    child.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Turned a quarter, the bar stands upright around the parent's centre (300, 350).
    EXPECT_TRUE(child.ContainsScreenPoint({300, 440}));
    // This point would be inside the bar before the turn, when it spanned x 200..400.
    EXPECT_FALSE(child.ContainsScreenPoint({390, 350}));
    // Scaling acts on the bar's own height before the turn, so its width on the screen grows from
    // 290..310 to 270..330 and takes in x 325.
    child.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
    EXPECT_TRUE(child.ContainsScreenPoint({325, 350}));
}

} // namespace
