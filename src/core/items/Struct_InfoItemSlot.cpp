/*
 * Builds item slots and answers questions about them, then turns a slot back into a record. Where
 * a slot has `EquipData`, the type, id, stars, gems and trade mark come from it; otherwise the
 * catalogue row or a neutral default answers. The equipment constructor builds on the stack
 * constructor and then adds what belongs to the single piece.
 */
#include "core/items/Struct_InfoItemSlot.hpp"

#include "core/items/Icons.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {

ItemType Struct_InfoItemSlot::Type() const {
    return ItemType{EquipData ? static_cast<std::int32_t>(EquipData->type) : IdInfo()};
}

std::int64_t Struct_InfoItemSlot::Id() const {
    return EquipData ? EquipData->id : IdInfo();
}

std::int32_t Struct_InfoItemSlot::IdInfo() const {
    return ItemInfo ? ItemInfo->id : 0;
}

std::shared_ptr<const Sprite> Struct_InfoItemSlot::Icon() const {
    if (!ItemInfo) {
        return nullptr;
    }
    const auto icon = UtilityCode::GetIconItem(ItemInfo->id);
    // An empty slot has returned null above, so the substitute picture is only for an item whose
    // own icon is absent.
    return icon ? icon : UtilityCode::GetIconItem(ItemId(ItemType::NONE));
}

std::int32_t Struct_InfoItemSlot::Star() const {
    return EquipData ? EquipData->star : 0;
}

std::span<const std::int64_t> Struct_InfoItemSlot::ListNgocKham() const {
    // The span views the vector inside `EquipData` and copies nothing, so it must not outlive that
    // record or a change to its gems.
    return EquipData ? EquipData->ListNgocKham : std::span<const std::int64_t>();
}

bool Struct_InfoItemSlot::canTrade() const {
    // The conditional binds last: a piece of equipment decides for itself, and the catalogue's
    // mark counts only for a stack.
    return EquipData ? EquipData->canTrade : ItemInfo && ItemInfo->canTrade == 1;
}

std::int32_t Struct_InfoItemSlot::KyGuiType() const {
    return ItemInfo ? ItemInfo->kiGuiType : 0;
}

namespace UtilityCode {

Struct_InfoItemSlot GetNew_Struct_InfoItemSlot(std::shared_ptr<EquipData> equipData) {
    if (!equipData) {
        return {};
    }
    Struct_InfoItemSlot slot = GetNew_Struct_InfoResouceSlot(equipData->infoId, 1, equipData->state);
    // The level is read before the pointer is moved into the slot; after the move `equipData` is
    // null.
    slot.Enchant = equipData->level;
    slot.EquipData = std::move(equipData);
    return slot;
}

Struct_InfoItemSlot GetNew_Struct_InfoResouceSlot(std::int32_t idItem, std::int64_t value, ItemState state) {
    Struct_InfoItemSlot slot;
    slot.ItemInfo = &GetItemInfoOrPlaceholder(idItem);
    slot.itemState = state;
    slot.Value = value;
    slot.Quality = Enum_ItemEquipQuality{slot.ItemInfo->quality};
    return slot;
}

EquipData GetNew_EquipData(const Struct_InfoItemSlot& slot) {
    EquipData equip;
    // For a stack, `id`, `infoId` and `type` all get the item id: a stack of item 259 gives 259
    // three times.
    equip.id = slot.Id();
    equip.infoId = slot.IdInfo();
    equip.type = TypeEquip{ItemId(slot.Type())};
    equip.state = slot.itemState;
    equip.level = slot.Enchant;
    equip.star = slot.Star();
    equip.ListNgocKham.assign(slot.ListNgocKham().begin(), slot.ListNgocKham().end());
    equip.canTrade = slot.canTrade();
    return equip;
}

EquipPB GetNew_EquipPb(const Struct_InfoItemSlot& slot) {
    const auto gems = slot.ListNgocKham();
    return {.Id = slot.Id(),
            .infoId = slot.IdInfo(),
            .Type = ItemId(slot.Type()),
            .State = static_cast<std::int32_t>(slot.itemState),
            .Level = slot.Enchant,
            .Star = slot.Star(),
            .listNgocKhams = {gems.begin(), gems.end()},
            .canTrade = slot.canTrade()};
}

} // namespace UtilityCode
} // namespace solvarin
