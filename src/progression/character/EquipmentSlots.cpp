/*
 * Places worn items into a row of slots, using an item type's index in Worn as its slot number.
 */
#include "progression/character/EquipmentSlots.hpp"

#include "core/items/ItemType.hpp"
#include "core/items/Struct_InfoItemSlot.hpp"

#include <algorithm>

namespace solvarin {

int EquipmentSlots::SlotOf(TypeEquip type) {
    // VU_KHI gives 0, NGOC 2 and Bangten 13.
    const auto* slot = std::ranges::find(Worn, type);
    return slot == std::end(Worn) ? -1 : static_cast<int>(slot - Worn);
}

void EquipmentSlots::Fill(BoundList<ItemSlotUI>& slots, const std::vector<Struct_InfoItemSlot>& items,
                          const std::function<bool(const Struct_InfoItemSlot&)>& shows, ItemState state) {
    for (ItemSlotUI* slot : slots) {
        slot->Dispose();
    }
    for (const Struct_InfoItemSlot& item : items) {
        const int slot = SlotOf(TypeEquip{ItemId(item.Type())});
        // The list may hold fewer slots than Worn names, hence the upper bound. When two shown
        // items share a type, the later one is drawn.
        if (slot >= 0 && slot < slots.Count() && shows(item)) {
            slots[slot].Init(item, state);
        }
    }
}

} // namespace solvarin
