#pragma once

#include "combat/skills/LearntSkills.hpp"
#include "world/WorldPart.hpp"

#include <memory>

namespace solvarin {

class ImpactManager;
class ProjectileManager;

/// The skills of one world scene: the catalogues, what the local character has learnt, and the live projectiles and
/// impacts. Reached as `Game().Skills()`.
class SkillsManager : public WorldPart, public LearntSkills {
public:
    explicit SkillsManager(GameManager& game);
    ~SkillsManager() override;

    ProjectileManager& Projectiles() const { return *_projectiles; }
    ImpactManager& Impacts() const { return *_impacts; }

    /// Replaces all that has been learnt.
    void InitMySkill(const SkillDataPB& pb);

    // A skill or art is learnt (the old id is 0) or raised; the tree and the slots are published.
    void UpdateMySkill(std::int32_t oldIdSkill, std::int32_t newIdSkill, std::int32_t pointRemain);
    void UpdateMyBiThuat(std::int32_t oldIdBiThuat, std::int32_t newIdBiThuat);

    /// In milliseconds; it then counts down by itself.
    void UpdateTimeLearnSkillRemain(std::int64_t time) { timeLearnSkillRemain = time; }

    /// Moves the projectiles, once after each frame.
    void CallJob();

    // The clean-ups of a join.
    void DisposeAllProjectile();
    void DisposeAllExplore();

private:
    void CountDownLearning();

    std::unique_ptr<ProjectileManager> _projectiles;
    std::unique_ptr<ImpactManager> _impacts;
};

} // namespace solvarin
