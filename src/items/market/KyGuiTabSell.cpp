/*
 * The sell tab joins a grid of bag items that can be consigned with a paged list of the player's
 * own listings. The grid is refilled from each inventory notice, filtered by the kind last chosen,
 * while the list draws its rows by index from the page kept in _shown. Server results for a
 * listing change that page first and the visible rows after it. Two dialogs take a price, and for
 * goods a count, and ask before anything is sent.
 */
#include "items/market/KyGuiTabSell.hpp"

#include "core/Config.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/text/Markup.hpp"
#include "items/market/PopupKyGui.hpp"
#include "items/model/KyGuiForms.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t Equipment = 1, Goods = 2;

} // namespace

// The grid of consignable bag items.

void HanhTrangKyGuiScroller::OnEnable() {
    // Binding and subscribing happen once, although the grid is enabled again each time it is
    // shown; a second pass would add a second subscription.
    if (_started) {
        return;
    }
    _started = true;
    ListView& view = *GetNode().GetComponent<ListView>();
    // A cell is a whole row of slots, so cell 2 starts at entry 2 * numberOfCellsPerRow.
    view.Bind<HanhTrangKyGuiItem>(this, [this](HanhTrangKyGuiItem& cell, int index) {
        cell.LoadData(_dataPlayer, static_cast<std::size_t>(index) * numberOfCellsPerRow);
    });
    view.SetCellSizes([this](int index) { return GetCellViewSize(index); });
    // A grid inside the tab, not a screen: it follows the bag as long as it lives, so that it is right when shown.
    Game().Hub().NotifyMyInv.Add(this, [this](const ItemSlotTable& table) { LoadDataHomDo(table); });
    Game().Inventory().CallSub_MyInv();
}

// Stores only the kind; _dataPlayer is refilled when the inventory notice reaches the other
// overload.
void HanhTrangKyGuiScroller::LoadDataHomDo(std::int32_t _typeshow) {
    typeShow = _typeshow;
    Game().Inventory().CallSub_MyInv();
}

void HanhTrangKyGuiScroller::LoadDataHomDo(const ItemSlotTable& table) {
    _dataPlayer.clear();
    for (const Struct_InfoItemSlot& entry : table[ItemState::TUI_DO]) {
        const bool isEquipment = entry.EquipData != nullptr;
        // Equipment is told by its EquipData, and goods need an item record whose kiGuiType is not
        // 0. With any other typeShow nothing fits and the grid is empty.
        const bool fits = typeShow == Equipment
                              ? isEquipment
                              : typeShow == Goods && !isEquipment && entry.ItemInfo && entry.ItemInfo->kiGuiType != 0;
        if (fits && entry.canTrade()) {
            Struct_InfoItemSlot copy = entry;
            // Set on a copy, so the bag's own entry keeps its state.
            copy.itemState = ItemState::SALE_KY_GUI;
            _dataPlayer.push_back(std::move(copy));
        }
    }
    GetNode().GetComponent<ListView>()->Reload(GetNumberOfCells());
}

