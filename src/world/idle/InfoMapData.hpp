#pragma once

#include "characters/model/PlayerProperties.hpp"
#include "core/idle/UnusedRecords.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// A map's join record in the client's own types. The join itself reads the record directly.
struct InfoMapData {
    explicit InfoMapData(const InfoMapToPlayerJoinPB& pb);

    std::int64_t id;
    std::int32_t mapId;
    std::int32_t idArea;
    std::int32_t typeMap;
    std::int32_t state;
    std::int64_t timeRemain;
    std::vector<EnemyData> listEnemyData;
    std::vector<PlayerProperties> listPlayerInMap;
    std::vector<NpcData> listNpc;
    OrderedMap<std::int32_t, std::int32_t> mapSkillCooldown;
};

} // namespace solvarin
