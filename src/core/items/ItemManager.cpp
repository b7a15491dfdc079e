/*
 * Loads the two equipment catalogues into ordered maps when the manager is built, parses the
 * bonuses of each row, and then serves lookups by key. Lookups return pointers into the maps, so
 * filling a map again would leave earlier pointers dangling.
 */
#include "core/items/ItemManager.hpp"

#include "core/catalogues/KeyedCatalogue.hpp"

namespace solvarin {
namespace {

template <class Row>
std::map<std::int32_t, Row> ReadWithBonuses(std::string_view name, std::int32_t Row::* field) {
    auto rows = ReadKeyedCatalogue<std::map<std::int32_t, Row>>(name, field);
    for (auto& [key, row] : rows) {
        try {
            row.InitData();
        } catch (const std::invalid_argument& error) {
            // The parser's own message does not tell which row failed, so the key and the
            // catalogue are added before the error goes on.
            throw std::runtime_error(fmt::format("Row {} of the catalogue \"{}\": {}", key, name, error.what()));
        }
    }
    return rows;
}

template <class Row>
const Row* Find(const std::map<std::int32_t, Row>& rows, std::int32_t key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace

ItemManager::ItemManager() {
    InitData();
}

void ItemManager::InitData() {
    _equips = ReadWithBonuses("equip_info", &EquipInfo::id);
    _classBonuses = ReadWithBonuses("equip_kich_he", &EquipKichHe::propertiesClass);
}

const EquipInfo* ItemManager::GetEquipInfo(std::int32_t id) const {
    return Find(_equips, id);
}

const EquipKichHe* ItemManager::GetEquipKichHe(std::int32_t id) const {
    return Find(_classBonuses, id);
}

} // namespace solvarin
