#pragma once

#include "combat/EffectLook.hpp"
#include "combat/impacts/ImpactRequest.hpp"
#include "engine/base/Math.hpp"

#include <optional>

namespace solvarin {

/// What an impact shows.
struct ImpactLook {
    /// Where the x axis of the effect and of its offset points.
    enum class Facing { AtAttacker, AlongBlow, Right };

    /// Of the camera, if it is near; each shake follows the last.
    struct Shake {
        float strength = 0;
        float seconds = 0;
        int times = 0;
    };

    /// The heights above the two points at which a beam runs.
    struct Beam {
        float startHeight = 0;
        float endHeight = 0;
    };

    EffectLook effect;
    float size = 1;
    Vec2 offset;
    Facing facing = Facing::AtAttacker;
    bool mirrored = false;
    /// Seconds before it begins.
    float delay = 0;
    Shake shake;
    std::optional<Beam> beam;
};

// The impacts of all that is cast. Null is a skill that leaves none.
namespace ImpactLooks {

const ImpactLook* OfSkill(TypeCharacter type, std::int32_t index);
const ImpactLook* OfDiscipleSkill(const SkillProperties& skill);
const ImpactLook* OfSubImpact(TypeSubExplode type, std::int32_t skinIDBoss);

/// The second impact of the art of destruction.
const ImpactLook* HuyDiet();

} // namespace ImpactLooks
} // namespace solvarin
