/*
 * Turns a touch into one of three things: the selection of a unit, steering, or a click for what
 * lies behind the panel. A press that hits no unit claims _finger and brings the pad there, and
 * drags of that pointer then set the character's direction until it is lifted. _hasDragged tells
 * OnPointerClick whether the touch was used to steer.
 */
#include "ui/hud/controls/PanelJoystick.hpp"

#include "characters/input/PlayerInput.hpp"
#include "characters/target/IClickSelect.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

constexpr float DeadZone = 0.25f;

// The upper limit is fixed at 0.25 while the caller chooses the lower one, so the two directions
// can differ in how soon they react.
float Axis(float offset, float lowest) {
    if (offset > DeadZone) {
        return 1;
    }
    return offset < lowest ? -1 : 0;
}

IClickSelect* SelectableAt(Vec2 windowPoint) {
    for (const Node* node : Service<UiSystem>().HitTestAll(windowPoint)) {
        if (auto* unit = node->GetComponentInParent<IClickSelect>()) {
            return unit;
        }
    }
    return nullptr;
}

} // namespace

Vec2 PanelJoystick::DirectionOf(Vec2 inputVector) {
    // A finger on the centre's line is off it by a rounding error, which must not read as "down".
    constexpr float Level = -1e-4f;
    // (0.2, -0.1) gives (0, -1), but (0.2, 0.1) gives (0, 0).
    return {Axis(inputVector.x, -DeadZone), Axis(inputVector.y, Level)};
}

void PanelJoystick::Init() {
    // Behind every other panel, it gets only the presses that no button takes.
    GetNode().SetAsFirstSibling();
    // Read before a press can move or brighten the pad, as OnPointerUp restores these values.
    _restPosition = joystickBackground->AnchoredPosition();
    _restAlpha = joystickBackground->Alpha();
}

void PanelJoystick::Dispose() {
    handle->SetAnchoredPosition({});
    Game().Input().JoystickInput({});
}

void PanelJoystick::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left) {
        return;
    }
    if (IClickSelect* unit = SelectableAt(event.windowPosition)) {
        unit->OnClickSelect();
    } else if (!_finger) {
        _finger = event.pointer;
        _hasDragged = false;
        joystickBackground->GetNode().SetPosition(event.position);
        joystickBackground->SetAlpha(1);
        // The knob and the direction start from this press at once. The direct call leaves
        // _hasDragged false, so a press without movement still counts as a tap.
        OnDrag(event);
    }
}

bool PanelJoystick::OnBeginDrag(const PointerEvent& event) {
    // While no pointer steers, _finger is empty and equals no pointer.
    const bool steers = event.pointer == _finger;
    _hasDragged |= steers;
    return steers;
}

void PanelJoystick::OnPointerClick(const PointerEvent& event) {
    // A plain tap is meant for what lies behind the area, such as a gate. Units have had theirs on the press.
    if (_hasDragged || SelectableAt(event.windowPosition)) {
        return;
    }
    for (const Node* node : Service<UiSystem>().HitTestAll(event.windowPosition)) {
        auto* behind = node->GetComponentInParent<PointerHandler>();
        // Hits that are widgets themselves are passed over. The first other hit with a handler on
        // it or above it gets the click, and the search ends there.
        if (behind && !node->GetComponent<Widget>()) {
            behind->OnPointerClick(event);
            return;
        }
    }
}

void PanelJoystick::OnDrag(const PointerEvent& event) {
    const float radius = joystickBackground->Size().x / 2;
    Vec2 inputVector = joystickBackground->ToLocal(event.position) / radius;
    // On a pad 200 wide, a finger 150 to the right gives 1.5, which is cut to 1, so the knob stops
    // at the rim, 100 from the centre.
    if (inputVector.Length() > 1) {
        inputVector = inputVector.Normalized();
    }
    handle->SetAnchoredPosition(inputVector * radius);
    Game().Input().JoystickInput(DirectionOf(inputVector));
}

void PanelJoystick::OnPointerExit(const PointerEvent& event) {
    if (event.pointer == _finger) {
        // This leaves _finger claimed, so a further drag of the same pointer steers again.
        Dispose();
    }
}

void PanelJoystick::OnPointerUp(const PointerEvent& event) {
    if (event.pointer != _finger) {
        return;
    }
    _finger.reset();
    joystickBackground->SetAnchoredPosition(_restPosition);
    joystickBackground->SetAlpha(_restAlpha);
    Dispose();
}

} // namespace solvarin
