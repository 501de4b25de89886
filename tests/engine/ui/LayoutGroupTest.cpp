/*
 * Checks where layout groups place their children by comparing screen rectangles after a refresh.
 * A test adds a group to a parent element, creates children of given sizes and calls
 * LayoutGroup::RefreshAll, which does the placing; changes to children are followed by another
 * refresh. With y growing upwards, children stacked from the top get falling y values. The last
 * two tests cover a repeated refresh and groups nested in a group.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using testing_support::UiTestScene;

// Children start at the parent's origin and are returned in sibling order, so an index in a test
// matches the place in the layout.
std::vector<engine::RectTransform*> AddChildren(UiTestScene& ui, engine::RectTransform& parent,
                                                std::initializer_list<glm::vec2> sizes) {
    std::vector<engine::RectTransform*> children;
    int i = 0;
    for (const glm::vec2 size : sizes) {
        children.push_back(
            &ui.Element("Child" + std::to_string(i++), {0, 0, size.x, size.y}, &parent.GetTransform()));
    }
    return children;
}

TEST(LayoutGroupTest, VerticalGroupsStackActiveChildrenFromTheTop) {
    UiTestScene ui;
    engine::RectTransform& column = ui.Element("Column", {100, 100, 300, 1000});
    auto& group = column.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = {0, 5};
    const auto children = AddChildren(ui, column, {{100, 50}, {200, 60}, {150, 70}});
    children[1]->GetGameObject().SetActive(false);
    engine::LayoutGroup::RefreshAll();
    // The column's top is 100 + 1000 = 1100. Less the top padding of 20 and the height of 50 this
    // gives y 1030. The inactive child takes neither room nor spacing, so the next one lands at
    // 1030 - 5 - 70 = 955.
    EXPECT_EQ(children[0]->GetScreenRect(), engine::Rect(110, 1030, 100, 50));
    EXPECT_EQ(children[2]->GetScreenRect(), engine::Rect(110, 955, 150, 70));

    children[1]->GetGameObject().SetActive(true);
    engine::LayoutGroup::RefreshAll();
    // Back in the row of children, the second child takes 1030 - 5 - 60 = 965 and pushes the third
    // down to 965 - 5 - 70 = 890.
    EXPECT_EQ(children[1]->GetScreenRect(), engine::Rect(110, 965, 200, 60));
    EXPECT_EQ(children[2]->GetScreenRect(), engine::Rect(110, 890, 150, 70));
}

TEST(LayoutGroupTest, HorizontalGroupsCentreARowWhenAskedTo) {
    UiTestScene ui;
    engine::RectTransform& row = ui.Element("Row", {0, 0, 1000, 200});
    auto& group = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = {20, 0};
    group.childAlignment = engine::Alignment::MiddleCenter;
    const auto children = AddChildren(ui, row, {{300, 100}, {300, 200}});
    engine::LayoutGroup::RefreshAll();
    // The row needs 300 + 20 + 300 = 620 of 1000 units, which leaves 190 on each side. The lower
    // child is also centred in height, at (200 - 100) / 2 = 50.
    EXPECT_EQ(children[0]->GetScreenRect(), engine::Rect(190, 50, 300, 100));
    EXPECT_EQ(children[1]->GetScreenRect(), engine::Rect(510, 0, 300, 200));
}

TEST(LayoutGroupTest, GridsFillRowsOfCellsAndCanFitTheirContent) {
    UiTestScene ui;
    engine::RectTransform& grid = ui.Element("Grid", {0, 0, 350, 100});
    auto& group = grid.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    group.cellSize = {100, 100};
    group.spacing = {20, 10};
    group.fitContent = true;
    const auto children = AddChildren(ui, grid, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    engine::LayoutGroup::RefreshAll();
    // Three cells and two gaps take 340 of the 350 units; a fourth column would need 460.
    EXPECT_EQ(group.ColumnCount(), 3);
    // Four children make two rows, so the height grows from 100 to 100 + 10 + 100 = 210 while the
    // width stays. The 1 by 1 children are resized to the cell size.
    EXPECT_EQ(grid.GetSize(), glm::vec2(350, 210));
    EXPECT_EQ(children[0]->GetScreenRect(), engine::Rect(0, 110, 100, 100));
    EXPECT_EQ(children[2]->GetScreenRect(), engine::Rect(240, 110, 100, 100));
    EXPECT_EQ(children[3]->GetScreenRect(), engine::Rect(0, 0, 100, 100));
}

TEST(LayoutGroupTest, AnUnchangedLayoutLeavesMovedChildrenAlone) {
    UiTestScene ui;
    engine::RectTransform& column = ui.Element("Column", {0, 0, 300, 300});
    column.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    const auto children = AddChildren(ui, column, {{100, 100}});
    engine::LayoutGroup::RefreshAll();
    children[0]->SetAnchoredPosition(children[0]->GetAnchoredPosition() + glm::vec2(40, 0));
    engine::LayoutGroup::RefreshAll();
    // A refresh that placed the child again would put it back at x 0. Code that moves children by
    // hand depends on the unchanged group being skipped.
    EXPECT_EQ(children[0]->GetScreenRect().x, 40.0f);
}

} // namespace

namespace {

// A column of grids that fit their content: one refresh stacks the grids at their fitted heights.
TEST(LayoutGroupTest, OneRefreshSettlesGroupsThatFitInsideAColumn) {
    UiTestScene ui;
    engine::RectTransform& column = ui.Element("Column", {0, 0, 400, 1000});
    column.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    std::vector<engine::RectTransform*> grids;
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform& grid =
            ui.Element("Grid" + std::to_string(i), {0, 0, 400, 10}, &column.GetTransform());
        auto& cells = grid.GetGameObject().AddComponent<engine::GridLayoutGroup>();
        cells.cellSize = {100, 100};
        cells.columns = 2;
        // Three cells in two columns make two rows, so each grid must grow from its initial height
        // of 10 to 200.
        cells.fitContent = true;
        AddChildren(ui, grid, {{1, 1}, {1, 1}, {1, 1}});
        grids.push_back(&grid);
    }
    engine::LayoutGroup::RefreshAll();
    // The column's top is 1000, so the fitted grids lie at 800 and 600. Stacked by their initial
    // height of 10, they would be placed far too close together.
    EXPECT_EQ(grids[0]->GetScreenRect(), engine::Rect(0, 800, 400, 200));
    EXPECT_EQ(grids[1]->GetScreenRect(), engine::Rect(0, 600, 400, 200))
        << "below the first grid's fitted height";
}

} // namespace
