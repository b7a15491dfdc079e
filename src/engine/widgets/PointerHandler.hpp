#pragma once

#include "engine/base/Math.hpp"
#include "engine/input/Input.hpp"

namespace solvarin {

struct PointerEvent {
    int pointer = MousePointer;
    MouseButton button = MouseButton::Left;
    int clicks = 1;
    Vec2 position;       ///< In canvas coordinates; `Widget::ToLocal` takes it further.
    Vec2 pressPosition;  ///< Where the pointer went down.
    Vec2 delta;          ///< The move since the previous event; for the wheel, notches.
    Vec2 windowPosition; ///< In window pixels, for the camera.
};

/// Derive a component from this as well to hear of the mouse and fingers over its node's widget or collider.
/// An event goes to the front-most node under the pointer and climbs to the nearest ancestor that wants it.
class PointerHandler {
public:
    /// Whether down, up, click, enter and exit stop here rather than climbing further.
    virtual bool WantsPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}

    /// Follows every down, wherever the pointer is by then; also when another node takes over with a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After the up, when the pointer was released over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// The pressed pointer has moved a little way. Return true to take the drag.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Return true when the turn was used.
    virtual bool OnWheel(const PointerEvent&) { return false; }

protected:
    ~PointerHandler() = default;
};

} // namespace solvarin
