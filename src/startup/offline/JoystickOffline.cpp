/*
 * Turns a press or drag into a handle position and a direction of -1, 0 or 1, sent through
 * Steered; letting go sends 0.
 */
#include "startup/offline/JoystickOffline.hpp"

#include "engine/Engine.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "ui/widgets/ClickAction.hpp"

namespace solvarin {
namespace {

constexpr float DeadZone = 0.25f;

} // namespace

void JoystickOffline::OnPointerDown(const PointerEvent& event) {
    // A ClickAction under the pointer takes the press before the stick does.
    for (const Node* touched : Service<UiSystem>().HitTestAll(event.windowPosition)) {
        if (const auto* action = touched->GetComponent<ClickAction>()) {
            action->call();
            return;
        }
    }
    OnDrag(event);
}

void JoystickOffline::OnDrag(const PointerEvent& event) {
    const Rect base = joystickBackground->LocalRect();
    const Vec2 local = joystickBackground->ToLocal(event.position) - base.Center();
    const Vec2 inputVector{local.x / base.Width() * 2, local.y / base.Height() * 2};
    // A base without width or height would divide by zero; such input is dropped.
    if (inputVector.IsFinite()) {
        Deflect(inputVector.Length() > 1 ? inputVector.Normalized() : inputVector);
    }
}

void JoystickOffline::Deflect(Vec2 inputVector) {
    handle->SetAnchoredPosition(inputVector * joystickBackground->Size() / 2);
    // Each comparison counts as 0 or 1: x = 0.5 gives 1 - 0 = 1, and x = 0.2 gives 0.
    Steered((inputVector.x > DeadZone) - (inputVector.x < -DeadZone));
}

} // namespace solvarin
