/*
 * Holds the level and enemy tables as services, each read whole when its object is built, and
 * hands out references to those maps; LevelTitle goes through the same accessor as outside
 * callers.
 */
#include "core/catalogues/GameTables.hpp"

#include "core/catalogues/KeyedCatalogue.hpp"
#include "engine/Engine.hpp"

namespace solvarin::UtilityCode {
namespace {

// Reading happens in the member initialiser, so a level that occurs twice throws while the service
// is being built.
struct LevelTable {
    using Rows = OrderedMap<std::int64_t, PlayerLevelUpInfo>;
    Rows rows = ReadKeyedCatalogue<Rows>("levelup_info", &PlayerLevelUpInfo::level);
};

struct EnemyTable {
    using Rows = OrderedMap<std::int32_t, EnemyInfo>;
    Rows rows = ReadKeyedCatalogue<Rows>("enemy_info", &EnemyInfo::id);
};

} // namespace

const OrderedMap<std::int64_t, PlayerLevelUpInfo>& LevelUpInfos() {
    return Service<LevelTable>().rows;
}

const OrderedMap<std::int32_t, EnemyInfo>& EnemyInfos() {
    return Service<EnemyTable>().rows;
}

std::string LevelTitle(std::int64_t level) {
    const PlayerLevelUpInfo* row = LevelUpInfos().Find(level);
    return row ? row->des : std::to_string(level);
}

} // namespace solvarin::UtilityCode
