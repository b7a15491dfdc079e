/*
 * Feeds made-up pointer and key input to a running engine and checks which widget or world node
 * answers. A test shows markup on a canvas, sends input at one frame per event, then compares a
 * record kept in order: the clicks gathered through Listen, or the words a Probe has heard.
 * Widgets in front win over those behind, and a world collider gets a point that no widget takes.
 * The later tests use the same taps and drags to work toggles, a slider and a dropdown.
 */
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/controls/Slider.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "tests/engine/widgets/UiFixture.hpp"

namespace solvarin {
namespace {

using testing::ElementsAre;

// Adds one word per callback to a single string, so a test checks the order of events as well as
// their number. OnBeginDrag accepts the drag without adding a word, so a drag first shows as
// "drag".
struct Probe : Component, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    bool OnBeginDrag(const PointerEvent&) override { return true; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string heard;
};

class PointerTest : public UiFixture {
protected:
    // Markup can name component="Probe" only once the type is registered, so this comes before any
    // Show.
    PointerTest() { Service<ComponentRegistry>().Add<Probe>("Probe"); }

    // The handler copies the name, because the click comes long after the caller's string may be
    // gone.
    void Listen(const std::string& name) {
        Get<Button>(name).Clicked.Add(this, [this, name] { clicks.push_back(name); });
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, EscapePressesTheCancelButtonOfTheWindowInFront) {
    Show(R"(<Widget name="back"><Button name="backClose" cancel="true" size="40"/></Widget>)", 1);
    Show(R"(<Widget name="front"><Button name="frontClose" cancel="true" size="40"/><Button name="ok" size="40"/>
            <Widget name="shut" active="false"><Button name="shutClose" cancel="true" size="40"/></Widget></Widget>)",
         2);
    for (const auto* name : {"backClose", "frontClose", "ok", "shutClose"}) {
        Listen(name);
    }
    // Canvas order 2 is in front, so frontClose is pressed; ok is no cancel button and shutClose
    // sits in an inactive widget. Once frontClose is not interactable, the second Escape passes on
    // to backClose.
    Press(Key::Escape);
    Get<Button>("frontClose").SetInteractable(false);
    Press(Key::Escape);
    EXPECT_THAT(clicks, ElementsAre("frontClose", "backClose"));
}

TEST_F(PointerTest, TheFrontMostHittableWidgetTakesTheTap) {
    Show(R"(<Button name="top" size="50" position="200 0"/>)", 5);
    Show(R"(<Button name="back" size="600 100"/>
            <Label text="Chữ" size="50"/>
            <Widget pointer="block" size="50" position="-100 0"/>
            <Button pointer="ignore" size="50" position="100 0"/>
            <Button name="off" interactable="false" size="50" position="-200 0"/>
            <Widget clip="true" size="10"><Button size="50" position="0 30"/></Widget>)");
    for (const char* name : {"top", "back", "off"}) {
        Listen(name);
    }
    // In order: top wins through canvas order 5; the blocking widget swallows its tap; so does
    // off, though it cannot be clicked; the ignoring button lets the tap through to back. At (0,
    // 20) the label takes nothing, and the button that spans y 5 to 55 is clipped to its parent's
    // -5 to 5, so back is clicked again.
    for (const Vec2 point : {Vec2{200, 0}, {-100, 0}, {-200, 0}, {100, 0}, {0, 20}}) {
        Tap(point);
    }
    EXPECT_THAT(clicks, ElementsAre("top", "back", "back"));
}

TEST_F(PointerTest, APressThatEndsElsewhereOrIsCancelledIsNoClick) {
    Show(R"(<Button name="a" size="100"/>)");
    Listen("a");
    // The button reaches from -50 to 50, so a release at x 200 is outside it.
    Down({});
    Up({200, 0});
    Down({});
    Pointer(InputEvent::Kind::PointerCancel, {});
    // Send takes window coordinates, unlike Down and Up; (640, 360) is the middle of the window,
    // where the button stands.
    Send({.kind = InputEvent::Kind::PointerDown, .button = MouseButton::Right, .position = {640, 360}});
    Send({.kind = InputEvent::Kind::PointerUp, .button = MouseButton::Right, .position = {640, 360}});
    Down({});
    // The pressed node is gone, and a frame has run, before the release arrives; the release must
    // cope with that and click nothing.
    Named("a").Destroy();
    Frame();
    Up({});
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(PointerTest, FingersAreFollowedApart) {
    Show(R"(<Widget name="pad" component="Probe" size="200" position="-300 0"/><Button name="a" size="100"/>)");
    Listen("a");
    // The pad spans x -400 to -200. Finger 1 drags inside it, then leaves it, and the pad still
    // hears the drag and the release because the press began there. Finger 2 clicks a in between
    // without disturbing that, and finger 1 lifting over a adds no second click.
    Down({-300, 0}, 1);
    Move({-250, 0}, 1);
    Down({}, 2);
    Up({}, 2);
    Move({0, 0}, 1);
    Up({0, 0}, 1);
    EXPECT_THAT(clicks, ElementsAre("a"));
    EXPECT_EQ(Get<Probe>("pad").heard, "enter down drag exit drag up end ");
}

TEST_F(PointerTest, WorldCollidersGetWhatNoWidgetTakes) {
    RegisterPhysicsComponents(Service<ComponentRegistry>());
    RegisterRenderComponents(Service<ComponentRegistry>());
    // The collider and the camera share a parent at x 50, so the collider lies under the middle of
    // the screen, not at the world's origin.
    Templates::Define("World", R"(<Node position="50 0"><Camera/>
        <BoxCollider name="npc" component="Probe" size="4 4" trigger="true"/></Node>)");
    Templates::Instantiate("World");
    Show(R"(<Button name="a" size="50"/>)");
    Pass(40ms);
    // The button covers -25 to 25 and takes the first tap; the tap at x 100 misses it and reaches
    // the collider.
    Tap(Vec2{});
    EXPECT_EQ(Get<Probe>("npc").heard, "");
    Tap(Vec2{100, 0});
    EXPECT_EQ(Get<Probe>("npc").heard, "enter down up click ");
    // Both lie under the middle of the window, and the widget is listed before the world node.
    EXPECT_THAT(Service<UiSystem>().HitTestAll({640, 360}), ElementsAre(&Named("a"), &Named("npc")));
}

TEST_F(PointerTest, ATapOnTheWorldHoldsWhileTheCameraMovesUnderIt) {
    RegisterPhysicsComponents(Service<ComponentRegistry>());
    RegisterRenderComponents(Service<ComponentRegistry>());
    Templates::Define("World", R"(<Node><Camera name="camera"/>
        <BoxCollider name="npc" component="Probe" size="2 2" trigger="true"/></Node>)");
    Templates::Instantiate("World");
    Pass(40ms);
    Node& camera = Named("camera");
    const Vec2 start = camera.LocalPosition();
    Down(Vec2{});
    // The box is 2 wide, so moving the camera by 3 takes it from under the finger. The probe hears
    // an exit, yet the release still clicks, since the finger itself stayed where it was.
    camera.SetLocalPosition(start + Vec2{3, 0});
    Pass(40ms);
    Up(Vec2{});
    EXPECT_EQ(Get<Probe>("npc").heard, "enter down exit up click ");

    // A finger that slides off is no tap, however the world moves.
    camera.SetLocalPosition(start);
    Pass(40ms);
    Get<Probe>("npc").heard.clear();
    Down(Vec2{});
    Move(Vec2{200, 0});
    Up(Vec2{200, 0});
    EXPECT_EQ(Get<Probe>("npc").heard, "enter down exit drag up end ");
}

TEST_F(PointerTest, KnowsWhatShowsAndWhatIsCovered) {
    Show(R"(<Button name="behind" text="Sau"/>
            <Window title="&lt;b>Tên&lt;/b>" size="400 300">
              <ScrollView><Column><Widget height="900"/><Button name="far" text="Xa"/></Column></ScrollView>
              <Label text="Mờ" alpha="0"/><Label text="Ẩn" active="false"/>
            </Window>)");
    auto& ui = Service<UiSystem>();
    // The covered button's text still counts as shown, while text that is scrolled away,
    // transparent or inactive does not. The title comes out without its bold tags.
    EXPECT_THAT(Texts(), ElementsAre("Sau", "Tên"));
    // Being shown is not enough for a tap point: the window covers behind, and far lies below a
    // 900 high widget in a 300 high window until Reveal scrolls to it.
    EXPECT_FALSE(ui.TapPoint(Named("behind")));
    EXPECT_FALSE(ui.TapPoint(Named("far")));
    EXPECT_EQ(ui.HitTest(ui.TapPoint(Named("btnClose2")).value()), &Named("btnClose2"));
    ui.Reveal(Named("far"));
    EXPECT_EQ(ui.HitTest(ui.TapPoint(Named("far")).value()), &Named("far"));
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    Show(R"(<Row component="ToggleGroup"><Toggle name="a" text="A" on="true"/><Toggle name="b" text="B"/></Row>)");
    for (const std::string name : {"a", "b"}) {
        Get<Toggle>(name).ValueChanged.Add(this, [this, name](bool on) { clicks.push_back(name + (on ? "+" : "-")); });
    }
    // Tapping the toggle that is already on changes nothing, so no event comes. Tapping b turns a
    // off first and then b on. The silent call tells no listener but still turns b off.
    Tap("a");
    Tap("b");
    Get<Toggle>("a").SetOnSilently(true);
    EXPECT_THAT(clicks, ElementsAre("a-", "b+"));
    EXPECT_FALSE(Get<Toggle>("b").IsOn());
}

TEST_F(PointerTest, AToggleGroupTellsWhichOfItsMembersIsOn) {
    Show(R"(<Row name="g" component="ToggleGroup"><Toggle name="a" text="A" on="true"/><Toggle name="b" text="B"/>
              <Toggle name="c" text="C"/></Row>)");
    ToggleGroup& group = *Named("g").GetComponent<ToggleGroup>();
    std::vector<int> selected;
    group.Selected.Add(this, [&](int index) { selected.push_back(index); });
    EXPECT_EQ(group.Count(), 3);
    EXPECT_EQ(group.CurrentIndex(), 0);

    // Selected tells 2 for the tap, then 1 twice, as a repeated Select is told again. Index 7 is
    // past the three members and is ignored, and the silent call moves CurrentIndex to 2 without
    // an event.
    Tap("c");
    group.Select(1);
    group.Select(1); // told again, as a page is opened again
    group.Select(7);
    group.SelectSilently(2);
    EXPECT_THAT(selected, ElementsAre(2, 1, 1));
    EXPECT_EQ(group.CurrentIndex(), 2);
    EXPECT_EQ(group.Member(3), nullptr);
}

TEST_F(PointerTest, ASliderFollowsTheDragInSteps) {
    Show(R"(<Slider name="s" width="236" min="10" max="30" step="5"/>)");
    std::vector<float> values;
    Get<Slider>("s").ValueChanged.Add(this, [&](float value) { values.push_back(value); });
    // The stops are 10, 15, 20, 25 and 30. Ten moves cross them, yet each new value is told once.
    // The drag ends beyond the slider's right end at x 118 and well above it, and the value stays
    // at 30.
    Drag({-45, 0}, {200, 90});
    EXPECT_THAT(values, ElementsAre(15, 20, 25, 30));
}

TEST_F(PointerTest, ADropdownUnfoldsChoosesAndFolds) {
    Show(R"(<Dropdown name="d" width="200"><option text="Một"/><option text="Hai"/></Dropdown>)");
    std::vector<int> values;
    Get<Dropdown>("d").ValueChanged.Add(this, [&](int value) { values.push_back(value); });
    Tap("d");
    EXPECT_THAT(Texts(), ElementsAre("Một", "Một", "Hai"));
    // Child 1 is the second option, which gives value 1. The later tap at (500, 300) lands outside
    // the list and folds it with no change, and SetValue(-1) ends at 0, so the values heard are 1
    // and 0.
    Tap(Widget::Of(Named("Option").Parent()->Child(1)).CanvasRect().Center());
    EXPECT_THAT(Texts(), ElementsAre("Hai"));
    Tap("d");
    Tap(Vec2{500, 300});
    EXPECT_THAT(Texts(), ElementsAre("Hai"));
    Get<Dropdown>("d").SetValue(-1);
    EXPECT_THAT(values, ElementsAre(1, 0));
}

TEST_F(PointerTest, ADropdownListStaysOnTheScreen) {
    std::string options;
    for (int i = 0; i < 20; ++i) {
        options += fmt::format(R"(<option text="{}"/>)", i);
    }
    // Canvas coordinates have their origin in the middle, so the screen is a rectangle centred on
    // zero.
    const Rect screen = Rect::FromCenter({}, Service<UiSystem>().CanvasSize());
    for (const int fromBottom : {40, 300, 640}) {
        SCOPED_TRACE(fromBottom);
        Node& canvas = Show(fmt::format(
            R"(<Dropdown name="d" width="200" anchor="bottom" position="0 {}">{}</Dropdown>)", fromBottom, options));
        Tap("d");
        const Rect list = Widget::Of(Named("Options")).CanvasRect();
        EXPECT_GE(list.min.y, screen.min.y);
        EXPECT_LE(list.max.y, screen.max.y);
        // The old dropdown must be gone before the next round, or the lookups of d and Options
        // could find it instead of the new one.
        canvas.Destroy();
        Frame();
    }
}

} // namespace
} // namespace solvarin
