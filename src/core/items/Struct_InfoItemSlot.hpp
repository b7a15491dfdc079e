#pragma once

#include "core/items/EquipData.hpp"
#include "core/items/ItemType.hpp"

#include <cstdint>
#include <memory>
#include <span>

namespace solvarin {

class Sprite;

/// One item as a widget shows it: a piece of equipment, or a stack of something. Copies share their `EquipData`.
/// A default slot is empty: it has no `ItemInfo`, and its ids are 0.
struct Struct_InfoItemSlot {
    std::shared_ptr<solvarin::EquipData> EquipData; ///< Null for a stack.
    const solvarin::ItemInfo* ItemInfo = nullptr;   ///< Null only in an empty slot.
    ItemState itemState = ItemState::DROP;
    std::int64_t Value = 0;   ///< The count; 1 for equipment.
    std::int32_t Enchant = 0; ///< The enhancement level.
    Enum_ItemEquipQuality Quality = Enum_ItemEquipQuality::White;

    /// The kind of equipment, or the item id of a stack.
    ItemType Type() const;

    /// The id of this very piece, or the item id of a stack. The two ranges overlap.
    std::int64_t Id() const;

    /// The catalogue id.
    std::int32_t IdInfo() const;

    /// A question mark when the item has no picture.
    std::shared_ptr<const Sprite> Icon() const;

    std::int32_t Star() const;
    std::span<const std::int64_t> ListNgocKham() const;
    bool canTrade() const;
    std::int32_t KyGuiType() const;
};

namespace UtilityCode {

/// The slot of a piece of equipment; an empty slot for null.
Struct_InfoItemSlot GetNew_Struct_InfoItemSlot(std::shared_ptr<EquipData> equipData);

/// The slot of a stack. An unknown id is logged and shown as a placeholder that keeps the id.
Struct_InfoItemSlot GetNew_Struct_InfoResouceSlot(std::int32_t idItem, std::int64_t value, ItemState state);

/// What the slot itself tells of its item, as a record; the other fields keep their defaults.
EquipData GetNew_EquipData(const Struct_InfoItemSlot& slot);
EquipPB GetNew_EquipPb(const Struct_InfoItemSlot& slot);

} // namespace UtilityCode
} // namespace solvarin
