#include "battlemodes/BattleModeComponents.hpp"

#include "battlemodes/ranking/PopupRanking.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterBattleModeComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupRanking>(registry);
    registry.Add<RankBadge>("RankBadge");
    registry.Add<RankingBoard>("RankingBoard");
    registry.Add<RankingItem>("RankingItem");
}

} // namespace solvarin
