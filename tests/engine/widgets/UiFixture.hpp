/*
 * Gives widget tests an engine they step by hand, and helpers that show markup, find nodes and
 * send input. Posted events are handled during the frame that Send runs after each one, so results
 * can be checked as soon as a helper returns. Taps, drags and key presses are built from Send, and
 * pointer helpers first turn canvas points into window points.
 */
#pragma once

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/Widget.hpp"
#include "tests/engine/LogCapture.hpp"

#include <gmock/gmock.h>

namespace solvarin {

using namespace std::chrono_literals;

/// An engine with the widgets, and a player's hands. Points are in canvas coordinates.
class UiFixture : public testing::Test, public Object {
protected:
    // The engine member is already built when this body runs, so the registry can be reached here.
    UiFixture() { RegisterWidgetComponents(Service<ComponentRegistry>()); }

    // A single captured log line fails the test, even if its other checks hold.
    void TearDown() override { EXPECT_THAT(log.lines, testing::IsEmpty()); }

    /// Puts the elements on a canvas of their own and runs a frame.
    Node& Show(std::string_view xml, int order = 0) {
        // A path of its own for each call, Test1, Test2 and so on, keeps a second Show from
        // defining the first template again.
        const std::string path = fmt::format("Test{}", ++_shownCount);
        Templates::Define(path, fmt::format("<Canvas order=\"{}\">{}</Canvas>", order, xml));
        Node& canvas = Templates::Instantiate(path);
        Frame();
        return canvas;
    }

    static Node& Named(std::string_view name) { return *Ref<Node>(Scenes::Root().FindByName(name)); }

    template <class T>
    static T& Get(std::string_view name) {
        return *Ref<T>(Named(name).GetComponent<T>());
    }

    static Rect RectOf(std::string_view name) { return Get<Widget>(name).CanvasRect(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const UiSystem::ShownText& shown : Service<UiSystem>().VisibleTexts()) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    void Frame() { engine.Step(10ms); }
    void Pass(std::chrono::milliseconds time) { engine.Advance(time, 10ms); }

    void Send(InputEvent event) {
        // One frame per event means a press and its release are handled in separate frames: a tap
        // takes two, a drag eleven.
        Service<Input>().Post(std::move(event));
        Frame();
    }

    void Pointer(InputEvent::Kind kind, Vec2 point, int pointer = MousePointer) {
        Send({.kind = kind, .pointer = pointer, .position = Service<UiSystem>().CanvasToWindow().Point(point)});
    }

    void Down(Vec2 point, int pointer = MousePointer) { Pointer(InputEvent::Kind::PointerDown, point, pointer); }
    void Move(Vec2 point, int pointer = MousePointer) { Pointer(InputEvent::Kind::PointerMove, point, pointer); }
    void Up(Vec2 point, int pointer = MousePointer) { Pointer(InputEvent::Kind::PointerUp, point, pointer); }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    void Tap(std::string_view name) { Tap(RectOf(name).Center()); }

    /// Presses and moves in ten steps, and leaves the pointer down.
    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        for (int step = 1; step <= 10; ++step) {
            // From -60 to 60 this moves 12 at a time and ends exactly on the target; the caller
            // still has to send Up.
            Move(Lerp(from, to, static_cast<float>(step) / 10));
        }
    }

    void Type(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

    void Press(Key key, bool control = false, bool shift = false) {
        Send({.kind = InputEvent::Kind::KeyDown, .key = key, .shift = shift, .control = control});
        Send({.kind = InputEvent::Kind::KeyUp, .key = key});
    }

    // Declared before the engine, so it is there while the engine starts and is destroyed after
    // it.
    LogCapture log;
    Engine engine{{.seed = 1}};

private:
    int _shownCount = 0;
};

} // namespace solvarin
