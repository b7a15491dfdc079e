#pragma once

#include "engine/base/Math.hpp"
#include "engine/input/Input.hpp"

#include <string_view>

/// A keyboard, a mouse and a touch screen for scripts. Their events enter the system's queue, where those of real
/// devices arrive, and are seen in the next frame. Positions are window pixels from the lower left corner.
namespace solvarin::VirtualDevices {

void SetKey(Key key, bool down, bool control = false);
void Type(std::string_view text);

void MoveMouse(Vec2 position);
void SetMouseButton(MouseButton button, bool down, Vec2 position);
void TurnWheel(float notches);

/// `phase` is `PointerDown`, `PointerMove` or `PointerUp`.
void Touch(int finger, InputEvent::Kind phase, Vec2 position);

} // namespace solvarin::VirtualDevices
