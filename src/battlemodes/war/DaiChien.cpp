/*
 * Runs the great war's screens: a tab with a state page, a guide and two boards, an area chooser
 * and a blessing popup. The state page asks the server for the war's state when shown, and Setup
 * reveals the join button only if the war is open. That button leads to the area chooser, which
 * asks for its areas in the same way and fills its list when InitData hears the answer. The
 * blessing popup sends one number and closes.
 */
#include "battlemodes/war/DaiChien.hpp"

#include "net/SendMsgUtils.hpp"
#include "ui/hud/popups/PopupKhuVucItem.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t Open = 1;
constexpr std::int32_t WarBag = 434;
constexpr std::int32_t WarBagsShown = 5;

enum Blessing : std::int32_t { Health = 1, Energy = 2, Attack = 3 };

} // namespace

void DaiChienThongTin::Init(UiManager& ui) {
    PhoBanInfoPage::Init(ui);
    if (itemSlotUI.Count() > 0) {
        itemSlotUI[0].InitShowSmallInfo(WarBag, WarBagsShown);
    }
    btnJoin->Clicked.Add(this, [this] { uiManager->Popups().ShowPopUpKhuVucdaiChien(); });
    // The countdown hides itself at its end; the join button stays until the next state arrives.
    txtTime->Ended.Add(this, [this] { txtTime->GetNode().SetActive(false); });
}

void DaiChienThongTin::Show() {
    PhoBanInfoPage::Show();
    GetNode().SetLocalPosition({});
    btnJoin->SetVisible(false);
    txtTime->GetNode().SetActive(false);
    SendMsgUtils::GetInfoPhoBan(TypeBattle::DAI_CHIEN_MORVATH);
}

void DaiChienThongTin::Setup(const InfoPhoBanPB& info) {
    const bool isOpen = info.State == Open;
    txtStatus->SetText(isOpen ? "Đã mở" : "Chưa mở");
    btnJoin->SetVisible(isOpen);
    // The war counts its time in fractions of a second.
    txtTime->GetNode().SetActive(info.timeRemain > 0);
    txtTime->Start(info.timeRemain);
}

void DaiChienBxh::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
}

void DaiChien::Init(UiManager& ui) {
    mode = TypeBattle::DAI_CHIEN_MORVATH;
    PhoBanTab::Init(ui);
}

std::vector<TabPage> DaiChien::SubTabs() {
    // Both boards open the same page, so the weekly and monthly tabs differ only in their
    // captions.
    return {
        {.caption = "Thông tin", .page = DaiChienThongTin::Row},
        {.caption = "Hướng dẫn", .page = PhoBanGuide::Row},
        {.caption = "Xếp hạng tuần", .page = DaiChienBxh::Row},
        {.caption = "Xếp hạng tháng", .page = DaiChienBxh::Row},
    };
}

void PopupKhuVucDaiChien::Init(UiManager& ui) {
    PopupBase::Init(ui);
    BtnClose->Clicked.Add(this, &PopupKhuVucDaiChien::Close);
    btnClose2->Clicked.Add(this, &PopupKhuVucDaiChien::Close);
    _scroller->Bind<PopupKhuVucItem>(this, &PopupKhuVucDaiChien::GetCellView);
}

void PopupKhuVucDaiChien::OnOpen() {
    Listen(uiManager->Hub().CallUpDataArea, {this, &PopupKhuVucDaiChien::InitData});
}

void PopupKhuVucDaiChien::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
    GetNode().SetLocalScale({1, 1});
    SendMsgUtils::GetInfoArenaPhoBanDaiChien();
}

void PopupKhuVucDaiChien::Dispose() {
    // The list is reloaded with zero cells after the data goes, so that no cell is left asking for
    // an area that has been cleared.
    _dataRoom.clear();
    listAreaInfoPB.reset();
    _scroller->Reload(0);
}

void PopupKhuVucDaiChien::InitData(const ListAreaInfoPB& areas) {
    // The area list of the map the player stands on answers the area popup, not this one.
    if (TypeBattle{areas.typeMap} != TypeBattle::DAI_CHIEN_MORVATH) {
        return;
    }
    GetNode().SetLocalScale({1, 1});
    listAreaInfoPB = areas;
    // The rows are copied apart from the message because they set the cell count, while
    // GetCellView takes the map's id and type from the whole message. Both are replaced before the
    // reload, so a cell never mixes two answers.
    _dataRoom = areas.listInfoes;
    _scroller->Reload(GetNumberOfCells());
}

void PopupKhuVucDaiChien::GetCellView(PopupKhuVucItem& cell, int index) {
    if (listAreaInfoPB) {
        cell.LoadDataDaiChienGiaToc(_dataRoom, static_cast<std::size_t>(index), listAreaInfoPB->mapId,
                                    listAreaInfoPB->typeMap, *uiManager);
    }
}

void PopupPhuPhepSaoDen::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupPhuPhepSaoDen::Close);
    btnPPHp->Clicked.Add(this, [this] { Choose(Health); });
    btnPPKi->Clicked.Add(this, [this] { Choose(Energy); });
    btnPPAtk->Clicked.Add(this, [this] { Choose(Attack); });
}

// The number goes to the server as it stands, so the values of Blessing are part of the protocol.
// The popup closes without waiting for an answer.
void PopupPhuPhepSaoDen::Choose(std::int32_t blessing) {
    SendMsgUtils::ChonPhuPhepSaoDen(blessing);
    Close();
}

} // namespace solvarin
