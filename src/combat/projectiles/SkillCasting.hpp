#pragma once

#include "engine/base/Math.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>

namespace solvarin {

enum class TypeCharacter : std::int32_t;

class Node;
class Player;
class UeTho;
struct SkillProperties;

/// Turns the attacks of characters, disciples and monsters into projectiles; reached as `Game().Casting()`.
/// A cast whose skill is unknown, or whose caster or target is not on the map, launches nothing.
class SkillCasting : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// The local character's attack lets go: its class and the skill's index, or `UNKNOW` and the art's number.
    void CreateSkill(TypeCharacter type, std::int32_t index);

    /// Tells the server of the cast, and launches the projectile that will report the hit.
    void CreateSkillLocal(std::int32_t idSkill);

    /// Another player's or disciple's cast, which is only shown.
    void CreateBullet(const ClienCreateBulletPB& pb);

    // A monster's and a boss's shot, after `delay` seconds. A boss's `idSkill` is the number of its skill state.
    void CreateBulletEnemy(std::int32_t idSkill, Vec2 posStart, Node* transformTarget, float delay);
    void CreateBulletEnemyBoss(std::int32_t idSkill, Node* transformStart, Node* transformTarget, float delay);

    /// Drops those that are still waiting.
    void StopAllBulletEnemyRoutines() { StopRoutinesOf(this); }

private:
    void CastForPlayer(Player& caster, const ClienCreateBulletPB& pb);
    void CastForUeTho(UeTho& caster, const ClienCreateBulletPB& pb);
    Routine Shoot(const SkillProperties* skill, Vec2 start, Ref<Node> target, float delay);
    Routine ShootAsBoss(std::int32_t state, Ref<Node> boss, Ref<Node> target, float delay);
};

} // namespace solvarin
