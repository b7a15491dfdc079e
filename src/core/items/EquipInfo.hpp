#pragma once

#include "core/items/ItemTypeBuff.hpp"
#include "engine/assets/Json.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// One bonus.
struct InfoBuff {
    std::int32_t typeBuff = 0;
    std::int32_t valueBuff = 0;
    std::int32_t valueBonus = 0;

    ItemTypeBuff Kind() const { return ItemTypeBuff{typeBuff}; }
    bool operator==(const InfoBuff&) const = default;
};

/// Reads "type-value;type-value-bonus". An entry of another length is skipped; a part that is no number throws.
std::vector<InfoBuff> ParseBuffs(std::string_view text);

/// One row of the catalogue "equip_info".
struct EquipInfo {
    std::int32_t id = 0;
    std::string name;
    std::int32_t type = 0;       ///< A `TypeEquip` value.
    std::int32_t properties = 0; ///< Its class in "equip_kich_he".
    std::int32_t maxStar = 0;
    std::int32_t maxLevel = 0;
    std::string infoBuff;         ///< Fixed bonuses, as `ParseBuffs` reads them.
    std::string buffLevel;        ///< Bonuses that enhancement unlocks: "level-type-value;...".
    std::int32_t typeSpecial = 0; ///< Its set in "equip_kich_bo"; 0 for none.
    std::int32_t typeCharUse = 0; ///< 2 when only a disciple wears it.

    std::vector<InfoBuff> listBuff;
    /// One bonus under each key. The bonuses of level L are under L, L + 0.1, L + 0.2 and so on.
    OrderedMap<float, std::vector<InfoBuff>> mapBuffByLevel;

    /// Fills `listBuff` and `mapBuffByLevel` from their texts.
    void InitData();

    JSON_FIELDS(id, name, type, properties, maxStar, maxLevel, infoBuff, buffLevel, typeSpecial, typeCharUse)
};

/// One row of the catalogue "equip_kich_he": what wearing several pieces of one class gives.
struct EquipKichHe {
    std::int32_t propertiesClass = 0;
    std::string buffKichHe; ///< "pieces-type-value;...".

    OrderedMap<std::int32_t, std::vector<InfoBuff>> listBuffInfoByNumber;

    /// Fills `listBuffInfoByNumber` from its text.
    void InitData();

    JSON_FIELDS(propertiesClass, buffKichHe)
};

/// One row of the catalogue "equip_kich_bo": one line of a set's description.
struct TypeSpecialEquip {
    std::int32_t id = 0;
    std::int32_t typeBo = 0; ///< The set.
    std::int32_t number = 0; ///< The pieces needed.
    std::string des;

    JSON_FIELDS(id, typeBo, number, des)
};

} // namespace solvarin
