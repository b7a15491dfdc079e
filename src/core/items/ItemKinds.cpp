/*
 * Sorts raw item and type numbers into recovery beans, equipment slots and orb sets by testing
 * them against ranges of `ItemType`.
 */
#include "core/items/ItemKinds.hpp"

#include "core/items/ItemType.hpp"

namespace solvarin::UtilityCode {

bool IsVatPhamHoiPhuc(std::int64_t type) {
    return IsItemBetween(type, ItemType::DAU_THAN_1, ItemType::DAU_THAN_9);
}

bool CheckIseQuip(std::int32_t itemType) {
    constexpr std::int32_t SlotSpacing = 1000;
    if (IsItemBetween(itemType, ItemType::E_VU_KHI, ItemType::E_DANH_HIEU)) {
        // Inside the range only multiples of 1000 are slots: 2000 leaves 0 and passes, 2001 leaves
        // 1 and fails.
        return itemType % SlotSpacing == 0;
    }
    return itemType == ItemId(ItemType::E_AURA) || itemType == ItemId(ItemType::E_BANGTEN);
}

TypeRong GetTypeRong(std::int32_t idNRCheck) {
    if (IsItemBetween(idNRCheck, ItemType::SOLVARIN_1_SAO, ItemType::SOLVARIN_7_SAO)) {
        return TypeRong::Rong_Thuong;
    }
    if (IsItemBetween(idNRCheck, ItemType::NGOC_BICHLAM_1_SAO, ItemType::NGOC_BICHLAM_7_SAO)) {
        return TypeRong::Rong_Bichlam;
    }
    return TypeRong::None;
}

} // namespace solvarin::UtilityCode
