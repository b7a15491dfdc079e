/*
 * Copies a map's join record into the client's own types, building each enemy, player and NPC
 * entry from its record through the vectors' range constructors.
 */
#include "world/idle/InfoMapData.hpp"

namespace solvarin {

InfoMapData::InfoMapData(const InfoMapToPlayerJoinPB& pb)
    : id(pb.Id),
      mapId(pb.mapId),
      idArea(pb.idArea),
      typeMap(pb.typeMap),
      state(pb.State),
      timeRemain(pb.timeRemain),
      listEnemyData(pb.enemyDatas.begin(), pb.enemyDatas.end()),
      listPlayerInMap(pb.otherPlayers.begin(), pb.otherPlayers.end()),
      listNpc(pb.npcInfoes.begin(), pb.npcInfoes.end()),
      mapSkillCooldown(pb.mapSkillCooldowns) {}

} // namespace solvarin
