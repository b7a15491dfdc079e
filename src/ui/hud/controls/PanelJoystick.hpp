#pragma once

#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/Widget.hpp"
#include "ui/Panelbase.hpp"

#include <optional>

namespace solvarin {

/// The touch joystick. A press in its area selects the unit under it, or else brings the pad under the finger.
class PanelJoystick final : public Panelbase, public PointerHandler {
public:
    /// -1, 0 or 1 on each axis, for an offset in radii of the pad. The dead zone does not reach downwards.
    static Vec2 DirectionOf(Vec2 inputVector);

    void Init() override;

    /// Centres the knob and stops the character.
    void Dispose() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Bound<Widget> joystickBackground{this, "joystickBackground"};
    Bound<Widget> handle{this, "handle"};
    Vec2 _restPosition;
    float _restAlpha = 1;

    /// The pointer that steers; others are ignored until it is lifted.
    std::optional<int> _finger;
    bool _hasDragged = false;
};

} // namespace solvarin
