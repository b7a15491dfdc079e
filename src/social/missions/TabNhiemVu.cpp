#include "social/missions/TabNhiemVu.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/map/MapInfo.hpp"
#include "world/map/worldmap/ItemSelectInWorldMap.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t AnyArea = 0;
constexpr std::int32_t OpenWorld = 1;

/// Battle modes and the gate that is not yet open have no place on the chart.
constexpr std::int32_t LastChartedMap = 999;

/// The map ids of each region, in the order of the chart's groups.
struct Region {
    std::int32_t firstMap;
    std::int32_t lastMap;
};

constexpr Region Regions[] = {{0, 99}, {100, 198}, {200, 298}, {300, 398}};

} // namespace

void TabNhiemVu::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _btnZoom->Clicked.Add(&ui.Popups(), &PopupCatalogue::ShowPopupWorldMap);
    for (int page = 0; page < listBtnHeader.Count(); ++page) {
        listBtnHeader[page].Clicked.Add(this, [this, page] { OpenPage(page); });
    }
    // Kept for the tab's life: a record for the page last opened may come while the window is closed.
    ui.Hub().AddHandleUpdateInfoMission({this, &TabNhiemVu::UpdateInfoMission});

    btnSkipNv->Clicked.Add(
        this, [] { Dialogs::Confirm("Bạn muốn bỏ qua nhiệm vụ này không?", [] { SendMsgUtils::SkipMission(); }); });
    btnDiLamNv->Clicked.Add(this, [this] {
        Dialogs::Confirm("Bạn muốn dịch chuyển đến khu vực làm nhiệm vụ không?",
                         [map = idMapNhiemVu] { SendMsgUtils::SendJoinRoom(map, AnyArea, OpenWorld); });
    });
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
    for (ItemSelectInWorldMap* entry : itemSelectInWorldMaps) {
        entry->Travelled.Add(&ui.Popups(), &PopupCatalogue::ClosePopUpCharacter);
    }
}

void TabNhiemVu::OnOpen() {
    Listen(Game().Hub().NotifyWorldMap, {this, &TabNhiemVu::UpdateWorldMap});
    Listen(Game().Hub().NotifyDescMission, {this, &TabNhiemVu::Add_LogNhiemVu});
}

void TabNhiemVu::Show() {
    PopupBase::Show();
    OpenPage(Main);
    Game().Map().CallSub_UpdateWorldMap();
    Game().Missions().CallSub_UpdateDescMission();
}

void TabNhiemVu::Add_LogNhiemVu(const std::string& /*text*/, std::int32_t idMap) {
    idMapNhiemVu = idMap;
}

void TabNhiemVu::OpenPage(int page) {
    for (int header = 0; header < listBtnHeader.Count(); ++header) {
        listBtnHeader[header].SetSelected(header == page);
    }
    const auto state = static_cast<Enum_StateUINhiemVu>(page);
    uiManager->SetStateUINV(state);
    // The side line has no buttons of its own and keeps those of the page before.
    if (page != Side) {
        objBtnThaotac->GetNode().SetActive(page == Main);
        objThaoTacHangNgay->GetNode().SetActive(page == Daily);
        objThaotacAn->GetNode().SetActive(page == Hidden);
    }
    Game().Missions().CallSub_UpdateInfoMission(state);
    if (page == Main && endMission) {
        objBtnThaotac->GetNode().SetActive(false);
    }
}

void TabNhiemVu::UpdateInfoMission(const Struct_MissionInfo& info) {
    _txtProcessLvl->SetText(info.ProcessLevel);
    txtEmpty->GetNode().SetActive(info.ProcessTitle.empty() && info.ProcessContent.empty());
    _txtProcessTitle->SetText(info.ProcessTitle);
    _txtNoiDung->SetText(info.ProcessContent);
    _txtYeuCau->SetText(info.ProcessDescripts);
    _txtTraNhiemVu->SetText(info.ProcessGiveBack);
    for (int slot = 0; slot < _itemSlot.Count(); ++slot) {
        if (slot < std::ssize(info.Rewards)) {
            _itemSlot[slot].SetVisible(true);
            _itemSlot[slot].Init(info.Rewards[slot]);
        } else {
            _itemSlot[slot].Dispose();
            _itemSlot[slot].SetVisible(false);
        }
    }
    objRewards->SetActive(!info.Rewards.empty());
    endMission = info.ProcessTitle == Awaited;
    if (endMission) {
        objBtnThaotac->GetNode().SetActive(false);
    }
}

void TabNhiemVu::UpdateWorldMap(const MapInfo& map, const PlayerProperties& player) {
    auto entry = itemSelectInWorldMaps.begin();
    for (const MapInfo& row : UtilityCode::GetListDataJson<MapInfo>("MapInfo_Client")) {
        if (entry == itemSelectInWorldMaps.end()) {
            break;
        }
        if (row.IdMap >= 0 && row.IdMap <= LastChartedMap) {
            (*entry++)->Setup(row, &map, player);
        }
    }
    // Elsewhere the chart keeps the region that it showed.
    for (int region = 0; region < std::ssize(Regions) && region < objMapHanhTinh.Count(); ++region) {
        if (map.IdMap >= Regions[region].firstMap && map.IdMap <= Regions[region].lastMap) {
            ShowRegion(&objMapHanhTinh[region]);
        }
    }
}

void TabNhiemVu::ShowRegion(const Node* region) {
    for (Node* each : objMapHanhTinh) {
        each->SetActive(each == region);
    }
}

} // namespace solvarin
