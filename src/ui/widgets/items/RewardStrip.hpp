#pragma once

#include "ui/widgets/items/ItemSlotUI.hpp"

#include <span>
#include <vector>

namespace solvarin {

/// Fills its row or grid with a view-only slot for each reward: `<Row component="RewardStrip" slotSize="64"/>`.
/// Slots are kept and used again.
class RewardStrip : public Component {
public:
    /// The lists are the server's, and each slot costs memory.
    static constexpr int MostSlots = 500;

    /// Replaces the rewards: `strip->Show(pb.listGifts, &GeneralItemPB::infoId, &GeneralItemPB::Number)`.
    template <class Row, class Id, class Count>
    void Show(const std::vector<Row>& rows, Id Row::* id, Count Row::* count) {
        Clear();
        for (const Row& row : rows) {
            Add(row.*id, row.*count);
        }
    }

    void Show(std::span<const Struct_InfoItemSlot> items);

    void Clear();
    void Add(std::int32_t itemId, std::int64_t count);
    void Add(const EquipPB& equip);

    /// The slots in use, in order.
    std::span<ItemSlotUI* const> Slots() const { return {_slots.data(), _used}; }

protected:
    void Configure(const Element& element) override;

private:
    /// Null when the strip is full.
    ItemSlotUI* NextSlot();

    std::vector<ItemSlotUI*> _slots;
    std::size_t _used = 0;
    float _slotSize = 0;
};

} // namespace solvarin
