#include "items/ItemComponents.hpp"

#include "items/details/PopupShowInfoEquip.hpp"
#include "items/details/PopupShowInfoItem.hpp"

namespace solvarin {

void RegisterItemComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupShowInfoEquip>(registry);
    RegisterScreen<PopupShowInfoItem>(registry);
}

} // namespace solvarin
