/*
 * Runs the side panel that switches between quest log, party and battle page. The tab handlers
 * meet in ShowPage, which also starts and ends the party subscriptions. Battle states arrive in
 * SetDataPhoBan and lead to the battle page or, for an open-world state, through CloseDataPhoBan
 * back to the quest log. Once a page is chosen, only one of the quest and battle tabs is visible,
 * and it stays so while the party page is open.
 */
#include "ui/hud/boards/PanelNhiemVuVaToDoi.hpp"

#include "core/PlayerEvents.hpp"
#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/MissionTravel.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/model/PartyInfo.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

/// How the quest log begins a step that is not done yet.
constexpr std::string_view OpenStep = "<color=white>- ";

} // namespace

void PanelNhiemVuVaToDoi::Init() {
    SidePanel::Init();
    btnNhiemvu->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_ShowNhiemVu);
    btnNhiemvu1->Clicked.Add(this, &PanelNhiemVuVaToDoi::OnClick_ShowNhiemVuTutorial);
    btnTodoi->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_ShowToDoi);
    btnPhoBan->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_ShowPhoBan);
    openPopupTele->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_DichChuyenNhiemVu);
    _BtnHoanThanhNvChinh->Clicked.Add(this, [] { SendMsgUtils::CompleteMissionFastByButton(); });
    openPopupToDoi->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_OpenToDoi);
    btnTimToDoi->Clicked.Add(this, &PanelNhiemVuVaToDoi::Onclick_OpenToDoi);
    btnDuyetToDoi->Clicked.Add(&uiManager->Popups(), &PopupCatalogue::ShowUiPartyReq);
    btnThoatPhoBan->Clicked.Add(this, &PanelNhiemVuVaToDoi::ThoatPhoBan);

    UiHub& hub = uiManager->Hub();
    BattleBoard* board = scrollPhoBan.Get();
    Listen(Game().Hub().NotifyDescMission, {this, &PanelNhiemVuVaToDoi::Add_LogNhiemVu});
    Listen(hub.CallPhoBanPanel, {this, &PanelNhiemVuVaToDoi::SetDataPhoBan});
    // The board hears these directly, so scores and the guardian's HP do not pass through this
    // panel.
    Listen(hub.CallDataGiaTocChienPanel, {board, &BattleBoard::SetDataPhoBan2});
    Listen(hub.CallDataThapPanel, {board, &BattleBoard::SetDataPhoBanThap});
    Listen(Game().Hub().CallSub_UpdateMauThanThu, {board, &BattleBoard::UpdateThanThuHp});
    uiManager->Hud().nhiemVuVaToDoi = this;
}

void PanelNhiemVuVaToDoi::Dispose() {
    // Drops the party subscriptions if the party page is still the open one.
    _partyPage.EndAll();
}

void PanelNhiemVuVaToDoi::ShowPage(Page page) {
    // Opening the party leaves both tabs as they are; CloseDataPhoBan relies on this to see
    // whether the battle tab is still in place.
    if (page != Page::Party) {
        btnNhiemvu->SetVisible(page == Page::Quest);
        btnPhoBan->SetVisible(page == Page::Battle);
    }
    btnNhiemvu->SetOnSilently(page == Page::Quest);
    btnTodoi->SetOnSilently(page == Page::Party);
    btnPhoBan->SetOnSilently(page == Page::Battle);
    scollNhiemVu->SetActive(page == Page::Quest);
    scrollToDoi->SetActive(page == Page::Party);
    scrollPhoBan->SetVisible(page == Page::Battle);

    // The party is followed only while its page shows; the panel's other news, all the time.
    _partyPage.EndAll();
    // The earlier pair has just been ended, so pressing the party tab twice does not subscribe
    // twice.
    if (page == Page::Party) {
        _partyPage.Add(Game().Hub().NotifyInfoParty, {this, &PanelNhiemVuVaToDoi::UpdateInfoToDOi});
        _partyPage.Add<ToDoiGiaiTanInfo>(PubSub::Scope(PlayerScope), {this, &PanelNhiemVuVaToDoi::DisBanToDoi});
    }
}

