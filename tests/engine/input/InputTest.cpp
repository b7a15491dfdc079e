/*
 * Drives the input service through virtual devices and a headless window, and checks what a game
 * would read from it in each frame. Device calls come first, then Frame hands them to the input
 * and steps the engine, and only then are the held keys, presses, axes and pointer events looked
 * at. The key names and codes are tested apart from that, without an engine.
 */
#include "engine/input/Input.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/KeyCodes.hpp"
#include "engine/platform/VirtualDevices.hpp"
#include "engine/platform/Window.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

using Kind = InputEvent::Kind;

class InputTest : public testing::Test {
protected:
    InputTest() { Service<Window>().Open({.headless = true}); }

    // Polling comes before the step, so the step already sees this frame's input.
    void Frame() {
        Service<Window>().Poll(input);
        engine.Step(std::chrono::milliseconds(20));
    }

    Engine engine;
    Input& input = Service<Input>();
};

TEST(Key, EveryKeySurvivesItsNameAndItsCode) {
    // Starts at 1, so the key with the value 0 is left out of the round trip.
    for (int number = 1; number < static_cast<int>(Key::Count); ++number) {
        const auto key = static_cast<Key>(number);
        EXPECT_EQ(ParseKey(KeyName(key)), key);
        EXPECT_EQ(KeyFromCode(CodeOfKey(key)), key) << KeyName(key);
    }
    EXPECT_EQ(ParseKey("left"), Key::LeftArrow);
    EXPECT_EQ(ParseKey("1"), Key::Alpha1);
    EXPECT_FALSE(ParseKey("Joystick"));
}

TEST_F(InputTest, APressIsNewsForOneFrameEvenWhenItIsShorterThanThat) {
    VirtualDevices::SetKey(Key::RightArrow, true);
    VirtualDevices::SetKey(Key::Space, true);
    // Down and up arrive in the same frame: the press must still be reported, although the key is
    // no longer held at the end.
    VirtualDevices::SetKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(input.WentDown(Key::Space));
    EXPECT_FALSE(input.IsHeld(Key::Space));

    // A second down for a key that is already held is no new press, but the key goes on steering
    // the axes.
    VirtualDevices::SetKey(Key::RightArrow, true);
    Frame();
    EXPECT_FALSE(input.WentDown(Key::Space));
    EXPECT_FALSE(input.WentDown(Key::RightArrow));
    EXPECT_EQ(input.Axes(), (Vec2{1, 0}));

    // The right arrow is still down here; capturing the keyboard alone brings the axes to zero.
    input.SetKeyboardCaptured(true);
    EXPECT_EQ(input.Axes(), Vec2{});
}

TEST_F(InputTest, FingersKeepTheirIdsAndHoldTheLeftButtonTogether) {
    VirtualDevices::Touch(70, Kind::PointerDown, {320, 180});
    VirtualDevices::Touch(90, Kind::PointerDown, {640, 360});
    // The first finger leaves while the second stays, so the left button remains held. The
    // device's ids 70 and 90 show up as pointers 1 and 2.
    VirtualDevices::Touch(70, Kind::PointerUp, {320, 180});
    VirtualDevices::Touch(90, Kind::PointerMove, {960, 540});
    Frame();
    ASSERT_EQ(input.Events().size(), 4u);
    EXPECT_EQ(input.Events()[2].pointer, 1);
    EXPECT_EQ(input.Events()[3].pointer, 2);
    EXPECT_EQ(input.PointerPosition(), (Vec2{960, 540}));
    EXPECT_TRUE(input.IsHeld(MouseButton::Left));
}

TEST_F(InputTest, LosingTheFocusLeavesNothingHeld) {
    VirtualDevices::SetKey(Key::A, true);
    VirtualDevices::SetMouseButton(MouseButton::Left, true, {10, 20});
    Frame();
    input.ReleaseAll();
    // No device reports anything for this frame, so the cancel at the end of the events comes from
    // ReleaseAll.
    Frame();
    EXPECT_FALSE(input.IsHeld(Key::A));
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));
    EXPECT_EQ(input.Events().back().kind, Kind::PointerCancel);
}

} // namespace
} // namespace solvarin
