#pragma once

#include "engine/base/Math.hpp"
#include "engine/base/Object.hpp"
#include "engine/input/Key.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace solvarin {

enum class MouseButton : uint8_t { Left, Right, Middle };

/// The pointer id of the mouse. Fingers count from 1.
constexpr int MousePointer = 0;

struct InputEvent {
    enum class Kind : uint8_t {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel, ///< The window lost the pointer while it was down: end the press without a click.
        Wheel,
        Text,        ///< Typed text, to be inserted.
        Composition, ///< What the input method holds but has not committed yet; empty when it is done.
    };

    Kind kind = Kind::PointerMove;

    Key key = Key::None;
    bool repeat = false; ///< The key is being held.
    bool shift = false;
    bool control = false;

    int pointer = MousePointer;
    MouseButton button = MouseButton::Left; ///< A finger is the left button.
    int clicks = 1;                         ///< 2 for the second press of a double click.
    Vec2 position;                          ///< In window pixels from the lower left corner.
    Vec2 wheel;                             ///< In notches; y is positive away from the user.

    std::string text;
};

/// The keyboard and the pointers as they are in this frame: `Service<Input>()`.
class Input : public Object {
public:
    /// Begins a frame in every `Phase::Input`, ahead of the listeners that are added after it.
    Input();

    /// Queues an event for the next frame. The window calls it, and so can a test.
    void Post(InputEvent event);

    /// Queues the release of every key and pointer, for when the window loses the focus.
    void ReleaseAll();

    /// This frame's events in the order of their arrival.
    std::span<const InputEvent> Events() const { return _events; }

    /// While a text field has the keyboard, the key queries and axes below report nothing; `Events` still does.
    void SetKeyboardCaptured(bool captured) { _keyboardCaptured = captured; }
    bool IsKeyboardCaptured() const { return _keyboardCaptured; }

    bool IsHeld(Key key) const { return StateOf(key).held; }
    bool WentDown(Key key) const { return StateOf(key).wentDown; }
    bool WentUp(Key key) const { return StateOf(key).wentUp; }

    /// -1, 0 or 1 on each axis, from the arrow keys and W, A, S, D.
    Vec2 Axes() const;

    /// A finger counts as the left button.
    bool IsHeld(MouseButton button) const { return StateOf(button).held; }
    bool WentDown(MouseButton button) const { return StateOf(button).wentDown; }
    bool WentUp(MouseButton button) const { return StateOf(button).wentUp; }

    /// Where the mouse or a finger was last seen, in window pixels from the lower left corner.
    Vec2 PointerPosition() const { return _pointerPosition; }

private:
    struct State {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;

        void Set(bool down);
    };

    struct Press {
        int pointer;
        MouseButton button;

        bool operator==(const Press&) const = default;
    };

    void BeginFrame();
    State StateOf(Key key) const;
    State StateOf(MouseButton button) const { return _buttons[static_cast<size_t>(button)]; }
    void Apply(const InputEvent& event);

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    std::array<State, static_cast<size_t>(Key::Count)> _keys;
    std::array<State, 3> _buttons;
    std::vector<Press> _presses;
    Vec2 _pointerPosition;
    bool _keyboardCaptured = false;
};

} // namespace solvarin
