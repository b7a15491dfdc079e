/*
 * Makes a widget the root of its own tree and keeps it registered with the UI system while
 * enabled.
 */
#include "engine/widgets/Canvas.hpp"

#include "engine/Engine.hpp"
#include "engine/templates/Element.hpp"
#include "engine/widgets/UiSystem.hpp"

namespace solvarin {

void Canvas::OnAttach() {
    UiComponent::OnAttach();
    Widget& widget = GetWidget();
    if (Widget* parent = widget.Parent()) {
        // Told while the link still exists; the widget forgets its parent just below.
        parent->OnChildrenChanged();
    }
    widget._isCanvas = true;
    widget._parent = nullptr;
}

void Canvas::Configure(const Element& element) {
    _order = element.Int("order");
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

void Canvas::SetOrder(int order) {
    _order = order;
    if (IsRunning()) {
        // Adding it anew lets the system place it by its new order.
        Service<UiSystem>().Remove(*this);
        Service<UiSystem>().Add(*this);
    }
}

} // namespace solvarin
