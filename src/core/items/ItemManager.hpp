#pragma once

#include "core/items/EquipInfo.hpp"

#include <cstdint>
#include <map>

namespace solvarin {

/// The equipment catalogues with their bonuses parsed. Reach it as `Service<ItemManager>()`, so that the rows outlive
/// every `EquipData` that points at them.
class ItemManager {
public:
    /// Reads the catalogues. Throws if one is missing, malformed or has a key twice.
    ItemManager();

    /// Null for an id that the catalogue lacks.
    const EquipInfo* GetEquipInfo(std::int32_t id) const;
    const EquipKichHe* GetEquipKichHe(std::int32_t id) const;

    const std::map<std::int32_t, EquipInfo>& ListEquipInfo() const { return _equips; }
    const std::map<std::int32_t, EquipKichHe>& ListEquipKichHeByClass() const { return _classBonuses; }

private:
    void InitData();

    std::map<std::int32_t, EquipInfo> _equips;
    std::map<std::int32_t, EquipKichHe> _classBonuses;
};

} // namespace solvarin