void PanelNhiemVuVaToDoi::Onclick_ShowNhiemVu() {
    ShowPage(Page::Quest);
    // Leaving a battle also comes through here, so it reports the tutorial action just as a press
    // of the tab does.
    OnClick_ShowNhiemVuTutorial();
}

void PanelNhiemVuVaToDoi::Onclick_ShowToDoi() {
    // Old rows go first, and the page listens before the request is sent, so an answer finds its
    // handler in place.
    DisBanToDoi();
    ShowPage(Page::Party);
    SendMsgUtils::GetInfoToDoi();
}

void PanelNhiemVuVaToDoi::Onclick_ShowPhoBan() {
    ShowPage(Page::Battle);
}

void PanelNhiemVuVaToDoi::Add_LogNhiemVu(const std::string& log, std::int32_t idMap) {
    _textNvChinh->SetText(log);
    // The button appears only if the log has text and no step in it carries the open mark. The
    // match is on the exact markup, so a changed colour or dash in the log would make open steps
    // count as done.
    _BtnHoanThanhNvChinh->SetVisible(!log.empty() && log.find(OpenStep) == std::string::npos);
    idMapNhiemVu = idMap;
}

void PanelNhiemVuVaToDoi::Onclick_DichChuyenNhiemVu() {
    TutorialController::Instance().CheckAction("SEND_MSG_QUEST");
    Game().Missions().ButtonSendCompleteMission(Enum_Step_Mission_1::INFO_MISSION);

    // Travels to the map that came with the latest log.
    ConfirmMissionTravel(idMapNhiemVu, [] { TutorialController::Instance().CheckAction("MOVE_QUEST2"); });
}

void PanelNhiemVuVaToDoi::OnClick_ShowNhiemVuTutorial() {
    TutorialController::Instance().CheckAction("MOVE_QUEST");
}

void PanelNhiemVuVaToDoi::UpdateInfoToDOi(const PartyInfo& partyInfo, bool /*isMaster*/) {
    // Every row is written anew, as a member may have been replaced, promoted or levelled without the count changing.
    DisBanToDoi();
    // With more members than rows the rest are left out: 7 members and 5 rows fill 5.
    const std::size_t rows = std::min<std::size_t>(partyInfo.Friends.size(), ToDoiObj.Count());
    for (std::size_t i = 0; i < rows; ++i) {
        const PartyInfoCharacter& member = partyInfo.Friends[i];
        ToDoiObj[i].UpdateInfoToDOi(member, UtilityCode::GetIconCharacter(member.PlayerCharacter));
    }
    // An empty party ends up as DisBanToDoi leaves it, with the search button instead of the rows.
    members->SetActive(rows > 0);
    btnTimToDoi->SetVisible(rows == 0);
}

void PanelNhiemVuVaToDoi::DisBanToDoi() {
    for (ItemInfoTargetPanelNhiemVuVaToDoi* row : ToDoiObj) {
        row->Dispose();
    }
    members->SetActive(false);
    btnTimToDoi->SetVisible(true);
}

void PanelNhiemVuVaToDoi::Onclick_OpenToDoi() {
    uiManager->Popups().OpenPOpupToDoi();
}

void PanelNhiemVuVaToDoi::SetDataPhoBan(const BattleStatePB& state) {
    // The page opens before the state is looked at, which makes the battle tab visible;
    // CloseDataPhoBan below needs that, or it would do nothing.
    Onclick_ShowPhoBan();
    uiManager->Hud().ClosePopupFunc();
    scrollPhoBan->SetData(state);
    if (IsOpenWorld(TypeBattle{state.typeBattle})) {
        CloseDataPhoBan();
    }
}

void PanelNhiemVuVaToDoi::ThoatPhoBan() {
    uiManager->Hud().UpdateTimePhoBan(0);
    SendMsgUtils::OutPhoBan();
    Onclick_ShowNhiemVu();
}

void PanelNhiemVuVaToDoi::CloseDataPhoBan() {
    // By its tab, not its page: a player who looks at the party meanwhile must get the quest log back too.
    if (btnPhoBan->IsVisible()) {
        // Also stops the state line, which would otherwise count on behind the quest log.
        scrollPhoBan->ClearLinePhoBan();
        uiManager->Hud().UpdateTimePhoBan(0);
        Onclick_ShowNhiemVu();
    }
}

} // namespace solvarin
