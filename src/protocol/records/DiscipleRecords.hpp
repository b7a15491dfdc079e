#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {

/// One of the player's disciples in full.
struct DeTuPB {
    int64_t PB_FIELD(1, Id);       ///< disciple id
    int64_t PB_FIELD(2, playerId); ///< id of the owning player
    int32_t PB_FIELD(3, infoId);   ///< item id of the disciple kind (its name comes from the item catalogue)
    int32_t PB_FIELD(4, Quality);  ///< quality rank (selects the rank icon)
    int32_t PB_FIELD(5, Star);     ///< stars
    int32_t PB_FIELD(6, classId);  ///< class of the disciple
    int32_t PB_FIELD(7, Level);
    int64_t PB_FIELD(8, Exp);                               ///< experience
    int32_t PB_FIELD(9, thamBayId);                         ///< skin of the flying mount
    int32_t PB_FIELD(12, timeCooldownDanhThuong);           ///< basic-attack cooldown (ms)
    OrderedMap<int32_t, int64_t> PB_FIELD(13, listChiSoes); ///< stat key to value
    /// Active effects: `EffectType` value to the effect's value.
    OrderedMap<int32_t, int32_t> PB_FIELD(14, listHieuUngs);
    int32_t PB_FIELD(15, pointDamage);                     ///< potential points in strength
    int32_t PB_FIELD(16, pointHp);                         ///< potential points in vitality
    int32_t PB_FIELD(17, pointThanPhap);                   ///< potential points in agility
    int32_t PB_FIELD(18, pointChakra);                     ///< potential points in intelligence
    std::vector<int32_t> PB_FIELD(19, listSkillActives);   ///< skills in use
    std::vector<int32_t> PB_FIELD(20, listBiThuatActives); ///< secret arts in use
    std::vector<int64_t> PB_FIELD(21, listEquips);         ///< ids of the equipment items worn
    OrderedMap<int32_t, int64_t> PB_FIELD(22, listTimeCooldownBiThuats);
    OrderedMap<int32_t, int32_t> PB_FIELD(23, listBuffLevel50s); ///< bonuses gained from level 50
    OrderedMap<int32_t, int32_t> PB_FIELD(24, listThucTinhs);    ///< awakening bonuses
    int32_t PB_FIELD(25, levelThucTinh);                         ///< awakening tier
    /// Description lines of the innate bonuses, shown as they are.
    std::vector<std::string> PB_FIELD(26, listDesBuffs);
    int32_t PB_FIELD(27, characterId);                      ///< character model, a `TypeCharacter` value
    int32_t PB_FIELD(28, skinId);                           ///< skin of the model
    int32_t PB_FIELD(29, numberTheTay);                     ///< number of innate-trait rerolls done
    std::vector<int32_t> PB_FIELD(30, listSkillByTrangBis); ///< skills granted by the equipment worn
    int64_t PB_FIELD(31, idSkinGallery);                    ///< skin chosen from the collection
    /// Skill id to the value of that innate skill.
    OrderedMap<int32_t, int32_t> PB_FIELD(32, listSkillAndvalues);
    std::vector<int32_t> PB_FIELD(33, listIdNoiTais); ///< ids of the innate traits
    int32_t PB_FIELD(34, idHaoQuang);
    int32_t PB_FIELD(35, idBangTen);
};

/// A disciple as seen on a map.
struct DeTuDataSpawnPB {
    int64_t PB_FIELD(1, Id);       ///< disciple id
    int64_t PB_FIELD(2, playerId); ///< id of the owning player
    int32_t PB_FIELD(3, infoId);   ///< item id of the disciple kind; 0 means no disciple
    int32_t PB_FIELD(4, Quality);  ///< quality rank
    int32_t PB_FIELD(5, Star);     ///< stars
    int32_t PB_FIELD(6, classId);  ///< class of the disciple
    int32_t PB_FIELD(7, Level);
    int64_t PB_FIELD(8, maxHp);                   ///< maximum hit points
    int64_t PB_FIELD(9, currentHp);               ///< current hit points
    int32_t PB_FIELD(10, thamBayId);              ///< skin of the flying mount
    int32_t PB_FIELD(11, timeCooldownDanhThuong); ///< basic-attack cooldown (ms)
    /// Active effects: `EffectType` value to the effect's value.
    OrderedMap<int32_t, int32_t> PB_FIELD(12, listHieuUngs);
    int32_t PB_FIELD(13, Cx); ///< position x (world units x 100)
    int32_t PB_FIELD(14, Cy); ///< position y (world units x 100)
    /// Mode, an `Enum_StateDeTu` value: 0 `VE_NHA` (sent home), 1 `TAN_CONG` (attack), 2 `BAO_VE` (defend), 3 `DI_THEO`
    /// (follow), 4 `HOP_THE` (fused).
    int32_t PB_FIELD(15, State);
    std::string PB_FIELD(16, nameDeTu); ///< name shown
    int32_t PB_FIELD(17, characterId);  ///< character model, a `TypeCharacter` value
    int32_t PB_FIELD(18, skinId);       ///< skin of the model
    int32_t PB_FIELD(19, flagId);       ///< player-killing flag
    int64_t PB_FIELD(20, currentMp);    ///< current mana
    int64_t PB_FIELD(21, maxMp);        ///< maximum mana
};

/// Everything shown when the player inspects another player's disciple.
struct DeTuOtherInfoPB {
    std::optional<DeTuPB> PB_FIELD(1, deTuPb);    ///< the disciple
    std::vector<EquipPB> PB_FIELD(2, listEquips); ///< its equipment
};

/// A disciple's potential points.
struct DiemTiemNangDeTuPB {
    int64_t PB_FIELD(1, deTuId);        ///< disciple id
    int32_t PB_FIELD(2, pointDamage);   ///< points in strength
    int32_t PB_FIELD(3, pointHp);       ///< points in vitality
    int32_t PB_FIELD(4, pointChakra);   ///< points in intelligence
    int32_t PB_FIELD(5, pointThanPhap); ///< points in agility
};

/// A disciple's skill went on cooldown.
struct PBCooldownSkill {
    int32_t PB_FIELD(1, skillId);      ///< the skill
    int32_t PB_FIELD(2, timeCooldown); ///< its cooldown
    int64_t PB_FIELD(3, deTuId);       ///< the disciple
    int64_t PB_FIELD(4, currentMana);  ///< the disciple's mana now
};

} // namespace solvarin
