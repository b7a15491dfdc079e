/*
 * Both ways of showing a list clear the strip, then take slots one by one from NextSlot, which
 * builds a slot only when no earlier one is free. The used count splits the slot list in two:
 * those before it are on show, those after it are hidden and wait for the next list.
 */
#include "ui/widgets/items/RewardStrip.hpp"

#include "engine/templates/Templates.hpp"

namespace solvarin {

void RewardStrip::Configure(const Element& element) {
    constexpr float DefaultSlotSize = 64;
    _slotSize = element.Float("slotSize", DefaultSlotSize);
}

void RewardStrip::Show(std::span<const Struct_InfoItemSlot> items) {
    Clear();
    for (const Struct_InfoItemSlot& item : items) {
        if (!item.EquipData) {
            Add(item.IdInfo(), item.Value);
        } else if (ItemSlotUI* slot = NextSlot()) {
            slot->Init(item, ItemState::JUST_Watch);
        }
    }
}

void RewardStrip::Clear() {
    for (ItemSlotUI* slot : Slots()) {
        slot->Dispose();
        slot->SetVisible(false);
    }
    // Slots() spans only the used slots, so the count may drop to 0 only after the loop has
    // emptied them.
    _used = 0;
}

void RewardStrip::Add(std::int32_t itemId, std::int64_t count) {
    if (ItemSlotUI* slot = NextSlot()) {
        slot->InitShowSmallInfo(itemId, count);
    }
}

void RewardStrip::Add(const EquipPB& equip) {
    if (ItemSlotUI* slot = NextSlot()) {
        slot->Init(equip, ItemState::JUST_Watch);
    }
}

ItemSlotUI* RewardStrip::NextSlot() {
    // At the cap, further rewards are dropped silently, since callers skip a null slot.
    if (_used == MostSlots) {
        return nullptr;
    }
    // The used count never passes the list's size, so equality means that no spare is left. After
    // showing 5 rewards and then 7, 5 slots are reused and 2 are made.
    if (_used == _slots.size()) {
        _slots.push_back(&Templates::Instantiate<ItemSlotUI>(ItemSlotUI::TemplatePath, &GetNode()));
        _slots.back()->GetWidget().SetSize({_slotSize, _slotSize});
    }
    ItemSlotUI* slot = _slots[_used++];
    slot->SetVisible(true);
    return slot;
}

} // namespace solvarin
