/*
 * Checks three scrolling and stepping widgets: a paged view that settles on a page, the inventory
 * pages inside it, and a prize wheel that steps a marker along its slots. Both fixtures register
 * the core components, build a small layout and then drive it with gestures or calls and passing
 * time. For the view, the scroll offset and a string of dots show the page reached. For the wheel,
 * the callback notes when it ran and which slot was marked.
 */
#include "core/CoreComponents.hpp"
#include "core/ui/InventoryPage.hpp"
#include "core/ui/SpineSelectSlot.hpp"
#include "core/ui/SwipeScollView.hpp"
#include "engine/base/Time.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

using testing::ElementsAre;

class SwipeScollViewTest : public UiFixture {
protected:
    SwipeScollViewTest() {
        RegisterCoreComponents(Service<ComponentRegistry>());
        // The template must be defined before AddPage refers to it. Its 20 slots start inactive,
        // so a slot counts as shown once a page switches it on.
        Templates::Define("Page",
                          R"(<Grid component="InventoryPage"><Widget repeat="20" size="20" active="false"/></Grid>)");
        Show(R"(<PagedView name="view" size="300"/>)");
        view = &Get<SwipeScollView>("view");
        view->AddPage("Page", 4);
        Pass(200ms);
    }

    static float Offset() { return Get<ScrollView>("scrollbar").Offset(); }

    // Writes one character per page, with O for a lit dot, so that ".O.." means the second of four
    // pages.
    static std::string Dots() {
        std::string dots;
        for (const auto& dot : Named("btnPageParent").Children()) {
            dots += dot->Find("On")->IsActiveSelf() ? 'O' : '.';
        }
        return dots;
    }

    SwipeScollView* view;
};

TEST_F(SwipeScollViewTest, GlidesToTheNearestPageOnceReleased) {
    Drag({140, 0}, {-265, 0});
    // While the finger is down nothing pulls the view back: it stays at 140 + 265 = 405.
    Pass(200ms);
    EXPECT_NEAR(Offset(), 405, 0.1);
    Up({-265, 0});
    // The release already moves it a tenth of the 105 that separate it from the page at 300, which
    // is 10.5.
    EXPECT_NEAR(Offset(), 394.5, 0.1);
    Pass(2s);
    EXPECT_NEAR(Offset(), 300, 0.01);
    EXPECT_EQ(Dots(), ".O..");
}

TEST_F(SwipeScollViewTest, DotsLeadToTheirPagesAndStopAtTheEnds) {
    view->PrepDot();
    EXPECT_EQ(Dots(), "O...");
    Tap(Widget::Of(Named("btnPageParent").Child(3)).CanvasRect().Center());
    // The dots change at once, before the view has glided there. Stepping past either end leaves
    // the page as it is.
    view->NextDot();
    EXPECT_EQ(Dots(), "...O");
    Pass(2s);
    // Pages are 300 wide, so the fourth lies at 900.
    EXPECT_NEAR(Offset(), 900, 0.01);
    view->PrepDot();
    Pass(2s);
    EXPECT_NEAR(Offset(), 600, 0.01);
    EXPECT_EQ(Dots(), "..O.");
}

TEST_F(SwipeScollViewTest, ShowsSlotsPageByPage) {
    const auto shown = [this](int page) {
        return view->GetPage(page).GetComponent<InventoryPage>()->GetListItemChildActive<Widget>().size();
    };
    view->AddSlot(45);
    view->GetPage().GetComponent<InventoryPage>()->SetSizeHolder(7);
    // 45 slots fill the pages as 20, 20, 5 and 0. The current page, the first, is then cut to 7
    // without moving slots onto the others.
    EXPECT_THAT((std::vector{shown(0), shown(1), shown(2), shown(3)}), ElementsAre(7, 20, 5, 0));
    // A count of zero shows the slots of the pages in full instead of emptying them.
    view->AddSlot(0);
    EXPECT_EQ(shown(3), 20u);
}

