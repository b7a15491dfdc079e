#pragma once

#include "core/Units.hpp"
#include "engine/base/Math.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

constexpr bool IsKnown(TypeEnemy type) {
    return type >= TypeEnemy::IdleEnemy && type <= TypeEnemy::FlyEnemy;
}

/// Whether it moves as a boss does.
constexpr bool IsBoss(TypeEnemy type) {
    return type == TypeEnemy::BossEnemy || type == TypeEnemy::WorldEnemy;
}

/// The title of bosses, elites and leaders; empty for the rest.
std::string_view RankName(TypeEnemy type);

/// One monster as the server describes it.
struct EnemyProperties {
    EnemyProperties() = default;
    EnemyProperties(const EnemyDataPB& data, const EnemyInfoPB& kind, std::vector<Vec2> posMove, float ratioStep = 1);

    std::int64_t IdType = 0; ///< The kind.
    std::int64_t IdInMap = 0;
    std::string EnemyName;
    std::int64_t HeathPointMax = 0;
    std::int64_t HeathPointCur = 0;
    std::int64_t EnemyLevel = 0;
    solvarin::TypeEnemy TypeEnemy{};
    std::int32_t SkinID = 0;
    Vec2 PosSpawn;
    std::vector<Vec2> PosMove; ///< The patrol's points.
    std::int32_t Element = 0;
    float RatioStep = 1; ///< The distance between them.
    bool active = true;
    std::int32_t TypeMove = 0; ///< 0 for one that does not patrol.
};

} // namespace solvarin
