/*
 * Lists the exchanges that accept one given item and shows how many of it the player holds.
 * ShowTrade filters the catalogue into _rows, and the scroll list then asks for rows by index,
 * which FillRow passes on to the row widgets. PopupDoiVp supplies its own Exchanges and FillRow
 * for another table.
 */
#include "items/exchange/PopupDoiHaoQuang.hpp"

#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t PetChest = 15058, ChosenPetChest = 15059, AuraFragment = 17390;

} // namespace

void PopupDoiHaoQuang::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupDoiHaoQuang::Close);
    btnClose2->Clicked.Add(this, &PopupDoiHaoQuang::Close);
    contentScroll->Bind<ItemPopupDoiHaoQuang>(this, [this](ItemPopupDoiHaoQuang& row, int index) {
        // Indexes refer to _rows, and at() throws beyond its end, so the size given to Reload must
        // match it.
        FillRow(row, _rows.at(static_cast<std::size_t>(index)));
    });
}

void PopupDoiHaoQuang::OnOpen() {
    uiManager->Hud().ShowPanelMoney(*this);
    // Keeps the held amount current while the popup is open, for instance after an exchange
    // changes it.
    Listen(uiManager->Hub().CallUpdateUiSoLuongVp, {this, &PopupDoiHaoQuang::UpdateSlConLai});
}

void PopupDoiHaoQuang::ShowTrade(std::int32_t id) {
    _rows.clear();
    std::ranges::copy_if(Exchanges(), std::back_inserter(_rows),
                         [id](const jsonDoiHaoQuang& exchange) { return exchange.itemSub == id; });
    // With no exchange for the item, a toast appears and PopupBase::Show is not reached.
    if (_rows.empty()) {
        Dialogs::Toast("Vật phẩm không thể trao đổi");
        return;
    }
    SetTitle(id);
    // UpdateSlConLai reads both fields, here and on later hub events, so they are set before it
    // runs.
    idSubItem = id;
    nameSubItem = UtilityCode::GetItemInfoOrPlaceholder(id).name;
    PopupBase::Show();
    UpdateSlConLai();
    contentScroll->Reload(_rows.size());
}

void PopupDoiHaoQuang::UpdateSlConLai() {
    const std::int64_t held = Game().Inventory().LaySoLuongVatPham(idSubItem);
    txtCurentValue->SetPlainText("Đang có: " + UtilityCode::ParseNumberToString(held) + " " + nameSubItem);
}

const std::vector<jsonDoiHaoQuang>& PopupDoiHaoQuang::Exchanges() {
    return uiManager->Catalogues().jsonDoiHQs();
}

void PopupDoiHaoQuang::SetTitle(std::int32_t id) {
    // Both chests share a title, so 15058 and 15059 give the same one. Any other id leaves the
    // title as it is.
    if (id == PetChest || id == ChosenPetChest) {
        txtTitle->SetText("Đổi Rương Thú Cưng");
    } else if (id == AuraFragment) {
        txtTitle->SetText("Đổi Hào Quang");
    }
}

void PopupDoiHaoQuang::FillRow(ItemPopupDoiHaoQuang& row, const jsonDoiHaoQuang& exchange) {
    // itemSub is what the player gives and itemType what they get: numberRequire 50 and
    // numberReceive 2 show as 50 for 2.
    row.InitData(exchange.itemSub, exchange.numberRequire, exchange.itemType, exchange.numberReceive);
}

const std::vector<jsonDoiVp>& PopupDoiVp::Exchanges() {
    return uiManager->Catalogues().jsonDoiVps();
}

void PopupDoiVp::FillRow(ItemPopupDoiHaoQuang& row, const jsonDoiHaoQuang& exchange) {
    // The cast selects the InitData that fixes the received amount at 1. It requires the list's
    // rows to really be ItemPopupDoiVp.
    static_cast<ItemPopupDoiVp&>(row).InitData(exchange.itemSub, exchange.numberRequire, exchange.itemType);
}

void PopupCatalogue::ShowPopupDoiVp(std::int32_t itemSubId) {
    // The id names the item given up, not the one received.
    Open<PopupDoiVp>(itemSubId);
}

void PopupCatalogue::ShowPopupDoiHQ(std::int32_t itemSubId) {
    Open<PopupDoiHaoQuang>(itemSubId);
}

} // namespace solvarin
