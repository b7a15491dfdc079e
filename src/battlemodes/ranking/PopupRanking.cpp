/*
 * Turns a press on a main tab or sub-tab into one board, asks for it over the network and shows at
 * once what the store holds of it. Each accepted choice ends in Choose, which sends the kind with
 * the time of the version held, marks the buttons and points the board view at the store. The
 * answer comes back through the hub to SetupDataRank, which files it and redraws. The window owns
 * the store and the board view reads that same one, so a filed answer needs no handing over.
 */
#include "battlemodes/ranking/PopupRanking.hpp"

#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <array>
#include <vector>

namespace solvarin {
namespace {

using enum RankingState;

struct MainTab {
    RankingState board;                  ///< the board of a tab without sub-tabs
    std::vector<RankingState> subBoards; ///< the boards of its sub-tabs, in order
};

// A row's index is the index of its button in btnTab, and a sub-board's index is that of its
// button in the row that SubTabsOf gives for the tab. Inserting or moving a row therefore shifts
// the case numbers there and FirstTab as well. The table is built on the first call.
const std::array<MainTab, 16>& Tabs() {
    static const std::array<MainTab, 16> tabs{{
        {AllCapDo, {AllCapDo, CapDoKHAVU, CapDoHANDUC, CapDoLACKHE, CapDoXICHDIEM, CapDoTHACHBANG, CapDoTUDIEP}},
        {TOP_DAI_CHIEN_GIA_TOC_WEEK, {TOP_DAI_CHIEN_GIA_TOC_WEEK, TOP_DAI_CHIEN_GIA_TOC_MONTH}},
        {TOP_DAU_TRUONG_MV_WEEK, {TOP_DAU_TRUONG_MV_WEEK, TOP_DAU_TRUONG_MV_MONTH, TOP_DAU_TRUONG}},
        {ThapVoCuc, {}},
        {TOP_KILL_BOSS_KHAVU,
         {TOP_KILL_BOSS_KHAVU, TOP_KILL_BOSS_HANDUC, TOP_KILL_BOSS_LACKHE, TOP_KILL_BOSS_XICHDIEM,
          TOP_KILL_BOSS_THACHBANG, TOP_KILL_BOSS_TUDIEP}},
        {SAN_BOSS_OMEGA, {}},
        {TOP_SAN_BOSS_SUPERLACKHE, {}},
        {TOP_DE_TU, {}},
        {SIEU_TAN_BINH_KHAVU,
         {SIEU_TAN_BINH_KHAVU, SIEU_TAN_BINH_HANDUC, SIEU_TAN_BINH_LACKHE, SIEU_TAN_BINH_XICHDIEM,
          SIEU_TAN_BINH_THACHBANG, SIEU_TAN_BINH_TUDIEP}},
        {TOP_SAN_BOSS_SUPERLACKHE_DAILY, {}},
        {TOP_KILL_BOSS_SUPER_HACMA, {}},
        {TOP_KILL_BOSS_SUPER_HACMA_NGAY, {}},
        {TOP_MO_HOP, {}},
        {TOP_NHI_DONG_WEEK, {TOP_NHI_DONG_WEEK, TOP_NHI_DONG_MONTH, TOP_NHI_DONG_SU_KIEN}},
        {TOP_NGOAI_HANG_WEEK, {TOP_NGOAI_HANG_WEEK, TOP_NGOAI_HANG_MONTH, TOP_NGOAI_HANG_SU_KIEN}},
        {TOP_MISSION, {}},
    }};
    return tabs;
}

// The tab that every opening returns to: the Omega boss hunt.
constexpr int FirstTab = 5;

} // namespace

void PopupRanking::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupRanking::Close);
    btnClose2->Clicked.Add(this, &PopupRanking::Close);
    for (int tab = 0; tab < btnTab.Count(); ++tab) {
        // The numbers are captured by value, since the loop variables are gone by the time a
        // button is pressed.
        btnTab[static_cast<std::size_t>(tab)].Clicked.Add(this, [this, tab] { OnClickTab(tab); });
        if (BoundList<Button>* row = SubTabsOf(tab)) {
            for (int sub = 0; sub < row->Count(); ++sub) {
                (*row)[static_cast<std::size_t>(sub)].Clicked.Add(this, [this, tab, sub] { OnClickSubTab(tab, sub); });
            }
        }
    }
}

void PopupRanking::OnOpen() {
    // The listener is added before the first tab is chosen, because choosing already sends a
    // request whose answer comes this way.
    Listen(uiManager->Hub().CallUpdataUpgradeRanking, {this, &PopupRanking::SetupDataRank});
    GetNode().SetLocalPosition({});
    OnClickTab(FirstTab);
}

void PopupRanking::Dispose() {
    // The boards stay for the next opening, which asks for them again with their times.
}

BoundList<Button>* PopupRanking::SubTabsOf(int tab) {
    switch (tab) {
        case 0:
            return &btnTabCapDo;
        case 1:
            return &btnTabGiaToc;
        case 2:
            return &btnTabDauTruong;
        case 4:
            return &btnTabSanBoss;
        case 8:
            return &btnTabTanBinh;
        case 13:
            return &btnTabNhiDong;
        case 14:
            return &btnTabNgoaiHang;
        default:
            return nullptr;
    }
}

void PopupRanking::OnClickTab(int index) {
    if (index < 0 || index >= std::ssize(Tabs())) {
        return;
    }
    const MainTab& tab = Tabs()[static_cast<std::size_t>(index)];
    if (!tab.subBoards.empty()) {
        OnClickSubTab(index, 0);
        return;
    }
    // -1 matches no sub-tab, so MarkTabs selects none.
    Choose(index, -1, tab.board);
}

void PopupRanking::OnClickSubTab(int tab, int index) {
    if (tab < 0 || tab >= std::ssize(Tabs())) {
        return;
    }
    const std::vector<RankingState>& boards = Tabs()[static_cast<std::size_t>(tab)].subBoards;
    const bool inRow = index >= 0 && index < std::ssize(boards);
    // Outside the row, as with index 2 on tab 1 and its two boards, rankingState goes in again:
    // the same board is requested once more and the tab is marked with no sub-tab selected.
    Choose(tab, index, inRow ? boards[static_cast<std::size_t>(index)] : rankingState);
}

void PopupRanking::Choose(int tab, int subTab, RankingState kind) {
    rankingState = kind;
    SendMsgUtils::GetRankInfo(static_cast<std::int32_t>(kind), store.Time(kind));
    MarkTabs(tab, subTab);
    board->Show(store, kind, *uiManager);
}

void PopupRanking::MarkTabs(int tab, int subTab) {
    for (int i = 0; i < btnTab.Count(); ++i) {
        btnTab[static_cast<std::size_t>(i)].SetSelected(i == tab);
        BoundList<Button>* row = SubTabsOf(i);
        // The row's container is reached through its first button, so a row without buttons has
        // none to switch.
        if (!row || row->Count() == 0) {
            continue;
        }
        (*row)[0].GetNode().Parent()->SetActive(i == tab);
        for (int sub = 0; sub < row->Count(); ++sub) {
            (*row)[static_cast<std::size_t>(sub)].SetSelected(i == tab && sub == subTab);
        }
    }
    subTabs->SetActive(SubTabsOf(tab) != nullptr);
}

void PopupRanking::SetupDataRank(const LeaderBoardPB& pb) {
    // A kind that names no board changes nothing in the store, so there is nothing to draw again.
    if (!store.File(pb)) {
        return;
    }
    board->Redraw();
}

} // namespace solvarin
