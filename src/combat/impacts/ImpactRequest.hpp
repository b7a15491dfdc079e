#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "engine/base/Object.hpp"

namespace solvarin {

class Node;
struct SkillProperties;

/// Asks for the impact of a skill on one target.
struct Struct_ImpactSkill {
    Ref<Node> unitMain; ///< The attacker.
    Ref<Node> unitTarget;
    const solvarin::SkillProperties* SkillProperties = nullptr;
    /// Not the first target of its hit.
    bool isEffectClone = false;
    /// The skill's class; `ENEMY` for a monster's and `ENEMYBOSS` for a boss's.
    TypeCharacter typeCharacter{};
};

/// The impacts of the great bosses, which are made between two points instead of on a unit.
enum class TypeSubExplode : std::int32_t { BasicOmega, Skill1Omega, Skill2Omega, WarningOmega };

} // namespace solvarin
