/*
 * Lays out widgets from templates and compares the boxes they end up with. Most tests name a
 * container "outer" and measure other nodes from its top left corner, which keeps the expected
 * numbers independent of where the canvas puts it. A change to the tree or to a size is followed
 * by a frame or by LayoutNow before boxes are read, since that is when containers place their
 * children again.
 */
#include "engine/widgets/layout/Layout.hpp"

#include "engine/platform/Window.hpp"
#include "engine/widgets/Label.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

class LayoutTest : public UiFixture {
protected:
    /// Left, top, width and height of a node, from the top left corner of "outer".
    static std::vector<int> Box(std::string_view name) {
        const Rect outer = RectOf("outer");
        const Rect rect = RectOf(name);
        std::vector<int> box;
        // The y axis points up, so the distance from the top is taken between the two upper edges.
        for (const float value : {rect.min.x - outer.min.x, outer.max.y - rect.max.y, rect.Width(), rect.Height()}) {
            box.push_back(static_cast<int>(std::round(value)));
        }
        return box;
    }
};

using testing::ElementsAre;

TEST_F(LayoutTest, PlacesAWidgetAsItsAttributesSay) {
    // Padding leaves 380 by 180 for children in the flow, while anchored ones use the full 400 by
    // 200. In the row with shares, 380 - 70 - 2 * 10 leaves 290, split 2 to 1, so x starts at 10 +
    // 70 + 10 + 193.3 + 10 and rounds to 293. In the left-aligned grid, cells of 100 fit three to
    // a line, so the fifth stands second on the second line: 10 + 110 across and 10 + 50 down.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {R"(<Widget name="x"/>)", {10, 10, 380, 180}},
        {R"(<Widget name="x" size="100 50"/>)", {150, 75, 100, 50}},
        {R"(<Widget name="x" anchor="fill" margin="1 2 3 4"/>)", {1, 2, 396, 194}},
        {R"(<Widget name="x" anchor="top-right" size="40" position="-5 -6"/>)", {355, 6, 40, 40}},
        {R"(<Widget name="x" anchor="bottom" pivot="top-left" size="fill 20"/>)", {0, 200, 400, 20}},
        {R"(<Widget name="x" anchor="0.25 0.5" size="50% 10"/>)", {50, 95, 200, 10}},
        {R"(<Row gap="10"><Widget width="70"/><Widget grow="2"/><Widget name="x" grow="1"/></Row>)",
         {293, 10, 97, 180}},
        {R"(<Row justify="between" align="end"><Widget width="70"/><Widget name="x" size="30"/></Row>)",
         {360, 160, 30, 30}},
        {R"(<Column gap="5"><Widget height="20"/><Widget height="9" active="false"/><Widget anchor="top" size="9"/>
            <Widget name="x" height="fill"/><Widget height="30"/></Column>)",
         {10, 35, 380, 120}},
        {R"(<Column name="x" anchor="top-left" padding="4" gap="2"><Widget repeat="3" size="${n}0 10"/></Column>)",
         {0, 0, 38, 42}},
        {R"(<Grid gap="10" align="left"><Widget repeat="4" size="100 40"/><Widget name="x"/></Grid>)",
         {120, 60, 100, 40}},
        {R"(<Grid columns="2" gap="20"><Widget height="30"/><Widget name="x"/></Grid>)", {210, 10, 180, 30}},
        // A line that is not full stands in the middle by what it holds.
        {R"(<Grid gap="10"><Widget size="100 40"/><Widget name="x" size="100 40"/></Grid>)", {205, 10, 100, 40}},
        {R"(<Node><Widget name="x" anchor="left" size="10"/></Node>)", {10, 95, 10, 10}},
    };
    for (const auto& [xml, box] : cases) {
        Node& canvas = Show(fmt::format(R"(<Widget name="outer" size="400 200" padding="10">{}</Widget>)", xml));
        EXPECT_EQ(Box("x"), box) << xml;
        // The old canvas must be gone before the next case, which uses the names "outer" and "x"
        // again.
        canvas.Destroy();
        Frame();
    }
}

