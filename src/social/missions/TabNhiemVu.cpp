/*
 * Drives the mission page: its headers ask for one kind of mission at a time, and the answers
 * arrive as hub notices that fill the texts, rewards and chart. `Init` wires the buttons, most of
 * which only send a request and change nothing here. `OnOpen` subscribes to the notices, and
 * `Show` then selects the main page and asks for the chart and the mission's map. `idMapNhiemVu`
 * and `endMission` carry what the last notices said over to later presses and page changes.
 */
#include "social/missions/TabNhiemVu.hpp"

#include "core/catalogues/MapInfo.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/MissionTravel.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {

void TabNhiemVu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _btnZoom->Clicked.Add(&ui.Popups(), &PopupCatalogue::ShowPopupWorldMap);
    listBtnHeader->Selected.Add(this, &TabNhiemVu::OpenPage);

    btnSkipNv->Clicked.Add(
        this, [] { Dialogs::Confirm("Bạn muốn bỏ qua nhiệm vụ này không?", [] { SendMsgUtils::SkipMission(); }); });
    // The field is read when the button is pressed, not when it is wired, so the trip goes to the
    // map of the latest notice. It is 0 until the first one has come.
    btnDiLamNv->Clicked.Add(this, [this] { ConfirmMissionTravel(idMapNhiemVu); });
    btnCompleteNv->Clicked.Add(this, [] { SendMsgUtils::CompleteMissionFastByButton(); });
    btnNhanNvHN->Clicked.Add(this, [] { SendMsgUtils::ReceiveMissionDaily(); });
    btnHuyNvHN->Clicked.Add(this, [] { SendMsgUtils::CancelMissionDaily(); });
    btnCompleteNvHN->Clicked.Add(this, [] { SendMsgUtils::CompleteMissionDaily(); });
    btnNhanNvAn->Clicked.Add(this, [] { SendMsgUtils::NhanNvAn(); });
    btnCompleteNvAn->Clicked.Add(this, [] { SendMsgUtils::BaoCaoNvAn(); });
    btnDoiNvAn->Clicked.Add(this, [] {
        Dialogs::Confirm("Bạn muốn dùng 200KC để đổi nhiệm vụ này không?", [] { SendMsgUtils::DoiNvAn(); });
    });

    itemSelectInWorldMaps = GetNode().GetComponentsInChildren<ItemSelectInWorldMap>();
    // Pressing an entry on the chart travels, so each one also closes the character window that
    // holds this page.
    for (ItemSelectInWorldMap* entry : itemSelectInWorldMaps) {
        entry->Travelled.Add(&ui.Popups(), &PopupCatalogue::ClosePopUpCharacter);
    }
}

void TabNhiemVu::OnOpen() {
    Listen(Game().Hub().NotifyWorldMap, {this, &TabNhiemVu::UpdateWorldMap});
    Listen(Game().Hub().NotifyDescMission, {this, &TabNhiemVu::Add_LogNhiemVu});
    // The page's record is asked for again at every opening (`Show` selects the main page).
    Listen(Game().Hub().NotifyInfoMission, {this, &TabNhiemVu::UpdateInfoMission});
}

void TabNhiemVu::Show() {
    PopupBase::Show();
    listBtnHeader->Select(Main);
    Game().Map().CallSub_UpdateWorldMap();
    Game().Missions().CallSub_UpdateDescMission();
}

// Keeps only the map id, for the travel button; the text is not used on this page.
void TabNhiemVu::Add_LogNhiemVu(const std::string& /*text*/, std::int32_t idMap) {
    idMapNhiemVu = idMap;
}

// The header's index serves as `Page` and is also cast to `Enum_StateUINhiemVu`, so the headers,
// `Page` and that enum must keep the same numbering.
void TabNhiemVu::OpenPage(int page) {
    const auto state = static_cast<Enum_StateUINhiemVu>(page);
    uiManager->SetStateUINV(state);
    // The side line has no buttons of its own and keeps those of the page before.
    if (page != Side) {
        objBtnThaotac->GetNode().SetActive(page == Main);
        objThaoTacHangNgay->GetNode().SetActive(page == Daily);
        objThaotacAn->GetNode().SetActive(page == Hidden);
    }
    Game().Missions().CallSub_UpdateInfoMission(state);
    // Line order matters: the main page's buttons were switched on above, and are taken away again
    // here when the last record said that the next mission is awaited. A record that comes later
    // does the same in `UpdateInfoMission`.
    if (page == Main && endMission) {
        objBtnThaotac->GetNode().SetActive(false);
    }
}

void TabNhiemVu::UpdateInfoMission(const Struct_MissionInfo& info) {
    _txtProcessLvl->SetText(info.ProcessLevel);
    _txtProcessLvl->GetNode().SetActive(!info.ProcessLevel.empty());
    txtEmpty->GetNode().SetActive(info.ProcessTitle.empty() && info.ProcessContent.empty());
    _txtProcessTitle->SetText(info.ProcessTitle);
    _txtNoiDung->SetText(info.ProcessContent);
    _txtYeuCau->SetText(info.ProcessDescripts);
    _txtTraNhiemVu->SetText(info.ProcessGiveBack);
    _itemSlot->Show(info.Rewards);
    objRewards->SetActive(!info.Rewards.empty());
    // An exact comparison of the shown title with `Awaited`, so the two texts must agree to the
    // letter. This method only hides the main buttons; showing them is left to `OpenPage`.
    endMission = info.ProcessTitle == Awaited;
    if (endMission) {
        objBtnThaotac->GetNode().SetActive(false);
    }
}

void TabNhiemVu::UpdateWorldMap(const MapInfo& map, const PlayerProperties& player) {
    FillWorldChart(itemSelectInWorldMaps, map, player);
    // Elsewhere the chart keeps the region that it showed.
    if (const std::optional<int> region = RegionOfMap(map.IdMap); region && *region < objMapHanhTinh.Count()) {
        // Exactly one group stays active: with three groups and region 1, groups 0 and 2 are
        // switched off.
        for (int each = 0; each < objMapHanhTinh.Count(); ++each) {
            objMapHanhTinh[each].SetActive(each == *region);
        }
    }
}

} // namespace solvarin
