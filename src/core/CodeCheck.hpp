/*
 * Sorts item-type codes and skill slots with stateless constexpr tests.
 */
#pragma once

#include "core/items/ItemType.hpp"

/// Tests on item-type codes and skill slots.
namespace solvarin::CodeCheck {

constexpr bool IsItemTypeMoney(int idType) {
    const auto type = static_cast<ItemType>(idType);
    return type == ItemType::BAC || type == ItemType::KIM_CUONG;
}

/// The inlay gem counts as equipment here.
constexpr bool IsItemTypeEquip(int idType) {
    // The ranges rest on the numeric order of ItemType: an enumerator placed between two ends
    // becomes equipment.
    const auto type = static_cast<ItemType>(idType);
    return (type >= ItemType::E_VU_KHI && type <= ItemType::E_NGOC_KHAM) ||
           (type >= ItemType::E_DE_TU && type <= ItemType::E_NGOC_DE_TU) || type == ItemType::E_AURA ||
           type == ItemType::E_BANGTEN;
}

// The argument's type picks the overload: an int matches 1000 codes from E_NGOC_KHAM on, an
// ItemType only that enumerator.
constexpr bool IsItemTypeNgocKham(int idType) {
    constexpr int FirstGem = static_cast<int>(ItemType::E_NGOC_KHAM);
    constexpr int GemCodes = 1000;
    return idType >= FirstGem && idType < FirstGem + GemCodes;
}

constexpr bool IsItemTypeNgocKham(ItemType idType) {
    return idType == ItemType::E_NGOC_KHAM;
}

constexpr bool IsSkillBasicOld(int indexSkill) {
    return indexSkill == 1;
}

// In slot 1, id 999 is basic and id 1000 is not.
constexpr bool IsSkillBasic(int indexSkill, int idSkill) {
    constexpr int FirstSpecialSkill = 1000;
    return IsSkillBasicOld(indexSkill) && idSkill < FirstSpecialSkill;
}

} // namespace solvarin::CodeCheck
