#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

class Json;

/// The values of `SkillProperties::TypeSkill`.
namespace SkillType {

inline constexpr std::int32_t Basic = 1;
inline constexpr std::int32_t MultiProjectile = 2;
inline constexpr std::int32_t Passive = 3;
inline constexpr std::int32_t SelfBuff = 4;
inline constexpr std::int32_t ActiveArt = 10;
inline constexpr std::int32_t PassiveArt = 11;
inline constexpr std::int32_t Innate = 12; ///< A disciple's.
inline constexpr std::int32_t SelfBuffArt = 13;
inline constexpr std::int32_t OtherPassive = 20;

} // namespace SkillType

/// The values of `SkillProperties::TypeAttack`. With any other, a projectile flies but no cast request is sent.
namespace AttackType {

inline constexpr std::int32_t Melee = 1;
inline constexpr std::int32_t Projectile = 2;

} // namespace AttackType

/// One skill or secret art at one level. The catalogues' records stay in place for as long as the world scene.
struct SkillProperties {
    SkillProperties() = default;
    explicit SkillProperties(const SkillInfoPB& pb);

    /// Reads a row of the monsters' catalogue, whose keys are these fields.
    void ReadJson(const Json& json);

    TypeCharacter Class() const { return TypeCharacter{IdCharacter}; }
    bool Is(TypeCharacter owner, std::int32_t index) const { return Class() == owner && IndexSkill == index; }
    bool IsBasicAttack() const;
    bool IsSelfBuff() const { return TypeSkill == SkillType::SelfBuff || TypeSkill == SkillType::SelfBuffArt; }

    /// A secret art that is cast, rather than always at work.
    bool IsCastArt() const { return TypeSkill == SkillType::ActiveArt || TypeSkill == SkillType::SelfBuffArt; }

    /// The one skill that is cast on the dead.
    bool IsRevival() const { return Is(TypeCharacter::LACKHE, 12); }

    std::int32_t IdSkill = 0;     ///< Below 0 a monster's skill, from 1000 on a secret art.
    std::int32_t IdCharacter = 0; ///< A `TypeCharacter`; 0 for secret arts.
    std::int32_t IndexSkill = 0;  ///< Its place in the class's list, 1 being the basic attack; a secret art's number.
    std::int32_t TypeSkill = 0;
    std::int32_t LevelSkill = 0;
    std::int32_t Cooldown = 0;  ///< Milliseconds.
    std::int32_t RangeCast = 0; ///< Hundredths of a world unit.
    std::int32_t ManaCost = 0;
    std::int32_t LevelRequire = 0;
    std::string NameSkill;
    std::int32_t MaxNumberTarget = 0; ///< The main target included.
    std::int32_t RadiusSkill = 0;     ///< Hundredths of a world unit around the main target.
    std::int32_t TypeAttack = 0;
    std::int32_t DamageSkill = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int32_t DurationTime = 0; ///< Milliseconds.
    std::int32_t numberItemUpgrade = 0;
};

using SkillList = std::vector<const SkillProperties*>;

/// What a skill screen shows of a character or a disciple.
struct TreeSkilData {
    std::int64_t diemkn = 0; ///< Skill points.
    std::int64_t LevelChar = 0;
    std::int32_t idSkillnangcap = 0; ///< The skill being learnt, or 0.
    std::int64_t timeNangCap = 0;    ///< Milliseconds until it is.
    SkillList skillProperties;
    SkillList skillPropertiesBiThuat; ///< Disciples only.
};

} // namespace solvarin
