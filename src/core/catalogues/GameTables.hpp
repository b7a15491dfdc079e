#pragma once

#include "engine/assets/Json.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <string>

namespace solvarin {

/// One row of the catalogue "levelup_info".
struct PlayerLevelUpInfo {
    std::int64_t damage = 5;
    std::int64_t exp = 100; ///< The power that this level needs.
    std::int32_t hp = 100;
    std::int64_t level = 1;
    std::int32_t mana = 100;
    std::int32_t maxTiemNangCanAdd = 300;
    std::int32_t skillPoint = 1;
    std::int32_t tiemnangPoint = 10;
    std::string des; ///< The level's title.

    JSON_FIELDS(damage, exp, hp, level, mana, maxTiemNangCanAdd, skillPoint, tiemnangPoint, des)
};

/// One row of the catalogue "enemy_info".
struct EnemyInfo {
    std::int32_t id = 0;
    std::int32_t spin_id = 0; ///< Its skin.
    std::string name;
    std::int32_t level = 0;

    JSON_FIELDS(id, spin_id, name, level)
};

/// One row of the catalogue "message_info": the text of a server notice, with placeholders {0}, {1} ...
struct Data_MessageInfo {
    std::int32_t id = 0;
    std::string message;

    JSON_FIELDS(id, message)
};

/// Each table is read on first use and keeps the catalogue's order. A key that occurs twice throws.
namespace UtilityCode {

const OrderedMap<std::int64_t, PlayerLevelUpInfo>& LevelUpInfos();
const OrderedMap<std::int32_t, EnemyInfo>& EnemyInfos();

/// The title of a level, or its number when the table does not reach it.
std::string LevelTitle(std::int64_t level);

} // namespace UtilityCode
} // namespace solvarin
