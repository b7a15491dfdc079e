/*
 * Joins the record of one placed monster with the record of its kind into a single
 * EnemyProperties, and gives the title that goes with a type.
 */
#include "world/enemies/EnemyProperties.hpp"

#include "characters/input/InputCodec.hpp"
#include "protocol/records/MapRecords.hpp"

namespace solvarin {
// Callers also use the empty result as a test: a monster without a title gets the plain name
// format and the "edge" outline.
std::string_view RankName(TypeEnemy type) {
    switch (type) {
        case TypeEnemy::BossEnemy:
            return "Boss Nhiệm Vụ";
        case TypeEnemy::WorldEnemy:
            return "Boss Thế Giới";
        case TypeEnemy::EliteEnemy:
            return "Tinh Anh";
        case TypeEnemy::LeaderEnemy:
            return "Thủ Lĩnh";
        default:
            return {};
    }
}

// The type is cast unchecked; CreateEnemy tests it with IsKnown. Its qualified name is needed
// because the member TypeEnemy hides the enum.
EnemyProperties::EnemyProperties(const EnemyDataPB& data, const EnemyInfoPB& kind, std::vector<Vec2> posMove,
                                 float ratioStep)
    : IdType(data.enemyId),
      IdInMap(data.idInMap),
      EnemyName(kind.Name),
      HeathPointMax(data.maxHp),
      HeathPointCur(data.currentHP),
      EnemyLevel(kind.Level),
      TypeEnemy(static_cast<solvarin::TypeEnemy>(kind.Type)),
      SkinID(kind.spinId),
      PosSpawn(UtilityCode::DecodeVector2Server(data.Cx, data.Cy)),
      PosMove(std::move(posMove)),
      Element(data.typeClass),
      RatioStep(ratioStep),
      active(!data.unAcitve),
      TypeMove(data.typeMove) {}

} // namespace solvarin
