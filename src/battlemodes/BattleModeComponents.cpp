#include "battlemodes/BattleModeComponents.hpp"

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/pk/SonThuyPK.hpp"
#include "battlemodes/ranking/PopupRanking.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterBattleModeComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupPhoBan>(registry);
    RegisterScreen<PhoBanGuide>(registry);
    RegisterScreen<SonThuyPK>(registry);
    RegisterScreen<SonThuyThongTin>(registry);
    RegisterScreen<PopupRanking>(registry);
    registry.Add<RankBadge>("RankBadge");
    registry.Add<RankingBoard>("RankingBoard");
    registry.Add<RankingItem>("RankingItem");
}

} // namespace solvarin