std::size_t HanhTrangKyGuiScroller::GetNumberOfCells() const {
    // Rounds up so that a part-filled row still gets a cell: with 5 per row, 11 items make 15 / 5
    // = 3 cells, and none make 0.
    return (_dataPlayer.size() + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

// The sell tab.

void KyGuiTabSell::Init(UiManager& ui) {
    PopupBase::Init(ui);
    selectPage->Init({this, &KyGuiTabSell::calldataPage});
    selectPage->UpdateTotalNumberPage(1);
    itemKyGuiTrans->Bind<KyGuiSaleItem>(this, [this](KyGuiSaleItem& row, int index) {
        row.SetupData(_shown.itemKiGues.at(static_cast<std::size_t>(index)));
    });
}

void KyGuiTabSell::Show() {
    PopupBase::Show();
    selectPage->UpdateTotalNumberPage(std::max(totalPage, 1));
}

// A totalPage of 0 means that the count is not known, so the next UpdateData takes it from the
// server again. The selector still shows one page meanwhile.
void KyGuiTabSell::ClearTab() {
    selectPage->UpdateTotalNumberPage(1);
    _shown = {};
    itemKyGuiTrans->Reload(0);
    totalPage = 0;
}

void KyGuiTabSell::UpdateData(const InfoShopKiGuiPB& info) {
    // Later pages leave the count alone until ClearTab resets it.
    if (totalPage == 0) {
        totalPage = info.pageNumber;
        selectPage->UpdateTotalNumberPage(std::max(totalPage, 1));
    }
    // Must be in place before the reload, since the rows read their listings from it by index.
    _shown = info;
    itemKyGuiTrans->Reload(_shown.itemKiGues.size());
}

void KyGuiTabSell::SetStateItemKYGui(KyGuiState itemType, std::int64_t id) {
    auto& listings = _shown.itemKiGues;
    const auto listing = std::ranges::find(listings, id, &ItemKiGuiPB::Id);
    // A listing that is not on the page held here is skipped, without a toast.
    if (listing == listings.end()) {
        return;
    }
    if (itemType == KyGuiState::CANCLE_SALE) {
        // The record goes before the reload, so that the new row count matches what the rows read.
        listings.erase(listing);
        itemKyGuiTrans->Reload(listings.size(), ListView::Scroll::Keep);
        Dialogs::Toast("Huỷ bán vật phẩm thành công");
    } else if (itemType == KyGuiState::EXTEND) {
        // The record is renewed as well as the row, because a row that is filled again takes its
        // time from the record.
        listing->timeRemain = Config::timeSaleItemKyGui;
        for (KyGuiSaleItem* row : GetNode().GetComponentsInChildren<KyGuiSaleItem>(Search::ActiveOnly)) {
            if (row->id == id) {
                row->GiaHan();
            }
        }
        Dialogs::Toast("Gia hạn thành công");
    }
}

void KyGuiTabSell::LoadDataHomDo(std::int32_t _typeshow) {
    hanhTrangKyGuiItem->LoadDataHomDo(_typeshow);
}

// The listing dialogs.

void SaleItemSetup::Init(UiManager& ui) {
    PopupBase::Init(ui);
    inputField_Price->TextChanged.Add(this, &SaleItemSetup::ChangePrice);
    inputField_Count->TextChanged.Add(this, &SaleItemSetup::ChangeValue);
    btnMax->Clicked.Add(this, [this] { OnClick_ChangeValue(true); });
    btnMin->Clicked.Add(this, [this] { OnClick_ChangeValue(false); });
    btnDong->Clicked.Add(this, &SaleItemSetup::Close);
    btnClose2->Clicked.Add(this, &SaleItemSetup::Close);
    // The dialog closes after the button whether or not the entries were accepted; a refusal shows
    // only as a toast. Onclick_Sale runs first, and its question holds its own copies of the
    // values.
    btnXacNhan->Clicked.Add(this, [this] {
        Onclick_Sale();
        Close();
    });
}

void SaleItemSetup::Show(std::int64_t _id, std::int32_t _maxValue, const std::string& _nameItem) {
    PopupBase::Show();
    id = _id;
    maxValue = _maxValue;
    nameItem = _nameItem;
    // Matches the "1" put in the count field. The price starts at 0, which Onclick_Sale refuses
    // until one has been accepted.
    value = 1;
    price = 0;
    txtName->SetPlainText(nameItem);
    inputField_Price->SetTextSilently("");
    inputField_Count->SetTextSilently("1");
}

void SaleItemSetup::Close() {
    PopupBase::Close();
    // What was accepted stays for a question still on show.
    inputField_Price->SetTextSilently("");
    inputField_Count->SetTextSilently("");
}

// Text that gives no price leaves the last accepted one in force. An accepted price is written
// back in plain digits, silently because this already runs from the field's own change.
void SaleItemSetup::ChangePrice(const std::string& txt) {
    if (const auto typed = ReadKyGuiPrice(txt)) {
        price = *typed;
        inputField_Price->SetTextSilently(std::to_string(price));
    }
}

// The count is read against maxValue, the limit passed to Show, and written back as accepted.
void SaleItemSetup::ChangeValue(const std::string& txt) {
    if (const auto typed = ReadKyGuiCount(txt, maxValue)) {
        value = *typed;
        inputField_Count->SetTextSilently(std::to_string(value));
    }
}

void SaleItemSetup::OnClick_ChangeValue(bool isMax) {
    // Goes through ChangeValue as typed text would, so the buttons and the field share one rule.
    ChangeValue(isMax ? std::to_string(maxValue) : "1");
}

void SaleItemSetup::Onclick_Sale() {
    if (price <= 0 || value <= 0) {
        Dialogs::Toast("Giá tiền hoặc số lượng không hợp lệ để ký gửi");
        return;
    }
    const std::string question =
        Markup::Format("Bạn có muốn Ký gửi <color=$offer>{} {}</color> với giá<color=$offer> {} Vàng</color>", value,
                       nameItem, UtilityCode::ParseNumberToString(price));
    // The values are captured now, so showing the dialog for another item doesn't alter a question
    // still open.
    Dialogs::Confirm(question,
                     [count = value, item = id, asked = price] { SendMsgUtils::PlayerSaleKyGui(count, item, asked); });
}

// Works as the goods dialog does, but without a count.
void SaleEquipSetup::Init(UiManager& ui) {
    PopupBase::Init(ui);
    inputField_Price->TextChanged.Add(this, &SaleEquipSetup::ChangePrice);
    btnDong->Clicked.Add(this, &SaleEquipSetup::Close);
    btnClose2->Clicked.Add(this, &SaleEquipSetup::Close);
    btnXacNhan->Clicked.Add(this, [this] {
        Onclick_Sale();
        Close();
    });
}

void SaleEquipSetup::Show(std::int64_t _id, std::int64_t _maxValue, const std::string& _nameItem) {
    PopupBase::Show();
    id = _id;
    maxValue = _maxValue;
    nameItem = _nameItem;
    price = 0;
    txtName->SetPlainText(nameItem);
    inputField_Price->SetTextSilently("");
}

void SaleEquipSetup::Close() {
    PopupBase::Close();
    inputField_Price->SetTextSilently("");
}

void SaleEquipSetup::ChangePrice(const std::string& txt) {
    if (const auto typed = ReadKyGuiPrice(txt)) {
        price = *typed;
        inputField_Price->SetTextSilently(std::to_string(price));
    }
}

// A zero price, as after Show, is refused here.
void SaleEquipSetup::Onclick_Sale() {
    if (price <= 0) {
        Dialogs::Toast("Giá tiền không hợp lệ để ký gửi");
        return;
    }
    const std::string question =
        Markup::Format("Bạn có muốn Ký gửi <color=$offer>{}</color> với giá<color=$offer> {} Vàng</color>", nameItem,
                       UtilityCode::ParseNumberToString(price));
    // A piece of equipment is listed singly, so the count sent is fixed at 1.
    Dialogs::Confirm(question, [item = id, asked = price] { SendMsgUtils::PlayerSaleKyGui(1, item, asked); });
}

} // namespace solvarin
