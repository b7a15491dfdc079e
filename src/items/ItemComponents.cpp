#include "items/ItemComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"

namespace solvarin {

void RegisterItemComponents(ComponentRegistry& registry) {
    registry.Add<PopupShowInfoEquip>("PopupShowInfoEquip");
    registry.Add<PopupShowInfoItem>("PopupShowInfoItem");
}

} // namespace solvarin
