/*
 * Registers the components of the battle modes: the hub's tabs, the pages inside them and the
 * parts of the ranking lists. Screens go through RegisterScreen, which is given only the type,
 * while parts that are no screen of their own are added under a literal name. A tab refers to its
 * pages by their rows, as BossTg does with BossTgThongTin::Row, so a new page needs its line here
 * besides its entry in the tab.
 */
#include "battlemodes/BattleModeComponents.hpp"

#include "battlemodes/bosses/BossTg.hpp"
#include "battlemodes/campaign/ChienDich.hpp"
#include "battlemodes/events/Dautruong.hpp"
#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/hunt/SanBoss.hpp"
#include "battlemodes/pk/SonThuyPK.hpp"
#include "battlemodes/ranking/PopupRanking.hpp"
#include "battlemodes/tower/ThapVoTan.hpp"
#include "battlemodes/war/DaiChien.hpp"
#include "engine/templates/ComponentRegistry.hpp"

namespace solvarin {

void RegisterBattleModeComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupPhoBan>(registry);
    RegisterScreen<PhoBanGuide>(registry);
    RegisterScreen<SonThuyPK>(registry);
    RegisterScreen<SonThuyThongTin>(registry);
    RegisterScreen<ThapVoTan>(registry);
    // The event map is a second time tower, kept by the hub under a name of its own.
    registry.Add<ThapVoTan>(PhoBanTabRows::ThapSuKien.component);
    // RegisterScreen has no place for a second row of the same class, so this one takes two steps:
    // the name goes into the registry above, the row into the screen list here.
    Service<ScreenList>().Add(PhoBanTabRows::ThapSuKien);
    RegisterScreen<ThapVoTanThongTin>(registry);
    RegisterScreen<ThapVoTanPhanThuongNgay>(registry);
    registry.Add<ThapVoTanRankingItem>("ThapVoTanRankingItem");
    RegisterScreen<BossTg>(registry);
    RegisterScreen<BossTgHakieu>(registry);
    RegisterScreen<BossTgCgp>(registry);
    RegisterScreen<BossTgThongTin>(registry);
    RegisterScreen<BossTgHakieuThongTin>(registry);
    RegisterScreen<BossTgCgpThongTin>(registry);
    RegisterScreen<BossTgXh>(registry);
    RegisterScreen<BossTgHakieuXh>(registry);
    RegisterScreen<BossTgCgpXh>(registry);
    RegisterScreen<ChienDich>(registry);
    RegisterScreen<DtAcMong>(registry);
    RegisterScreen<ChienDichInfo>(registry);
    RegisterScreen<DtAcMongInfo>(registry);
    RegisterScreen<DaiChien>(registry);
    RegisterScreen<DaiChienThongTin>(registry);
    RegisterScreen<DaiChienBxh>(registry);
    RegisterScreen<PopupKhuVucDaiChien>(registry);
    RegisterScreen<PopupPhuPhepSaoDen>(registry);
    RegisterScreen<Dautruong>(registry);
    RegisterScreen<DhvtNhiDong>(registry);
    RegisterScreen<DhvtNgoaiHang>(registry);
    RegisterScreen<GiaTocChien>(registry);
    RegisterScreen<TieuDoiChien>(registry);
    // These two pages serve all five tabs above, from Dautruong to TieuDoiChien, and find their
    // event through the tab that holds them.
    RegisterScreen<DauTruongThongTin>(registry);
    RegisterScreen<DauTruongBxh>(registry);
    RegisterScreen<SanBoss>(registry);
    RegisterScreen<SanBossLackhe>(registry);
    RegisterScreen<SanBossHacma>(registry);
    RegisterScreen<PopupRanking>(registry);
    registry.Add<RankBadge>("RankBadge");
    registry.Add<RankingBoard>("RankingBoard");
    registry.Add<RankingItem>("RankingItem");
}

} // namespace solvarin