class SpineSelectSlotTest : public UiFixture {
protected:
    SpineSelectSlotTest() {
        RegisterCoreComponents(Service<ComponentRegistry>());
        Show(R"(<Row name="wheel" component="SpineSelectSlot" Speed="20" size="800 100">
                  <Widget name="ListSlot" repeat="8" width="100"/><Widget name="selectEfx" anchor="center" size="100"/>
                </Row>)");
        wheel = &Get<SpineSelectSlot>("wheel");
        // Each call notes the time since start and the slot marked at that moment.
        wheel->SetActionWhenSpineDone({this, [this] { done.emplace_back(Time::NowMs() - start, MarkedSlot()); }});
    }

    // The row is 800 wide with its origin in the middle, so adding 400 and dividing by 100 gives
    // an index from 0 to 7.
    static int MarkedSlot() { return static_cast<int>(RectOf("selectEfx").Center().x + 400) / 100; }

    // Resets the clock the callback measures against. Calling the wheel directly leaves that clock
    // alone.
    void StartTarget(int slot) {
        start = Time::NowMs();
        wheel->StartTarget(slot);
    }

    SpineSelectSlot* wheel;
    std::int64_t start = 0;
    std::vector<std::pair<std::int64_t, int>> done;
};

auto DoneAt(std::int64_t milliseconds, int slot) {
    // Steps happen on frames, so a run may end up to 130 ms late but not early.
    return testing::Pair(testing::AllOf(testing::Ge(milliseconds), testing::Le(milliseconds + 130)), slot);
}

TEST_F(SpineSelectSlotTest, APrizeRunLapsThenSlowsOntoItsSlot) {
    StartTarget(6);
    // Asked while the first run is under way, and ignored: the list at the end has two entries,
    // neither of them for this slot.
    wheel->StartTarget(1);
    Pass(4s);
    StartTarget(3);
    Pass(3400ms);
    // The marker outlasts the callback: it is still lit 3.4 s after the start and gone by 3.8 s.
    EXPECT_TRUE(Named("selectEfx").IsActiveSelf());
    Pass(400ms);
    EXPECT_FALSE(Named("selectEfx").IsActiveSelf());
    // Targets count from one, indices from zero. The first run makes a lap of 8 quick steps and 5
    // slow ones from 0 to index 5. The second starts where that ended: after its lap it is at 5
    // again, and 5 more steps lead past the end to 2.
    EXPECT_THAT(done, ElementsAre(DoneAt(8 * 100 + 5 * 250, 5), DoneAt(8 * 100 + 5 * 250, 2)));
}

TEST_F(SpineSelectSlotTest, AFreeRunActsMidwayAndEndsOnTheFirstSlot) {
    start = Time::NowMs();
    wheel->StartSpine(3);
    Pass(1700ms);
    // The callback runs after three steps of 100 ms, on index 3, while the wheel goes on turning
    // for more than another second.
    EXPECT_THAT(done, ElementsAre(DoneAt(300, 3)));
    EXPECT_TRUE(wheel->IsSpinning());
    Pass(400ms);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(MarkedSlot(), 0);
}

TEST_F(SpineSelectSlotTest, ARunEndsWhenItsSlotDoesNotExistOrTheWheelIsHidden) {
    // Just outside the eight slots on both sides, and the lowest int, from which subtracting one
    // would overflow. Each run ends within a second and still calls back, so a waiting caller is
    // released.
    for (const int slot : {0, 9, std::numeric_limits<int>::min()}) {
        StartTarget(slot);
        Pass(1s);
        EXPECT_FALSE(wheel->IsSpinning()) << slot;
    }
    EXPECT_EQ(std::exchange(done, {}).size(), 3u);
    log.lines.clear();

    StartTarget(4);
    Pass(200ms);
    // Hiding the wheel ends the run without a callback and leaves the marker on the target, number
    // 4 at index 3. Showing it again does not resume the run.
    Named("wheel").SetActive(false);
    Named("wheel").SetActive(true);
    Pass(4s);
    EXPECT_THAT(done, ElementsAre());
    EXPECT_EQ(MarkedSlot(), 3);
}

} // namespace
} // namespace solvarin
