#include "ui/widgets/items/ItemGrid.hpp"

#include "core/ui/InventoryPage.hpp"
#include "engine/base/Log.hpp"

namespace solvarin {

void ItemGrid::OnCreate() {
    _pages = GetNode().GetComponent<SwipeScollView>();
    _slots = GetNode().GetComponentsInChildren<ItemSlotUI>();
}

void ItemGrid::SetCapacity(int capacity) {
    if (capacity > MostSlots) {
        Log::Warning("An item grid shows {} of its {} slots", MostSlots, capacity);
        capacity = MostSlots;
    }
    const Node& firstPage = _pages->GetPage();
    const int pageSize = firstPage.GetComponent<InventoryPage>()->GetPageSize();
    while (pageSize > 0 && _pages->GetPageCount() * pageSize < capacity) {
        _pages->AddPage(*firstPage.SourceElement());
    }
    _slots = GetNode().GetComponentsInChildren<ItemSlotUI>();
    for (int i = 0; i < std::ssize(_slots); ++i) {
        _slots[i]->SetVisible(i < capacity);
    }
}

void ItemGrid::Show(std::span<const Struct_InfoItemSlot> items, ItemState state, const Filter& passes) {
    auto slot = _slots.begin();
    for (const Struct_InfoItemSlot& item : items) {
        if (slot != _slots.end() && (!passes || passes(item))) {
            (*slot++)->Init(item, state);
        }
    }
    for (; slot != _slots.end(); ++slot) {
        (*slot)->Dispose();
    }
}

} // namespace solvarin
