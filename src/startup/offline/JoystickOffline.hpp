#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/Widget.hpp"

namespace solvarin {

/// The touch stick of the offline game, which knows only left and right.
class JoystickOffline : public Component, public PointerHandler {
public:
    /// -1, 0 or 1.
    Event<int> Steered;

    void OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent&) override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Deflect({}); }
    void OnPointerUp(const PointerEvent&) override { Deflect({}); }
    void OnPointerExit(const PointerEvent&) override { Deflect({}); }

private:
    /// `inputVector` is at most 1 long.
    void Deflect(Vec2 inputVector);

    Bound<Widget> joystickBackground{this, "joystickBackground"};
    Bound<Widget> handle{this, "handle"};
};

} // namespace solvarin
