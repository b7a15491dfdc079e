#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of items. A tapped item is either equipment, given as a copy, or the id and count of a stack. Part of
/// `Game().Hub()`.
class ItemHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_MyInv, RemoveSub_MyInv, NotifyMyInv, (const ItemSlotTable&))
    HUB_EVENT(AddSub_UpdateMoney, RemoveSub_UpdateMoney, NotifyMoney, (const Struct_UpdateMoney&))
    /// The server's word on an enhancement, a star or an upgrade, after the piece has been changed.
    HUB_EVENT(AddSub_UpgradeResult, RemoveSub_UpgradeResult, NotifyUpgradeResult, (bool success))
    HUB_EVENT(AddSub_BtnUseHp, RemoveSub_BtnUseHp, NotifyBtnUseHp, (const PBIntLong& beanAndCount))
    HUB_EVENT(AddSub_UpdateNumberSlotBag, RemoveSub_UpdateNumberSlotBag, NotifyNumberSlotBag,
              (std::int32_t bag, std::int32_t chest))
    HUB_EVENT(AddSubShowInfoItem, RemoveSubShowInfoItem, NotifyShowInfoItem,
              (const EquipData*, ItemState, std::int64_t itemId, std::int64_t count))
    HUB_EVENT(AddSub_TimeItems, RemoveSub_TimeItems, NotifyTimeItems, (const RemainingTimes&))
    // clang-format on
};

} // namespace solvarin
