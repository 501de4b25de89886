/*
 * Drives a scroll view through fed pointer and wheel input and reads how far its list has moved.
 * The fixture lays a long list in a shorter view and runs one frame before a test begins. Top() is
 * the measure throughout: 0 shows the start of the list, and the largest value is 1000 - 400 =
 * 600.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// A 400-high view at y 200..600 over a 1000-high list whose top starts at the view's top.
class ScrollRectTest : public testing::Test {
protected:
    ScrollRectTest() {
        engine::RectTransform& view = ui.Element("View", {100, 200, 400, 400});
        view.GetGameObject().AddComponent<engine::Image>();
        view.GetGameObject().AddComponent<engine::RectMask>();
        content = &ui.Element("List", {}, &view.GetTransform());
        // Anchored along the view's top edge with the pivot on the list's own top, so the anchored
        // y is directly the distance scrolled.
        content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        ui.Frame();
    }

    float Top() const { return content->GetAnchoredPosition().y; }

    UiTestScene ui;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsEnds) {
    // Without inertia the list stays where the drag leaves it, so exact positions can be compared.
    scroll->inertia = false;
    ui.Drag({300, 300}, {300, 500});
    EXPECT_FLOAT_EQ(Top(), 200.0f);
    // Two drags of 330 would bring the list from 200 to 860, so the end at 600 has to stop it. The
    // two of 340 back down overshoot 0 in the same way.
    ui.Drag({300, 250}, {300, 580});
    ui.Drag({300, 250}, {300, 580});
    EXPECT_FLOAT_EQ(Top(), 600.0f); // the list's bottom on the view's bottom
    ui.Drag({300, 550}, {300, 210});
    ui.Drag({300, 550}, {300, 210});
    EXPECT_FLOAT_EQ(Top(), 0.0f);
}

TEST_F(ScrollRectTest, ItGlidesAfterAFlickAndSlowsDown) {
    ui.Drag({300, 250}, {300, 350}, 4);
    const float afterRelease = Top();
    ASSERT_GT(scroll->GetVelocity().y, 0.0f);
    ui.Frames(10);
    const float speedAfterTenFrames = scroll->GetVelocity().y;
    EXPECT_GT(Top(), afterRelease);
    // The flick covers 100 in 4 frames, or 1500 a second, and the glide has to be slower than that
    // after ten frames.
    EXPECT_LT(speedAfterTenFrames, 100.0f / (4 * UiTestScene::FrameSeconds));
    // Ten seconds later the speed is exactly zero, not merely small.
    ui.Frames(600);
    EXPECT_EQ(scroll->GetVelocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointer) {
    ui.Frame([](engine::Input& input) {
        input.FeedPointerMove({300, 400});
        input.FeedScroll(-2.0f);
    });
    EXPECT_FLOAT_EQ(Top(), 2.0f * scroll->scrollSensitivity);
    // The normalized position is 1 at the top. Two notches move the list by 160 of its 600, which
    // leaves about 0.733.
    EXPECT_NEAR(scroll->GetNormalizedPosition().y, 1.0f - 160.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollRectTest, AButtonInTheListClicksOnATapButNotOnADrag) {
    int clicks = 0;
    // The item is the top 100 of the list, so it covers y 500..600 on the screen.
    ui.CountingButton("Item", {0, 900, 400, 100}, clicks, &content->GetTransform());
    ui.Tap({300, 550});
    EXPECT_EQ(clicks, 1);
    // The pointer is let go at 590, still over the button, so it is the dragging that has to
    // cancel the click.
    ui.Drag({300, 550}, {300, 590});
    EXPECT_EQ(clicks, 1);
}

} // namespace
