/*
 * Swipes, taps and calls turn the pages of a three-page pager, and the tests check that page
 * number, content position and toggles agree. The fixture builds pages and dots, links them to the
 * pager and runs a frame before a test starts. Turning is animated, so a test lets frames pass
 * through Settle() before it compares positions, except after an immediate jump.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/SwipePager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

constexpr float PageWidth = 600.0f;

// Three pages in a 600-wide pager at x 100..700, with one toggle per page in a group.
class SwipePagerTest : public testing::Test {
protected:
    // The pages get empty rectangles on purpose: giving them their size and place is the pager's
    // work. The content, the toggles and the listener are set before the first frame, so the pager
    // has them when it first runs.
    SwipePagerTest() {
        engine::RectTransform& view = ui.Element("Pager", {100, 500, PageWidth, 800});
        view.GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform& content = ui.Element("Pages", {}, &view.GetTransform());
        for (int i = 0; i < 3; ++i) {
            ui.Element("Page" + std::to_string(i), {}, &content.GetTransform());
        }
        auto& group =
            ui.Element("Dots", {100, 400, 300, 50}).GetGameObject().AddComponent<engine::ToggleGroup>();
        pager = &view.GetGameObject().AddComponent<engine::SwipePager>();
        pager->content = &content;
        for (int i = 0; i < 3; ++i) {
            // The dots start at x 100, 200 and 300 and are 50 wide, so the third has its centre at
            // (325, 425), where the toggle test taps.
            engine::RectTransform& dot =
                ui.Element("Dot" + std::to_string(i), {100.0f + 100.0f * i, 400, 50, 50});
            dot.GetGameObject().AddComponent<engine::Image>();
            auto& toggle = dot.GetGameObject().AddComponent<engine::Toggle>();
            toggle.SetGroup(&group);
            // The order matters: the index in pageToggles is the number of the page.
            pager->pageToggles.push_back(&toggle);
        }
        pager->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
        ui.Frame();
    }

    float ContentX() const { return pager->content->GetAnchoredPosition().x; }
    // Gives the index of the first toggle that is on, or -1 when none is, which can match no page.
    int ToggleShown() const {
        for (std::size_t i = 0; i < pager->pageToggles.size(); ++i) {
            if (pager->pageToggles[i]->IsOn()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Two seconds at the fixed frame time, for the page to come to rest.
    void Settle() { ui.Frames(120); }

    UiTestScene ui;
    engine::SwipePager* pager = nullptr;
    std::vector<int> changes;
};

TEST_F(SwipePagerTest, ASwipeTurnsThePageAndAShortOneSpringsBack) {
    // The steps run on one pager, each from the page where the last one ended, so their order is
    // part of the test.
    struct Step {
        float dragBy;
        int expectedPage;
    };
    const Step steps[] = {
        {-200.0f, 1},               // past 15 % of a page to the left: next page
        {-50.0f, 1},                // too short: back to where it was
        {-300.0f, 2}, {-300.0f, 2}, // no page after the last
        {250.0f, 1},
    };
    for (const Step& step : steps) {
        ui.Drag({400, 900}, {400 + step.dragBy, 900});
        Settle();
        EXPECT_EQ(pager->GetCurrentPage(), step.expectedPage) << step.dragBy;
        EXPECT_FLOAT_EQ(ContentX(), -PageWidth * step.expectedPage) << step.dragBy;
        EXPECT_EQ(ToggleShown(), step.expectedPage) << step.dragBy;
    }
    // Only real changes are announced. The swipe that sprang back and the one past the last page
    // add nothing, and neither does the starting page.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(SwipePagerTest, AToggleTurnsToItsPage) {
    ui.Tap({325, 425}); // the third dot
    Settle();
    EXPECT_EQ(pager->GetCurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -2 * PageWidth);
    EXPECT_EQ(ToggleShown(), 2);
}

TEST_F(SwipePagerTest, GoToPageStaysWithinThePages) {
    // The second argument makes the jump immediate, so the position is right without a frame in
    // between. Page 7 is brought down to 2, and -1 below is brought up to 0.
    pager->GoToPage(7, true);
    EXPECT_EQ(pager->GetCurrentPage(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -2 * PageWidth);
    pager->GoToPage(-1);
    Settle();
    EXPECT_EQ(pager->GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

TEST_F(SwipePagerTest, PagesAreLaidSideBySide) {
    const engine::Transform& pages = pager->content->GetTransform();
    for (std::size_t i = 0; i < pages.GetChildCount(); ++i) {
        const auto* page = pages.GetChild(i)->GetGameObject().GetComponent<engine::RectTransform>();
        // Page i starts at 100 + 600 * i, that is at 100, 700 and 1300, and fills the pager's
        // height.
        EXPECT_EQ(page->GetScreenRect(), engine::Rect(100.0f + PageWidth * i, 500, PageWidth, 800));
    }
}

TEST_F(SwipePagerTest, APageWhoseToggleWasDestroyedStillTurns) {
    // The destroyed toggle belongs to the very page that is turned to next, so the pager has to
    // cope with an entry whose object is gone.
    ui.Scenes().Destroy(pager->pageToggles[1]->GetGameObject());
    ui.Frame();
    pager->GoToPage(1);
    Settle();
    EXPECT_EQ(pager->GetCurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -PageWidth);
}

// A list that scrolls up and down on the first page: a sideways drag on it still turns the page,
// an upward one scrolls the list and leaves the page where it is.
TEST_F(SwipePagerTest, AVerticalListOnAPageLeavesSidewaysDragsToThePager) {
    engine::Transform& page = *pager->content->GetTransform().GetChild(0);
    // The view covers the whole page, so both drags below begin on the list and not on the bare
    // pager.
    engine::RectTransform& view = ui.Element("ListView", {0, 0, PageWidth, 800}, &page);
    view.GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform& list = ui.Element("List", {}, &view.GetTransform());
    // The list can scroll by 2000 - 800 = 1200, so the drag of 200 stays clear of its end.
    list.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &list;
    scroll.inertia = false;
    ui.Frame();

    ui.Drag({400, 900}, {400, 1100});
    Settle();
    EXPECT_EQ(pager->GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(list.GetAnchoredPosition().y, 200.0f);

    // This drag goes 250 to the left and 20 up. The larger part decides who gets it: the page
    // turns, and the 20 upwards must not reach the list.
    ui.Drag({400, 900}, {150, 920});
    Settle();
    EXPECT_EQ(pager->GetCurrentPage(), 1);
    EXPECT_FLOAT_EQ(list.GetAnchoredPosition().y, 200.0f) << "the list kept its place";
}

} // namespace
