#pragma once

#include "engine/widgets/PointerHandler.hpp"
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

/// Something that the player works and that can be switched off.
class Control : public UiComponent, public PointerHandler {
public:
    /// A control that is not interactable looks so and ignores the player, but still shields what is behind it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

protected:
    void Configure(const Element& element) override;
    void OnCreate() override { UpdateLook(); }

    virtual void UpdateLook();

    /// Whether the event is the primary button's and the control is there to be worked.
    bool Accepts(const PointerEvent& event) const { return _interactable && event.button == MouseButton::Left; }

private:
    Color _disabledTint;
    bool _interactable = true;
};

} // namespace solvarin
