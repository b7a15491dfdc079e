/*
 * Drives scroll views and list views with drags, the wheel and direct calls, then checks offsets
 * and visible texts. Offsets count from the start of the content and may leave the valid range
 * while a finger pulls, so tests let time pass before they expect a resting value.
 */
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

using testing::ElementsAre;
using ScrollTest = UiFixture;

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingAndCoastsToRest) {
    Show(R"(<ScrollView name="view" size="200"><Column><Button name="b" height="1000"/></Column></ScrollView>)");
    int clicks = 0;
    Get<Button>("b").Clicked.Add(this, [&] { ++clicks; });
    auto& view = Get<ScrollView>("view");
    Drag({0, -60}, {0, 60});
    Up({0, 60});
    const float released = view.Offset();
    EXPECT_GE(released, 120);
    Pass(3s);
    EXPECT_GT(view.Offset(), released + 100);
    EXPECT_EQ(clicks, 0);

    view.ScrollToStart();
    // Pulling past the start gives a negative offset while the finger holds; after release it
    // springs back to exactly 0.
    Drag({0, 60}, {0, -60});
    EXPECT_LT(view.Offset(), 0);
    Up({0, -60});
    Pass(1s);
    EXPECT_EQ(view.Offset(), 0);

    // The wheel asks for more than there is, so the view rests at its end: 1000 of content less
    // 200 of view. Shrinking the content to 250 then brings the offset to 50.
    Send({.kind = InputEvent::Kind::Wheel, .position = {640, 360}, .wheel = {0, -50}});
    Pass(1s);
    EXPECT_EQ(view.Offset(), 800);
    Get<Widget>("b").SetSize({100, 250});
    Frame();
    EXPECT_EQ(view.Offset(), 50);
}

TEST_F(ScrollTest, NestedViewsShareDragsByDirectionAndPagesSettle) {
    Show(R"(<ScrollView name="pages" size="200" direction="horizontal"><Pages>
              <ScrollView name="inner"><Widget height="900"/></ScrollView><Widget repeat="2"/>
            </Pages></ScrollView>)");
    // Mostly vertical, so the inner view takes it; the next drag is mostly horizontal and moves
    // the pages by 120, which settles on the next full page at 200.
    Drag({0, -50}, {10, 50});
    Up({10, 50});
    EXPECT_GT(Get<ScrollView>("inner").Offset(), 0);
    EXPECT_EQ(Get<ScrollView>("pages").Offset(), 0);
    Drag({60, 0}, {-60, 10});
    Up({-60, 10});
    Pass(1s);
    EXPECT_EQ(Get<ScrollView>("pages").Offset(), 200);
}

TEST_F(ScrollTest, AListMakesCellsOnlyForWhatShows) {
    Show(R"(<ListView name="list" size="200 100" gap="0" columns="2" empty="Trống">
              <cell><Label height="60"/></cell></ListView>)");
    auto& list = Get<ListView>("list");
    int fills = 0;
    list.Bind<Label>(this, [&](Label& cell, int index) {
        ++fills;
        cell.SetText(std::to_string(index));
    });
    // Two rows of 60 touch the 100 high view, giving four cells. The odd count leaves item 10000
    // alone in the last row.
    list.Reload(10'001);
    EXPECT_THAT(Texts(), ElementsAre("0", "1", "2", "3"));
    Pass(100ms);
    EXPECT_EQ(fills, 4);

    list.ScrollTo(5001);
    // Cells are compared in any order, since scrolling need not keep their node order.
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("5000", "5001", "5002", "5003"));
    list.ScrollToEnd();
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("9998", "9999", "10000"));
    EXPECT_LT(list.GetNode().ChildCount(), 10);

    list.Reload(1, ListView::Scroll::Keep);
    EXPECT_THAT(Texts(), ElementsAre("0"));
    list.Reload(0);
    EXPECT_THAT(Texts(), ElementsAre("Trống"));
}

TEST_F(ScrollTest, AListMeasuresRowsThatHaveNoFixedHeight) {
    Show(R"(<ListView name="list" size="200 400" gap="4"><cell><Column><Label/></Column></cell></ListView>)");
    const std::vector<std::string> lines{"Một", "Một\nHai\nBa", "Một"};
    auto& list = Get<ListView>("list");
    list.Bind<Label>(this, [&](Label& cell, int index) { cell.SetText(lines.at(index)); });
    list.Reload(lines.size());
    EXPECT_NEAR(RectOf("Cell 1").Height(), 3 * RectOf("Cell 0").Height(), 2);
    // The y axis points up, so the next row's top lies one gap below this row's bottom.
    EXPECT_NEAR(RectOf("Cell 2").max.y, RectOf("Cell 1").min.y - 4, 0.01);
}

} // namespace
} // namespace solvarin
