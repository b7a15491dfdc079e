/*
 * Keeps whether a control can be worked and tints its widget to match.
 */
#include "engine/widgets/controls/Control.hpp"

#include "engine/templates/Element.hpp"

namespace solvarin {

void Control::Configure(const Element& element) {
    _interactable = element.Bool("interactable", true);
    _disabledTint = element.Colour("disabledTint");
}

void Control::SetInteractable(bool interactable) {
    // The new value is stored first, because overrides of `UpdateLook` ask `IsInteractable`.
    if (std::exchange(_interactable, interactable) != interactable) {
        UpdateLook();
    }
}

void Control::UpdateLook() {
    GetWidget().SetEmphasis(_interactable ? Colors::White : _disabledTint);
}

} // namespace solvarin
