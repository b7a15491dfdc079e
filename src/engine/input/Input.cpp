/*
 * Turns posted input events into key, button and pointer state that holds still for a frame.
 * `Post` only queues; `BeginFrame`, run in the input phase, clears the last frame's edges and then
 * applies the queue in order.
 */
#include "engine/input/Input.hpp"

#include "engine/Engine.hpp"

#include <algorithm>

namespace solvarin {

using Kind = InputEvent::Kind;

// A press and release within one frame leave both edges set and `held` false, so a quick tap is
// still seen. A repeated down while held is no new edge.
void Input::State::Set(bool down) {
    wentDown |= down && !held;
    wentUp |= !down && held;
    held = down;
}

Input::Input() {
    Engine::Current().On(Phase::Input).Add(this, &Input::BeginFrame);
}

void Input::Post(InputEvent event) {
    _queued.push_back(std::move(event));
}

// Queues releases for whatever is held now; the state itself changes at the next `BeginFrame`.
void Input::ReleaseAll() {
    for (size_t key = 0; key < _keys.size(); ++key) {
        if (_keys[key].held) {
            Post({.kind = Kind::KeyUp, .key = static_cast<Key>(key)});
        }
    }
    for (const Press& press : _presses) {
        Post({.kind = Kind::PointerCancel,
              .pointer = press.pointer,
              .button = press.button,
              .position = _pointerPosition});
    }
}

void Input::BeginFrame() {
    for (State& key : _keys) {
        key = {.held = key.held};
    }
    for (State& button : _buttons) {
        button = {.held = button.held};
    }

    // The applied events stay in `_events` until the next frame, while new posts gather in the
    // other buffer.
    _events.swap(_queued);
    _queued.clear();
    for (const InputEvent& event : _events) {
        Apply(event);
    }
}

Vec2 Input::Axes() const {
    const auto push = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    // Opposite keys cancel out. A diagonal gives {1, 1}, which is longer than 1.
    return {push(Key::RightArrow, Key::D) - push(Key::LeftArrow, Key::A),
            push(Key::UpArrow, Key::W) - push(Key::DownArrow, Key::S)};
}

Input::State Input::StateOf(Key key) const {
    // Capture only hides the keys: `Apply` goes on tracking them, so a key still held shows again
    // afterwards.
    if (_keyboardCaptured || key == Key::None || key >= Key::Count) {
        return {};
    }
    return _keys[static_cast<size_t>(key)];
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            _keys.at(static_cast<size_t>(event.key)).Set(event.kind == Kind::KeyDown);
            break;
        case Kind::PointerDown:
        case Kind::PointerUp:
        case Kind::PointerCancel: {
            const Press press{event.pointer, event.button};
            State& button = _buttons[static_cast<size_t>(event.button)];
            // Erasing first keeps a repeated down from counting twice, which would leave the
            // button held after one up.
            std::erase(_presses, press);
            if (event.kind == Kind::PointerDown) {
                _presses.push_back(press);
                // A second finger counts as a new press although the button is already held, where
                // `Set` alone would see no edge.
                button.wentDown = true;
            }
            // The left button is held for as long as any finger is.
            button.Set(std::ranges::count(_presses, event.button, &Press::button) > 0);
            _pointerPosition = event.position;
            break;
        }
        case Kind::PointerMove:
            _pointerPosition = event.position;
            break;
        case Kind::Wheel:
        case Kind::Text:
        case Kind::Composition:
            break;
    }
}

} // namespace solvarin
