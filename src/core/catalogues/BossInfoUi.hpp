#pragma once

#include "core/items/PackCatalogue.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// One boss of a hunt's catalogue ("BossInfo", "BossInfo_lackhe", "BossInfo_hacma").
struct BossInfoUi {
    /// The boss's join id; 0 for one that cannot be joined from the hunt.
    std::int32_t id = 0;
    /// The enemy skin of the portrait, and what the boss's state is asked by.
    std::int32_t spinId = 0;
    /// The kind of "enemy_info" that the server fields, and its level.
    std::int32_t bossId = 0;
    std::int32_t level = 0;
    std::string name;
    std::string time;
    std::string mapName;
    float sizeScale = 1;
    std::vector<giftJson> listGiftDieRandom;

    JSON_FIELDS(id, spinId, bossId, level, name, time, mapName, sizeScale, listGiftDieRandom)
};

} // namespace solvarin
