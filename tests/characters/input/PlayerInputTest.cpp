/*
 * Follows key presses, the joystick and shortcuts through the game's input to the character's
 * motor and to the requests sent for them. Requests are emptied before a measured span, because
 * comparisons are against the exact list.
 */
#include "engine/platform/Preferences.hpp"
#include "tests/characters/CharacterFixture.hpp"

namespace solvarin {
namespace {

using PlayerInputTest = CharacterFixture;

TEST_F(PlayerInputTest, APopupStopsTheCharacterOnce) {
    Hold(Key::D);
    Step(5);
    EXPECT_GT(Motor().Velocity().x, 0);
    TakeRequests();

    Game().Call_Plus_OpenPopupUI();
    Step(5);
    EXPECT_FALSE(Me().CheckMove());
    // Five steps pass with the key still held, yet the stop is sent once and not in each step.
    EXPECT_EQ(TakeRequests(), (Lines{"2,10", "2,11"}));
}

TEST_F(PlayerInputTest, TheJoystickOverridesTheKeyboardAndItsTremorIsNotSent) {
    Hold(Key::LeftArrow);
    Game().Input().JoystickInput({1, 0});
    Step(2);
    EXPECT_EQ(Motor().Input(), (Vec2{1, 0}));
    TakeRequests();

    // A change of 0.005 is too small to be worth a request.
    Game().Input().JoystickInput({0.995f, 0});
    Step();
    EXPECT_EQ(TakeRequests(), Lines{});

    // Held and let go while the joystick rests in one place.
    Game().Input().OnClickJump(true);
    Step(5);
    EXPECT_FALSE(Motor().IsGrounded());
    Game().Input().OnClickJump(false);
    Step();
    // One request for the press and one for the release, although the joystick's direction did not
    // change.
    EXPECT_EQ(TakeRequests(), (Lines{"2,10", "2,10"}));

    // A joystick at zero gives control back to the keyboard, where the left arrow is still held.
    Game().Input().JoystickInput({});
    Step();
    EXPECT_EQ(Motor().Input(), (Vec2{-1, 0}));
}

TEST_F(PlayerInputTest, ShortcutsToggleTheirWindowsAndActionsGoWithTheMap) {
    const auto note = [this](std::string name) {
        return Callback<bool>(&observer, [=, this](bool open) { heard.push_back(name + (open ? "+" : "-")); });
    };
    Game().Input().RegisterCallbackToggle(InputId::OpenAuto, note("auto"));
    Game().Input().RegisterCallbackToggle(InputId::OpenCuaHang, note("shop"));
    Game().Input().RegisterCallbackAction(InputId::Tab, {&observer, [this] { heard.push_back("tab"); }});
    for (const Key key : {Key::Tab, Key::F4, Key::F4, Key::F2, Key::F2}) {
        Press(key);
    }
    // Only the actions are cleared, so the second Tab adds nothing to the list.
    Game().Input().ClearCallbackAction();
    Press(Key::Tab);
    EXPECT_EQ(heard, (Lines{"tab", "shop+", "shop-", "auto+", "auto+"}));
}

TEST_F(PlayerInputTest, TheJumpKeyCanBeChangedAndANonsenseBindingKeepsItsDefault) {
    Game().Input().StartAssignment("KeyInputJump");
    // This press is used up by the assignment and causes no jump; the next one jumps.
    Press(Key::X);
    EXPECT_TRUE(Motor().IsGrounded());
    Press(Key::X, 5);
    EXPECT_FALSE(Motor().IsGrounded());

    // A name that fits no key falls back to Z for the dash alone, while the stored jump key stays
    // X.
    Service<Preferences>().SetString("KeyInputDash", "no such key");
    EXPECT_EQ(KeyBindings::Load().Jump, Key::X);
    EXPECT_EQ(KeyBindings::Load().Dash, Key::Z);
}

TEST_F(PlayerInputTest, AJoinAddsNoListener) {
    // Counted before the character is put on the map again, so a listener added twice would show.
    const std::size_t listeners = Game().Hub().NotifyChangeEquipSkill.Count();
    PutMeOnTheMap();
    EXPECT_EQ(Game().Hub().NotifyChangeEquipSkill.Count(), listeners);
    EXPECT_EQ(Me().PlayerAttacked.Count(), 2u);
}

} // namespace
} // namespace solvarin
