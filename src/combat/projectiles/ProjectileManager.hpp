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

    // Two volleys that no skill uses yet: five shots from above the start, and three slow ones.
    void Skill5_Sacat(const Struct_InitProjectile& data);
    void Skill5_Hacnha(const Struct_InitProjectile& data);

    /// Advances every flight, and then ends those that have arrived.
    void CallJob();

    /// Returns a projectile to the pool; harmless for one that is there already.
    void WhenMoveFinishTask(BulletSkill& bullet);
    void DisposeAllProjectile();
    /// Takes a projectile that goes back to the pool or is destroyed off the list; harmless for one not on it.
    void Unlist(BulletSkill& bullet);

    int Count() const;

private:
    /// Several shots of one cast, of which only the first reports.
    struct Volley {
        int count = 0;
        int intervalMs = 0;
        /// Each starts at a random point of this area, measured from the start.
        Rect scatter;
        bool byDisciple = false;
    };

    BulletSkill& AddPoolBullet();
    /// Closes the gaps that the released projectiles left, telling each that moves its new place.
    void CloseGaps();
    Routine Fire(Struct_InitProjectile data, Volley volley);

    /// In the order of launching. The entry of a released one is cleared as it goes, and the gap closes in the next
    /// frame. A flight's every frame reads the projectile itself; asking a handle whether it lives read its slot as
    /// well, a line of its own and a miss of its own for each projectile in a crowd.
    std::vector<BulletSkill*> _poolBullet;
};

} // namespace solvarin
