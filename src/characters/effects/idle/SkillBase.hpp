#pragma once

#include "engine/animation/RigView.hpp"

namespace solvarin {

/// Shows the figure on its node as an outline, or as itself again.
class SkillInvisible final : public Component {
public:
    void SetInvisible(bool invisible);
};

/// One skill's own gate: it plays the attack, fast enough to fit its cooldown, unless that is still running.
class SkillBase {
public:
    SkillBase(std::int32_t indexSkill, std::int32_t cooldownMs, RigView& visual);
    virtual ~SkillBase() = default;

    /// Returns whether the attack has begun.
    bool Attack();

    const std::int32_t IndexSkill;

protected:
    virtual std::string_view AnimationName() const = 0;

private:
    float _AttackCooldown; ///< Seconds.
    Ref<RigView> _Visual;
    std::optional<double> _FrameLastAttacked;
};

/// The gate of a first skill.
class Luuho_Skill_1 final : public SkillBase {
public:
    using SkillBase::SkillBase;

private:
    std::string_view AnimationName() const override { return "Skill1_1"; }
};

} // namespace solvarin
