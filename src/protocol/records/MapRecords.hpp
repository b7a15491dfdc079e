#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/CharacterRecords.hpp"

namespace solvarin {

/// One enemy kind.
struct EnemyInfoPB {
    int32_t PB_FIELD(1, Id);     ///< enemy kind id (matched by `enemyId` of `EnemyDataPB`)
    int32_t PB_FIELD(2, spinId); ///< model (skin) id of the kind
    /// Enemy type, a `TypeEnemy` value: 0 `IdleEnemy`, 1 `CommonEnemy`, 2 `BossEnemy`, 3 `WorldEnemy`, 4 `EliteEnemy`,
    /// 5 `LeaderEnemy`, 6 `FlyEnemy`; 3 marks the map as holding a boss.
    int32_t PB_FIELD(3, Type);
    int64_t PB_FIELD(4, Hp);       ///< base hit points
    int64_t PB_FIELD(5, Damage);   ///< base damage
    std::string PB_FIELD(6, Name); ///< name shown
    int32_t PB_FIELD(7, Level);    ///< level shown
};

/// The enemy kinds of a map.
struct ListEnemyPB {
    std::vector<EnemyInfoPB> PB_FIELD(1, listEnemies); ///< one entry per kind
};

/// One enemy on a map.
struct EnemyDataPB {
    int32_t PB_FIELD(1, idInMap);   ///< the enemy's id within the map (the id other messages use)
    int32_t PB_FIELD(2, enemyId);   ///< enemy kind (`Id` of `EnemyInfoPB`)
    int32_t PB_FIELD(3, Cx);        ///< spawn position x (world units x 100); the patrol points lie around it
    int32_t PB_FIELD(4, Cy);        ///< spawn position y (world units x 100)
    int64_t PB_FIELD(5, currentHP); ///< current hit points
    OrderedMap<int32_t, int32_t> PB_FIELD(6, mapHieuUngs); ///< active effects (`EffectType` value to value)
    int32_t PB_FIELD(7, typeClass);                        ///< element of the enemy; also sets the width of its patrol
    int64_t PB_FIELD(8, maxHp);                            ///< maximum hit points
    bool PB_FIELD(9, unAcitve);                            ///< the enemy is inactive
    int32_t PB_FIELD(10, typeMove);                        ///< movement type
};

/// A new enemy with its kind.
struct SpawnEnemyNewPB {
    std::optional<EnemyDataPB> PB_FIELD(1, enemyData); ///< the enemy; expected present
    std::optional<EnemyInfoPB> PB_FIELD(2, enemyInfo); ///< its kind; expected present
};

/// An event NPC placed on the map.
struct NPCInfoPB {
    int32_t PB_FIELD(1, npcId); ///< NPC id, which selects its dialogue
    int32_t PB_FIELD(2, Cx);    ///< position x (world units x 100)
    int32_t PB_FIELD(3, Cy);    ///< position y (world units x 100)
};

/// A satellite (a timed object a player has placed on the map).
struct VeTinhInfoPB {
    int64_t PB_FIELD(1, Id);       ///< satellite id
    int32_t PB_FIELD(2, infoId);   ///< item id (its icon)
    int32_t PB_FIELD(3, Cx);       ///< position x (world units x 100)
    int32_t PB_FIELD(4, Cy);       ///< position y (world units x 100)
    int64_t PB_FIELD(5, Time);     ///< time left (ms)
    std::string PB_FIELD(6, Name); ///< name of the owner
};

/// The player's bean tree.
struct DauThanPB {
    int32_t PB_FIELD(1, Lv);     ///< tree level (sets how many beans it can hold)
    int32_t PB_FIELD(2, Number); ///< beans on the tree now
    int64_t PB_FIELD(3, Time);   ///< time until the next bean (ms)
};

/// One area of a map.
struct AreaInfoPB {
    int32_t PB_FIELD(1, idArea);       ///< area number (from 1)
    int32_t PB_FIELD(2, numberPlayer); ///< players in the area
    int32_t PB_FIELD(3, maxPlayer);    ///< capacity; shown as numberPlayer/maxPlayer and as a fill
    int32_t PB_FIELD(4, numberNhom);   ///< number of groups in the area
    int64_t PB_FIELD(5, idDinhDanh);
};

/// The areas (channels) of one map.
struct ListAreaInfoPB {
    int32_t PB_FIELD(1, mapId);   ///< map id
    int32_t PB_FIELD(2, Are);     ///< the player's current area
    int32_t PB_FIELD(3, typeMap); ///< 1 normal map, 2 VIP map (each lights its own marker)
    int32_t PB_FIELD(4, rateExp);
    int32_t PB_FIELD(5, rateDrop);
    std::vector<AreaInfoPB> PB_FIELD(6, listInfoes); ///< one entry per area
};

/// One item lying on the ground.
struct BattleDropItemPB {
    int64_t PB_FIELD(1, Id);     ///< id of the drop (used to pick it up)
    int32_t PB_FIELD(2, infoId); ///< item id (icon; equipment, money or consumable)
    int32_t PB_FIELD(3, Number); ///< count; shown when 2 or more
    int32_t PB_FIELD(4, Cx);     ///< position x (world units x 100)
    int32_t PB_FIELD(5, Cy);     ///< position y (world units x 100)
    /// The player the drop belongs to; auto pick-up takes only the player's own drops.
    int64_t PB_FIELD(6, playerId);
    int32_t PB_FIELD(7, Quality); ///< equipment quality
};

/// Items dropped on the ground.
struct ListDropItemPB {
    std::vector<BattleDropItemPB> PB_FIELD(1, listDrops); ///< the drops, placed in this order
};

/// Everything the client needs to enter a map.
struct InfoMapToPlayerJoinPB {
    int64_t PB_FIELD(1, Id);
    int32_t PB_FIELD(2, mapId);  ///< map id (selects the map's asset and its catalogue entry "MapInfo_Client")
    int32_t PB_FIELD(3, idArea); ///< area (channel) of the map the player is in
    /// Kind of map, a `TypeBattle` value: 1 normal, 2 VIP normal, 3 dungeon, and the battle modes; with 10 the map's
    /// own NPCs and edge gates are hidden.
    int32_t PB_FIELD(4, typeMap);
    int32_t PB_FIELD(5, State);
    int64_t PB_FIELD(6, timeRemain);
    std::optional<ListEnemyPB> PB_FIELD(7, infoEnemys); ///< the enemy kinds of this map; expected present
    /// The enemies on the map; those with `currentHP` 0 or less, and those whose kind is not in `infoEnemys`, are not
    /// placed.
    std::vector<EnemyDataPB> PB_FIELD(8, enemyDatas);
    /// Every character on the map, the player's own included.
    std::vector<OtherCharacterPB> PB_FIELD(9, otherPlayers);
    std::vector<NPCInfoPB> PB_FIELD(10, npcInfoes);
    std::vector<BattleDropItemPB> PB_FIELD(11, listDrops); ///< items lying on the ground
    /// Skill id to cooldown left (ms) of the player's skills and secret arts.
    OrderedMap<int32_t, int32_t> PB_FIELD(12, mapSkillCooldowns);
    int64_t PB_FIELD(13, currentMana);               ///< the player's current mana
    std::vector<VeTinhInfoPB> PB_FIELD(14, veTinhs); ///< satellites on the map
    int64_t PB_FIELD(15, mainIdGoiRong);
    /// The player's bean tree; may be absent; its `Lv` sets the tree level shown.
    std::optional<DauThanPB> PB_FIELD(16, dauThanData);
    int64_t PB_FIELD(17, mainIdGoiRongBichlam);
};

/// A drop at a place.
struct DropItemPB {
    int32_t PB_FIELD(1, idEnemy); ///< enemy
    int32_t PB_FIELD(2, Cx);      ///< position x (world units x 100)
    int32_t PB_FIELD(3, Cy);      ///< position y (world units x 100)
};

/// A keyed set of map values.
struct MapPropsPB {
    OrderedMap<int32_t, int64_t> PB_FIELD(15, dataProps);
};

} // namespace solvarin
