/*
 * Drives the battle hub from one table of headers. A tap goes through the tab host to OpenHeader,
 * which records the header's mode and shows its tab; server states come back through ActionHandle,
 * which uses the recorded mode to find the tab that should get them. The mode is therefore set
 * before the tab is shown, since showing a tab can send the request that is answered later.
 */
#include "battlemodes/hub/PopupPhoBan.hpp"

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/DisplaySettings.hpp"

#include <array>

namespace solvarin {
namespace {

using enum TypeBattle;
namespace Rows = PhoBanTabRows;

// A row's position is its header number, and the named getters and openers in the class use those
// numbers directly: Sơn Thủy PK is row 11 and GetSonThuyPK asks for 11. Inserting or moving a row
// means renumbering them. Modes must stay unique, because ActionHandle takes the first match.
constexpr std::array<PopupPhoBan::Header, 17> HeaderTable{{
    {"Tháp Vô Tận", Rows::ThapVoTan, THAP_THU_THACH, true},
    {"Đại Chiến", Rows::DaiChien, DAI_CHIEN_MORVATH},
    {"Bang Hội Chiến", Rows::GiaTocChien, DAI_CHIEN_GIA_TOC},
    {"Đấu Trường", Rows::Dautruong, DAI_HOI_VO_THUAT},
    {"Chiến Dịch", Rows::ChienDich, DOANH_TRAI},
    {"Săn Boss", Rows::SanBoss, std::nullopt},
    {"Tiểu Đội Chiến", Rows::TieuDoiChien, TIEU_DOI_CHIEN},
    {"Boss Omega", Rows::BossTg, SAN_BOSS_OMEGA, true},
    {"Săn Cuồng Ma", Rows::SanBossLackhe, std::nullopt},
    {"Tháp Sự Kiện", Rows::ThapSuKien, THAP_SU_KIEN, true},
    {"Săn Chúa Tể", Rows::SanBossHacma, std::nullopt},
    {"Sơn Thủy PK", Rows::SonThuyPK, SON_THUY_PK},
    {"Trại Ác Mộng", Rows::DtAcMong, DOANH_TRAI_AC_MONG},
    {"ĐHVT Nhi Đồng", Rows::DhvtNhiDong, DHVT_NHI_DONG},
    {"ĐHVT Ngoại Hạng", Rows::DhvtNgoaiHang, DHVT_NGOAI_HANG},
    {"Boss Hàn Đế", Rows::BossTgHakieu, BOSS_TG_HAKIEU, true},
    {"Boss Thiết Nhân", Rows::BossTgCgp, BOSS_TG_COGIAP, true},
}};

/// The towers hear their state whether they show or not, and are made for it.
bool HearsWhileHidden(TypeBattle mode) {
    return mode == THAP_THU_THACH || mode == THAP_SU_KIEN;
}

} // namespace

std::span<const PopupPhoBan::Header> PopupPhoBan::Headers() {
    return HeaderTable;
}

void PopupPhoBan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupPhoBan::Close);
    btnClose2->Clicked.Add(this, &PopupPhoBan::Close);
    std::vector<TabPage> tabs;
    for (int header = 0; header < std::ssize(HeaderTable); ++header) {
        const Header& row = HeaderTable[static_cast<std::size_t>(header)];
        // The tab is opened by the header's own opener, which sets the mode first.
        tabs.push_back({.caption = row.caption, .then = {this, [this, header] { OpenHeader(header); }}});
    }
    tabholder->SetPages(*headerBar, std::move(tabs));
}

// Turns on the setting that Dispose turns off again, so the two must stay paired.
void PopupPhoBan::OnOpen() {
    Game().Settings().SetToggleOpenPhoBan(true);
    Listen(uiManager->Hub().CallUpDataPhoBan, {this, &PopupPhoBan::ActionHandle});
}

void PopupPhoBan::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    OnClickHeader(FirstHeader);
}

void PopupPhoBan::Dispose() {
    Game().Settings().SetToggleOpenPhoBan(false);
    tabholder->CloseAll();
}

void PopupPhoBan::OnClickHeader(int header) {
    // Numbers outside the table are ignored here, so they never reach OpenHeader, where at() would
    // throw.
    if (header >= 0 && header < tabholder->TabCount()) {
        tabholder->Open(header);
    }
}

void PopupPhoBan::OpenHeader(int header) {
    const Header& row = HeaderTable.at(static_cast<std::size_t>(header));
    // A header without a mode keeps the earlier one: after Chiến Dịch, opening Săn Boss leaves
    // DOANH_TRAI current. A late DOANH_TRAI state then still matches, but is dropped if that tab
    // is hidden.
    if (row.mode) {
        phoBanActionState = *row.mode;
    }
    PhoBanTab* tab = GetTab(header);
    if (!tab) {
        tabholder->ShowNote();
    } else if (row.toldMode && row.mode) {
        tab->Show(*row.mode);
    } else {
        tab->Show();
    }
}

PhoBanTab* PopupPhoBan::GetTab(int header) {
    if (header < 0 || header >= std::ssize(HeaderTable)) {
        return nullptr;
    }
    return dynamic_cast<PhoBanTab*>(tabholder->Get(HeaderTable[static_cast<std::size_t>(header)].tab));
}

void PopupPhoBan::ActionHandle(const PhoBanPanelData& payload) {
    // A battleType of 0 names no mode and passes, as does the two-number alternative, for which
    // get_if gives null. Both go to the current mode's tab.
    if (const auto* info = std::get_if<InfoPhoBanPB>(&payload.standing);
        info && info->battleType != 0 && TypeBattle{info->battleType} != phoBanActionState) {
        return;
    }
    const auto header = std::ranges::find(HeaderTable, std::optional(phoBanActionState), &Header::mode);
    if (header == HeaderTable.end()) {
        return;
    }
    PhoBanTab* tab = nullptr;
    // The towers go through GetTab, which may make the tab; the other modes only look one up, and
    // skip it when it is absent or inactive.
    if (HearsWhileHidden(phoBanActionState)) {
        tab = GetTab(static_cast<int>(header - HeaderTable.begin()));
    } else if (auto* made = dynamic_cast<PhoBanTab*>(tabholder->Find(header->tab));
               made && made->GetNode().IsActiveInHierarchy()) {
        tab = made;
    }
    if (tab) {
        tab->SetupThongTin(payload);
    }
}

} // namespace solvarin
