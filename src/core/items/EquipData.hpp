#pragma once

#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemKinds.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

struct EquipPB;

/// One owned piece of equipment.
struct EquipData {
    EquipData();

    /// Links the record to its catalogue rows. An id that they lack gets stand-ins and is logged.
    explicit EquipData(const EquipPB& pb);

    /// Takes over every field, so that all who share this object see the change.
    void Clone(const EquipData& newData) { *this = newData; }

    /// Milliseconds left. A limit that has not started running does not count down.
    std::int64_t GetTimeRemain() const;

    std::int64_t id = 0; ///< Of this very piece.
    std::int64_t playerId = 0;
    std::int32_t infoId = 0; ///< Of its catalogue rows.
    TypeEquip type = TypeEquip::None;
    ItemState state = ItemState::DROP;
    std::int32_t level = 0;   ///< Enhancement.
    std::int32_t tinhAnh = 0; ///< Refinement grade.
    std::int32_t star = 0;

    bool CanGiaHan = false;             ///< Its time may be extended.
    bool HetHan = false;                ///< Its time is over.
    bool coHanSuDung = false;           ///< It has a time limit.
    std::int64_t timeRemove = 0;        ///< When it expires, in Unix milliseconds.
    std::int64_t timeRemoveNoCount = 0; ///< The length of a limit that is not running, in milliseconds.
    bool expired = false;

    std::int32_t PropertiesClass = 0;
    std::int32_t typeSpecial = 0;

    /// Main, secondary and divine bonuses: `ItemTypeBuff` value to amount.
    OrderedMap<std::int32_t, std::int32_t> propsMain;
    OrderedMap<std::int32_t, std::int32_t> propsSub;
    OrderedMap<std::int32_t, std::int32_t> propsThanThanh;
    std::vector<std::int64_t> ListNgocKham; ///< The ids of the gems set into it.

    const solvarin::EquipInfo* EquipInfo; ///< Never null.
    const solvarin::ItemInfo* ItemInfo;   ///< Never null.
    bool canTrade = false;
    std::int32_t typeCharUse = 0;
};

} // namespace solvarin
