/*
 * Registers a component in its widget's list of parts, whose order is the order in which they
 * paint.
 */
#include "engine/widgets/UiComponent.hpp"

namespace solvarin {

void UiComponent::OnAttach() {
    _widget = &Widget::Of(GetNode());
    _widget->_parts.push_back(this);
    _widget->Invalidate();
}

void UiComponent::SendToBack() {
    std::vector<UiComponent*>& parts = _widget->_parts;
    std::erase(parts, this);
    parts.insert(parts.begin(), this);
}

} // namespace solvarin
