#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

namespace solvarin {

/// A character's identity and progress.
struct MainCharacterPB {
    int64_t PB_FIELD(1, Id);       ///< character id
    std::string PB_FIELD(2, Name); ///< display name
    int32_t PB_FIELD(3, Type);     ///< character kind, a `TypeCharacter` value
    int32_t PB_FIELD(4, Level);
    int32_t PB_FIELD(5, idSkin); ///< skin id
    int32_t PB_FIELD(6, Defend);
    int64_t PB_FIELD(7, Exp);                          ///< experience
    int32_t PB_FIELD(8, guildId);                      ///< guild id
    std::vector<int32_t> PB_FIELD(9, listDanhHieuIds); ///< ids of the titles owned
    std::vector<int64_t> PB_FIELD(10, listIDTeams);
    std::string PB_FIELD(11, guildName); ///< guild name
    int32_t PB_FIELD(12, diemTanAc);     ///< player-killing score
    int64_t PB_FIELD(13, idShow);        ///< the number shown to players as the character's ID
    int64_t PB_FIELD(14, idSkinGallery); ///< skin chosen from the collection
    bool PB_FIELD(15, createPassLv2);    ///< a second-level password has been created
};

/// A set of keyed values of one player or disciple.
struct PropsInfoPB {
    int64_t PB_FIELD(1, Id); ///< player or disciple the values belong to
    /// Key to value; for stats, stat key to value. For another player the client applies only keys 1, 2 and 22.
    OrderedMap<int32_t, int64_t> PB_FIELD(2, Props);
};

/// One character as seen on a map.
struct OtherCharacterPB {
    int64_t PB_FIELD(1, Id);       ///< character id
    std::string PB_FIELD(2, Name); ///< display name
    int32_t PB_FIELD(3, Type);     ///< character kind, a `TypeCharacter` value
    int32_t PB_FIELD(4, idSkin);   ///< skin id
    int32_t PB_FIELD(5, Level);
    int32_t PB_FIELD(6, Cx); ///< position x (world units x 100)
    /// Position y (world units x 100); the client places the character at (`Cx`, `Cy` + 150) / 100.
    int32_t PB_FIELD(7, Cy);
    int32_t PB_FIELD(8, State);     ///< 1: the character is placed flying; other values: on foot
    int64_t PB_FIELD(9, currentHp); ///< current hit points
    int64_t PB_FIELD(10, maxHp);    ///< maximum hit points
    /// Active effects: an `EffectType` value to the effect's value.
    OrderedMap<int32_t, int32_t> PB_FIELD(11, listHieuUngs);
    int32_t PB_FIELD(12, currentDanhHieuId);      ///< title shown (0: none)
    int32_t PB_FIELD(13, flagId);                 ///< player-killing flag
    int32_t PB_FIELD(14, timeCooldownDanhThuong); ///< basic-attack cooldown (ms)
    std::string PB_FIELD(15, guildName);          ///< guild name
    bool PB_FIELD(16, onActiveAuto);
    int32_t PB_FIELD(17, petId);        ///< pet shown (0: none)
    int32_t PB_FIELD(18, currentSpeed); ///< maximum movement speed (x 1000)
    int32_t PB_FIELD(19, thamBayId);    ///< skin of the flying mount
    int32_t PB_FIELD(20, guildFlagId);  ///< guild flag
    /// The disciple out with the character; absent or with `infoId` 0 when none.
    std::optional<DeTuDataSpawnPB> PB_FIELD(21, deTuActive);
    int32_t PB_FIELD(22, hopTheType); ///< fusion kind, a `TypeCharacter` value (0: not fused)
    int32_t PB_FIELD(23, svoDen);     ///< black star held, shown on the character (0: none)
    int32_t PB_FIELD(24, idRong);     ///< dragon summoned by the character (0: none)
    int32_t PB_FIELD(25, idHaoQuang); ///< aura shown (0: none)
    int32_t PB_FIELD(26, idBangTen);  ///< name banner shown (0: none)
};

/// A new current value with the change that led to it.
struct UpdateValuePB {
    int64_t PB_FIELD(1, Id);           ///< player, enemy (its id in the map) or disciple
    int64_t PB_FIELD(2, currentValue); ///< the new current value
    int64_t PB_FIELD(3, addValue);     ///< the change (negative for a loss)
};

/// The player's new level.
struct LevelUpPB {
    int64_t PB_FIELD(1, currentExp);        ///< experience after the level-up
    int32_t PB_FIELD(2, currentLevel);      ///< the new level
    int32_t PB_FIELD(3, currentPointSkill); ///< skill points left to spend
    int32_t PB_FIELD(4, currentPointLevel); ///< potential points left to spend
};

/// The player's potential points (attribute points).
struct DiemTiemNangDataPB {
    int32_t PB_FIELD(1, pointTotal);    ///< points not yet assigned
    int32_t PB_FIELD(2, pointDamage);   ///< points in strength (damage)
    int32_t PB_FIELD(3, pointHp);       ///< points in vitality (hit points)
    int32_t PB_FIELD(4, pointChakra);   ///< points in intelligence (chakra, mana)
    int32_t PB_FIELD(5, pointThanPhap); ///< points in agility
};

/// One gem set in an equipment item and its bonus.
struct ChiSoNgocPB {
    int64_t PB_FIELD(1, equipId);   ///< equipment item that holds the gem
    int32_t PB_FIELD(2, ngocInfo);  ///< item id of the gem (its icon)
    int32_t PB_FIELD(3, typeBuff);  ///< bonus kind, an `ItemTypeBuff` value
    int32_t PB_FIELD(4, valueBuff); ///< bonus value, shown with the kind's text
    int32_t PB_FIELD(5, levelNgoc); ///< gem level
};

/// Everything shown when the player inspects another player.
struct InfoOtherPlayerPB {
    /// The inspected character (name, `idShow`, guild name, kind and skin are shown).
    std::optional<MainCharacterPB> PB_FIELD(1, Character);
    OrderedMap<int32_t, int64_t> PB_FIELD(2, mapChiSoes); ///< stat key to value
    std::vector<EquipPB> PB_FIELD(3, listEquips);         ///< equipment worn
    std::vector<int32_t> PB_FIELD(4, listBiThuatActives); ///< secret arts in use
    /// The disciples: `Value1` disciple kind (catalogue id), `Value2` star, `Value3` disciple id.
    std::vector<PBIntIntLong> PB_FIELD(5, listDeTus);
    std::vector<ChiSoNgocPB> PB_FIELD(6, listChiSoNgocs); ///< bonuses of the gems set in the worn equipment
    int64_t PB_FIELD(7, idClient);
};

/// A character's main combat values.
struct CharacterDataPB {
    int64_t PB_FIELD(1, Damage);
    int64_t PB_FIELD(2, Hp); ///< hit points
    int64_t PB_FIELD(3, Mana);
    int64_t PB_FIELD(4, Power);  ///< combat power
    int32_t PB_FIELD(5, Crit);   ///< critical
    int32_t PB_FIELD(6, Avoid);  ///< evasion
    int32_t PB_FIELD(7, Defend); ///< armour
};

/// The result of a character-tier upgrade.
struct UpgradeCapNhanVatPB {
    bool PB_FIELD(1, Success); ///< the upgrade succeeded
    int32_t PB_FIELD(2, dichCanHoan);
    int32_t PB_FIELD(3, daThienMenh);
    int32_t PB_FIELD(4, honDan);
    int32_t PB_FIELD(5, currentLevel); ///< tier after the attempt
};

/// Hp of a player.
struct UpdateMaxHP {
    int64_t PB_FIELD(1, playerId);  ///< the player
    int64_t PB_FIELD(2, currentHp); ///< hp now
    int64_t PB_FIELD(3, maxHp);     ///< maximum hp
};

/// Experience for several players.
struct ExpInfoPB {
    std::vector<int64_t> PB_FIELD(1, listCharacters); ///< the players
    int64_t PB_FIELD(2, Exp);                         ///< experience
};

/// The player's titles.
struct UpdateDanhHieu {
    std::vector<int32_t> PB_FIELD(1, listDanhHieuIds); ///< titles owned
    int32_t PB_FIELD(2, currentDanhHieuId);            ///< title worn
};

} // namespace solvarin
