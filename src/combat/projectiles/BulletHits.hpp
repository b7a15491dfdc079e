#pragma once

#include "engine/base/Math.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

enum class TypeTarget : std::int32_t;

struct SkillProperties;

/// The units that one cast has reached, by kind.
class HitList {
public:
    /// One of the requests that report hits.
    using Sender = void(std::int32_t idSkill, std::int64_t mainTarget, const std::vector<std::int32_t>& enemies,
                        const std::vector<std::int64_t>& players, const std::vector<std::int64_t>& disciples);

    HitList(TypeTarget kind, std::int64_t mainTarget);

    /// Fills an area skill's other places with the nearest units that the local player may hit.
    void AddAround(Vec2 centre, const SkillProperties& skill);
    void Send(Sender* send, const SkillProperties& skill) const;

private:
    void Add(TypeTarget kind, std::int64_t id);

    TypeTarget _mainKind;
    std::int64_t _mainTarget;
    std::vector<std::int32_t> _enemies;
    std::vector<std::int64_t> _players;
    std::vector<std::int64_t> _disciples;
};

/// Tells the server whom the local character's projectiles have reached, and shows its verdict on anybody's hit.
/// Reached as `Game().Hits()`.
class BulletHits : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Reports the main target and, for an area skill, the nearest others around it that may be hit.
    void CheckTarget(std::int64_t mainTarget, TypeTarget typeTarget, const SkillProperties& properties);

    /// Shows impacts, numbers and effects. `typeTarget` is the attacker's kind: `Enemy`, or `Player` for a character
    /// or disciple. Without the attacker or the skill, only the impacts are left out.
    void BulletHit(const AttackInfoPB& pb, TypeTarget typeTarget);
};

} // namespace solvarin
