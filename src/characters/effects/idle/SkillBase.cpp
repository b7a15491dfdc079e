/*
 * Switches a figure's outline and limits how often a skill's attack clip can start.
 */
#include "characters/effects/idle/SkillBase.hpp"

#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {

void SkillInvisible::SetInvisible(bool invisible) {
    if (auto* figure = GetNode().GetComponent<RigView>()) {
        figure->SetGhost(invisible);
    }
}

SkillBase::SkillBase(std::int32_t indexSkill, std::int32_t cooldownMs, RigView& visual)
    : IndexSkill(indexSkill), _AttackCooldown(static_cast<float>(cooldownMs) / 1000), _Visual(visual) {}

bool SkillBase::Attack() {
    if (!_Visual || (_FrameLastAttacked && Time::Now() < *_FrameLastAttacked + _AttackCooldown)) {
        return false;
    }
    _FrameLastAttacked = Time::Now();
    const float duration = _Visual->ClipLength(AnimationName());
    // A clip longer than its cooldown is sped up to end with it: 1.5 seconds in a cooldown of 1
    // plays at speed 1.5. A cooldown of 0 keeps speed 1 and avoids dividing by zero.
    const bool outlastsCooldown = _AttackCooldown > 0 && duration > _AttackCooldown;
    _Visual->Play(AnimationName(), {.speed = outlastsCooldown ? duration / _AttackCooldown : 1});
    return true;
}

} // namespace solvarin
