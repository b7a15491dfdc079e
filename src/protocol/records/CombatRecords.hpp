#pragma once

#include "protocol/Record.hpp"

namespace solvarin {

/// A projectile created by a skill.
struct ClienCreateBulletPB {
    int64_t PB_FIELD(1, playerId);    ///< the caster (player id)
    int32_t PB_FIELD(2, idSkill);     ///< the skill or secret art
    int32_t PB_FIELD(3, enemyId);     ///< target monster, 0 if none
    int64_t PB_FIELD(4, characterId); ///< target player, 0 if none
    int64_t PB_FIELD(5, deTuId);      ///< target disciple, 0 if none
};

/// What a projectile hit.
struct ClienSendAttackPB {
    int32_t PB_FIELD(1, idSkill);                     ///< the skill or secret art
    int64_t PB_FIELD(2, targetMainId);                ///< the main target
    std::vector<int32_t> PB_FIELD(3, listEnemies);    ///< monsters hit
    std::vector<int64_t> PB_FIELD(4, listCharacters); ///< players hit
    std::vector<int64_t> PB_FIELD(5, listDeTus);      ///< disciples hit
};

/// The effects on one target.
struct InfoTypePB {
    /// `EffectType` to value (damage, hp left, mana left, ...).
    OrderedMap<int32_t, int64_t> PB_FIELD(1, infoTypes);
};

/// The result of one attack.
struct AttackInfoPB {
    int64_t PB_FIELD(1, idAttack); ///< the attacker
    int32_t PB_FIELD(2, idSkill);  ///< the skill used
    /// Effects on the attacker: `EffectType` to value.
    OrderedMap<int32_t, int64_t> PB_FIELD(3, infoTypeAttacks);
    /// Players hit: player id to the effects on that player.
    OrderedMap<int64_t, InfoTypePB> PB_FIELD(4, listTargetCharacters);
    OrderedMap<int32_t, InfoTypePB> PB_FIELD(5, listTargetEnemies); ///< monsters hit: monster id to its effects
    int32_t PB_FIELD(6, idNormalAtk);                               ///< normal-attack id
    OrderedMap<int64_t, InfoTypePB> PB_FIELD(7, listTargetDetus);   ///< disciples hit: disciple id to its effects
};

/// The effects that are still active on one unit.
struct HieuUngPB {
    int64_t PB_FIELD(1, Id); ///< unit (player, disciple or enemy)
    /// `EffectType` value to the effect's value; an effect of the unit whose type is not a key here ends.
    OrderedMap<int32_t, int32_t> PB_FIELD(2, listHieuUngs);
    int32_t PB_FIELD(3, typeChar);
};

/// A set of effect lists.
struct ListHieuUngPB {
    std::vector<HieuUngPB> PB_FIELD(1, listHieuUngPbs); ///< one entry per unit
};

/// A point.
struct PositionPB {
    int32_t PB_FIELD(1, Cx); ///< x
    int32_t PB_FIELD(2, Cy); ///< y
};

/// A boss warning with positions.
struct BossWarningPB {
    int32_t PB_FIELD(1, typeWarning);                   ///< kind of warning
    std::vector<PositionPB> PB_FIELD(2, listPositions); ///< warned positions
    int32_t PB_FIELD(3, idInMap);                       ///< the boss's id in the map
};

} // namespace solvarin
