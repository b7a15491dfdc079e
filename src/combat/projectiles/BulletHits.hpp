#pragma once

#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>

namespace solvarin {

enum class TypeTarget : std::int32_t;

struct SkillProperties;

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
