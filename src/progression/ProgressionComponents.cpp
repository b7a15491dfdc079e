/*
 * Enters the progression part of the interface into a ComponentRegistry: the character window,
 * equipment forging, collections, disciples, skills and potential. Full screens go through
 * RegisterScreen, which needs only the type, while smaller pieces are added with a name written
 * out by hand. The function only fills the registry it is given and keeps nothing itself.
 */
#include "progression/ProgressionComponents.hpp"

#include "progression/character/PopupCharacter.hpp"
#include "progression/character/SoSuuTam.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "progression/character/UiCaiDat.hpp"
#include "progression/character/UiHanhTrang.hpp"
#include "progression/collection/PopupBST.hpp"
#include "progression/collection/TabCuongHoaBST.hpp"
#include "progression/collection/TabKhamNgocBST.hpp"
#include "progression/collection/TabThongTinBST.hpp"
#include "progression/disciples/ItemSelectUeTho.hpp"
#include "progression/disciples/PopupInfoDeTu.hpp"
#include "progression/disciples/TabUeTho.hpp"
#include "progression/disciples/UeThoBoiDuong.hpp"
#include "progression/disciples/UeThoNhanThuat.hpp"
#include "progression/disciples/UeThoThongTin.hpp"
#include "progression/forge/PopupCuongHoa.hpp"
#include "progression/forge/SocketStrip.hpp"
#include "progression/forge/TabChuyenHoa.hpp"
#include "progression/forge/TabCuongHoa.hpp"
#include "progression/forge/TabDotPha.hpp"
#include "progression/forge/TabDucLo.hpp"
#include "progression/forge/TabGhepNgoc.hpp"
#include "progression/forge/TabKhamNgoc.hpp"
#include "progression/forge/TabNangCap.hpp"
#include "progression/forge/TabNangCapNgocKham.hpp"
#include "progression/forge/TabTaiChe.hpp"
#include "progression/potential/PopupUpgradeTiemNang.hpp"
#include "progression/potential/UiTiemNang.hpp"
#include "progression/skills/PopupGanSkill.hpp"
#include "progression/skills/PopupUpgradeSkill.hpp"
#include "progression/skills/UiBiThuat.hpp"
#include "progression/skills/UiNhanThuat.hpp"

namespace solvarin {

// A new screen needs both its include above and a line here. TabNhiemVu, TabTinNhan and TabGiaToc,
// which the character window also shows as tabs, are not among these entries.
void RegisterProgressionComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupCharacter>(registry);
    RegisterScreen<PopupCuongHoa>(registry);
    RegisterScreen<PopupBST>(registry);
    RegisterScreen<TabThongTinBST>(registry);
    RegisterScreen<TabCuongHoaBST>(registry);
    RegisterScreen<TabKhamNgocBST>(registry);
    RegisterScreen<TabCuongHoa>(registry);
    RegisterScreen<TabDucLo>(registry);
    RegisterScreen<TabNangCap>(registry);
    RegisterScreen<TabChuyenHoa>(registry);
    RegisterScreen<TabDotPha>(registry);
    RegisterScreen<TabKhamNgoc>(registry);
    RegisterScreen<TabGhepNgoc>(registry);
    RegisterScreen<TabTaiChe>(registry);
    RegisterScreen<TabNangCapNgocKham>(registry);
    // Added by name instead of as a screen. The text repeats the class name, and the compiler does
    // not compare the two, so a rename has to change both.
    registry.Add<SocketStrip>("SocketStrip");
    RegisterScreen<TabNhanVat>(registry);
    RegisterScreen<SoSuuTam>(registry);
    // These two pieces belong with SoSuuTam and have no include of their own above.
    registry.Add<CellViewSoSuuTam>("CellViewSoSuuTam");
    registry.Add<ItemSoSuuTam>("ItemSoSuuTam");
    RegisterScreen<TabTinhNang>(registry);
    RegisterScreen<UiCaiDat>(registry);
    RegisterScreen<UiHanhTrang>(registry);
    RegisterScreen<UiTiemNang>(registry);
    RegisterScreen<PopupUpgradeTiemNang>(registry);
    RegisterScreen<UiNhanThuat>(registry);
    RegisterScreen<UiBiThuat>(registry);
    RegisterScreen<PopupUpgradeSkill>(registry);
    // This popup and the next are separate types with separate entries, although the includes name
    // only PopupGanSkill.hpp for both.
    RegisterScreen<PopupGanNhanThuat>(registry);
    RegisterScreen<PopupGanBiThuat>(registry);
    RegisterScreen<PopupInfoDeTu>(registry);
    RegisterScreen<TabUeTho>(registry);
    RegisterScreen<UeThoBoiDuong>(registry);
    RegisterScreen<UeThoNhanThuat>(registry);
    RegisterScreen<UeThoThongTin>(registry);
    // Another piece added by name; the disciple screens above it are registered by type alone.
    registry.Add<ItemSelectUeTho>("ItemSelectUeTho");
}

} // namespace solvarin
