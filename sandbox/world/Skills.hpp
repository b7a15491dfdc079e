#pragma once

#include "core/catalogues/SkillProperties.hpp"
#include "sandbox/game/Game.hpp"

namespace solvarin::sandbox {

/// What the rules need of a row of "skill_info", "tuyet_ki" or "skill_de_tu_info".
struct Skill {
    bool IsArt() const { return idCharacter == 0; }
    bool IsSelfBuff() const { return Type == SkillType::SelfBuff || Type == SkillType::SelfBuffArt; }
    bool IsPassive() const { return Type == SkillType::Passive || Type == SkillType::PassiveArt; }

    int32_t Id = 0;
    int32_t idCharacter = 0;
    int32_t idSkill = 0; ///< its place in the class's list, or the secret art's number
    int32_t Level = 0;
    int32_t Type = 0;
    int32_t Damage = 0; ///< percent of the attack
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Cooldown = 0;
    int32_t Mana = 0;
    int32_t levelRequire = 0;
    int32_t duringTime = 0;
    int32_t numberInfluence = 0;

    JSON_FIELDS(Id, idCharacter, idSkill, Level, Type, Damage, Value1, Value2, Cooldown, Mana, levelRequire, duringTime,
                numberInfluence)
};

/// A character's skill or a secret art; null if there is none.
const Skill* FindSkill(Game& game, int32_t id);
/// A disciple's skill or a secret art.
const Skill* FindDiscipleSkill(Game& game, int32_t id);
/// The first level of the secret art of that number.
const Skill* FindArt(Game& game, int32_t number);

bool Knows(const Character& character, int32_t skillId);

/// Teaches a skill or a secret art in place of any other level of it. A new one that can be cast takes a free slot.
void Teach(Game& game, Character& character, int32_t skillId);

} // namespace solvarin::sandbox
