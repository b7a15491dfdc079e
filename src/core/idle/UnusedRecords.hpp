#pragma once

#include "engine/assets/Json.hpp"
#include "protocol/OrderedMap.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/SkillRecords.hpp"

#include <cstdint>
#include <string>

namespace solvarin {

/// Where a class's figure lies. No catalogue of these ships.
struct LoadAssetCharacterJson {
    std::int64_t TypeCharacter = 0;
    std::string PathAsset;

    JSON_FIELDS(TypeCharacter, PathAsset)
};

/// Where a monster's figure lies. No catalogue of these ships.
struct LoadAssetEnemyJson {
    std::int32_t SkinEnemy = 0;
    std::string PathAsset;
    float Size = 0;

    JSON_FIELDS(SkinEnemy, PathAsset, Size)
};

/// A monster as a map's record lists it.
struct EnemyData {
    explicit EnemyData(const EnemyDataPB& pb)
        : idInMap(pb.idInMap),
          enemyId(pb.enemyId),
          cx(pb.Cx),
          cy(pb.Cy),
          currentHP(pb.currentHP),
          ListEffect(pb.mapHieuUngs) {}

    std::int32_t idInMap;
    std::int32_t enemyId;
    std::int32_t cx;
    std::int32_t cy;
    std::int64_t currentHP;
    OrderedMap<std::int32_t, std::int32_t> ListEffect;
};

/// An event NPC as a map's record lists it.
struct NpcData {
    explicit NpcData(const NPCInfoPB& pb) : npcId(pb.npcId), cx(pb.Cx), cy(pb.Cy) {}

    std::int32_t npcId;
    std::int32_t cx;
    std::int32_t cy;
};

/// The secret arts by id.
class BiThuatData {
public:
    explicit BiThuatData(const ListSkillDataPB& pb) {
        for (const SkillInfoPB& skill : pb.listSkills) {
            _listData[skill.Id] = skill;
        }
    }

    /// Throws when there is none with that id.
    const SkillInfoPB& GetInfoBiThuat(std::int32_t id) const { return _listData.at(id); }

private:
    OrderedMap<std::int32_t, SkillInfoPB> _listData;
};

} // namespace solvarin
