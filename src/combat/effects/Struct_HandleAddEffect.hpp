#pragma once

#include "combat/targeting/TargetUIInfo.hpp"
#include "core/catalogues/EffectType.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Object.hpp"

namespace solvarin {

class Node;

/// Something that has happened to one unit.
struct Struct_HandleAddEffect {
    std::int32_t IdSkill = 0;
    Vec2 StartPos; ///< Where its number appears.
    /// By type: an amount, a stat's new value, a duration in milliseconds, a skin or a kind of buff.
    std::int64_t Value = 0;
    EffectType EfxType{};
    std::int64_t IdTarget = 0;
    Ref<Node> TransformTarget;
    solvarin::TypeTarget TypeTarget{};
    bool IsMe = false; ///< The unit is the local character.
    std::int32_t IdNormalAtk = 0;
    bool EfxOfUeTho = false; ///< The unit is the local player's disciple.
    bool ByMe = false;       ///< The local character, or its disciple, dealt it: its number is the player's own.
};

} // namespace solvarin
