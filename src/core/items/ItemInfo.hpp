#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// One row of the catalogue "item_info".
struct ItemInfo {
    std::int32_t id = 0;      ///< An `ItemType` value, or the catalogue id of a piece of equipment.
    std::int32_t quality = 0; ///< An `Enum_ItemEquipQuality` value.
    std::int32_t infoId = 0;
    std::int32_t itemType = 0; ///< For equipment a `TypeEquip` value.
    std::string description;
    std::string name;
    std::int32_t canTrade = 0;      ///< Exactly 1 when a stack of it may be traded.
    std::int64_t expRequire = 0;    ///< The power needed to use it.
    std::int32_t characterType = 0; ///< The class that may use it; 0 for any.
    std::int32_t kiGuiType = 0;     ///< Its category in the market; 0 when it cannot be listed.

    JSON_FIELDS(id, quality, infoId, itemType, description, name, canTrade, expRequire, characterType, kiGuiType)
};

/// The catalogue is read on first use. Its rows stay where they are for the life of the engine.
namespace UtilityCode {

/// The first row with that id, or null.
const ItemInfo* GetItemInfoJson(std::int64_t id);

/// The row with that id or, for an id that the server knows and the catalogue does not, a stand-in that keeps the
/// id. The first use of each stand-in is logged.
const ItemInfo& GetItemInfoOrPlaceholder(std::int32_t id);

/// The first row of that type, or null.
const ItemInfo* getItemTypeInfoJson(std::int64_t itemType);

const std::vector<ItemInfo>& GetListItemInfoJson();

} // namespace UtilityCode
} // namespace solvarin