TEST_F(LayoutTest, TheCanvasGrowsAlongTheLongerSideOfTheWindow) {
    Service<Window>().Open({.width = 2340, .height = 1080, .headless = true});
    Show(R"(<Widget name="corner" anchor="top-right" size="100"/>)");
    // The shorter side is held at 720, a scale of 1080 / 720 = 1.5, so the width is 2340 / 1.5 =
    // 1560 and the corner's 100 units cover 150 pixels.
    EXPECT_EQ(Service<UiSystem>().CanvasSize(), (Vec2{1560, 720}));
    EXPECT_EQ(Service<UiSystem>().VisibleRect(Named("corner")), (Rect{{2190, 930}, {2340, 1080}}));
}

TEST_F(LayoutTest, AWrappedTextPushesWhatFollowsEvenWhileHidden) {
    Show(R"(<Column name="outer" size="200 auto" active="false">
              <Row><Widget width="50"/><Label name="text" text="Ngắn"/></Row><Widget name="x" height="10"/>
            </Column>)");
    Get<Widget>("outer").LayoutNow();
    const int oneLine = Box("x")[1];
    Get<Label>("text").SetText("Một dòng chữ dài đến mức phải xuống hàng nhiều lần");
    Get<Widget>("outer").LayoutNow();
    // The label gets what the fixed widget leaves of the row, 200 - 50, and wraps at that width.
    EXPECT_EQ(Box("text")[2], 150);
    EXPECT_GT(Box("x")[1], 2 * oneLine);
    EXPECT_EQ(Box("outer")[3], Box("x")[1] + 10);
}

TEST_F(LayoutTest, FollowsChildrenThatComeAndGo) {
    Show(R"(<Row name="outer" size="300 20"><Widget name="a" width="50"/><Widget name="b" width="60"/></Row>)");
    // The copy has the same name and width as "a", so "b" starts at 50 + 50, and at 50 again
    // whichever of the two is destroyed.
    Named("a").Clone(&Named("outer")).SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Box("b")[0], 100);
    Named("a").Destroy();
    Pass(20ms);
    EXPECT_EQ(Box("b")[0], 50);
}

TEST_F(LayoutTest, AMoveOfTheNodeSurvivesTheNextLayout) {
    Show(R"(<Widget name="outer" size="400 200"><Widget name="x" anchor="top-left" size="20"/></Widget>)");
    Named("x").SetLocalPosition({0, 0});
    // Local position 0 is the parent's centre, which lies 200 right of and 100 below the top left
    // anchor. That offset is what is kept, so the wider parent does not shift the box.
    EXPECT_EQ(Get<Widget>("x").AnchoredPosition(), (Vec2{200, -100}));
    Get<Widget>("outer").SetSize({600, 300});
    Frame();
    EXPECT_THAT(Box("x"), ElementsAre(200, 100, 20, 20));
    Get<Widget>("x").SetAnchoredPosition({5, -5});
    EXPECT_THAT(Box("x"), ElementsAre(5, 5, 20, 20));
}

TEST_F(LayoutTest, ALiftedWidgetStaysWhereItWasAndCanBePutBack) {
    Show(R"(<Column name="outer" size="200" anchor="left"><Widget name="x" height="30"/><Widget name="y" height="30"/>
            </Column><Widget name="above" anchor="top" size="50"/>)");
    Widget& lifted = Get<Widget>("x");
    const Widget::Placement placement = lifted.GetPlacement();
    // The column is switched off before the lift; otherwise it would close the gap and move "y"
    // up.
    Get<Column>("outer").SetEnabled(false);
    lifted.LiftTo(Named("above"));
    Frame();
    EXPECT_THAT(Box("x"), ElementsAre(0, 0, 200, 30));
    EXPECT_THAT(Box("y"), ElementsAre(0, 30, 200, 30));

    // The parent comes first, then the placement, and only then the column. The node returns as
    // the last child, so it now stands below "y".
    lifted.GetNode().SetParent(&Named("outer"));
    lifted.SetPlacement(placement);
    Get<Column>("outer").SetEnabled(true);
    Frame();
    EXPECT_THAT(Box("x"), ElementsAre(0, 30, 200, 30));
}

TEST_F(LayoutTest, RefusesALengthThatIsNone) {
    EXPECT_THROW(Show(R"(<Widget width="wide"/>)"), TemplateError);
    EXPECT_THROW(Show(R"(<Widget padding="1 2 3"/>)"), TemplateError);
}

} // namespace
} // namespace solvarin
