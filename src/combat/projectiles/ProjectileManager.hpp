#pragma once

#include "combat/projectiles/BulletSkill.hpp"
#include "world/WorldPart.hpp"

#include <vector>

namespace solvarin {

/// Launches, moves and releases all projectiles; reached as `Game().Skills().Projectiles()`.
/// A skill that no catalogue holds launches nothing, nor does another unit's cast far from the camera.
class ProjectileManager : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// A character's cast: one projectile, or a flurry of which the first reports.
    void CreateProjectile(Vec2 start, Node* target, std::int32_t idSkill, std::int64_t idMainTarget,
                          TypeTarget typeTarget, bool isMe, std::int64_t idSkinMaster);

    /// A disciple's cast. It is only shown: the local disciple reports its hits by itself.
    void CreateProjectileNotCheck(Vec2 start, Node* target, std::int32_t idSkill, std::int64_t idMainTarget,
                                  TypeTarget typeTarget, std::int64_t characterId);

    /// One projectile, exactly as described.
    void Launch(const Struct_InitProjectile& data) { AddPoolBullet().Init(*this, data); }

    /// Advances every flight, and then ends those that have arrived.
    void CallJob();

    /// Returns a projectile to the pool; harmless for one that is there already.
    void WhenMoveFinishTask(BulletSkill& bullet);
    void DisposeAllProjectile();

    int Count() const;

private:
    using Starter = void (BulletSkill::*)(ProjectileManager&, const Struct_InitProjectile&);

    BulletSkill& AddPoolBullet();
    Routine Skill5Hit(Struct_InitProjectile data, Starter start);

    /// In the order of launching. The entry of a released one turns false, and goes with the next frame.
    std::vector<Ref<BulletSkill>> _poolBullet;
};

} // namespace solvarin
