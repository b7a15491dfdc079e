/*
 * Runs the consignment window: a buy tab with other players' listings, a sell tab with the
 * player's own, and a filter panel. Taps, page choices and accepted filters end in AskList or
 * AskOwnList, which count the request and send it. Answers come back through the hub, pass their
 * list's LatestAnswer check and fill the tab if it is showing. The window holds the filters and
 * the kind on show; the panel edits its own copy and hands it back through Accepted. Loading a
 * kind clears the tab first, so the next answer also sets the page count.
 */
#include "items/market/PopupKyGui.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "items/market/KyGuiTabSell.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t Equipment = 1, Goods = 2;
constexpr int Off = -1;
constexpr int BuyTab = 0, SellTab = 1;
constexpr int LowToHigh = 1, HighToLow = 2;
/// The dropdown's first entry, ahead of the catalogue's levels: no level filter.
constexpr std::string_view AnyLevel = "Tất cả";

} // namespace

// The buy tab.

void KyGuiTabBuy::Init(UiManager& ui) {
    PopupBase::Init(ui);
    selectPage->Init({this, &KyGuiTabBuy::calldataPage});
    selectPage->UpdateTotalNumberPage(1);
    itemKyGuiTrans->Bind<ItemKyGuiBuy>(this, [this](ItemKyGuiBuy& row, int index) {
        const ItemKiGuiPB& listing = _shown.itemKiGues.at(static_cast<std::size_t>(index));
        row.SetupData(listing);
        // Purchases are remembered by listing id rather than in the row, so a bought listing is
        // marked again when its row is bound anew, also after paging away and back. ClearTab drops
        // them.
        if (_bought.contains(listing.Id)) {
            row.SetBuy();
        }
    });
}

void KyGuiTabBuy::Show() {
    PopupBase::Show();
    selectPage->UpdateTotalNumberPage(totalPage);
}

void KyGuiTabBuy::ClearTab() {
    selectPage->UpdateTotalNumberPage(1);
    _shown = {};
    _bought.clear();
    itemKyGuiTrans->Reload(0);
    totalPage = 0;
}

void KyGuiTabBuy::UpdateData(const InfoShopKiGuiPB& info) {
    // Zero means the count is not known yet. Later answers leave the selector alone, so loading
    // page 3 of 7 does not touch it again.
    if (totalPage == 0) {
        totalPage = info.pageNumber;
        selectPage->UpdateTotalNumberPage(totalPage);
    }
    _shown = info;
    itemKyGuiTrans->Reload(_shown.itemKiGues.size());
}

void KyGuiTabBuy::SetBuy(std::int64_t id) {
    if (std::ranges::find(_shown.itemKiGues, id, &ItemKiGuiPB::Id) != _shown.itemKiGues.end()) {
        _bought.insert(id);
        itemKyGuiTrans->Refresh();
    }
}

// The filter panel.

void KyGuiBoLoc::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &KyGuiBoLoc::Close);
    btnClose2->Clicked.Add(this, &KyGuiBoLoc::Close);
    btnAccecp->Clicked.Add(this, &KyGuiBoLoc::Onclick_Accecp);
    btnDeny->Clicked.Add(this, &KyGuiBoLoc::Onclick_Deny);
    priceLowToHight->Clicked.Add(this, [this] { OnclickSortPrice(true); });
    priceHightToLow->Clicked.Add(this, [this] { OnclickSortPrice(false); });
    clearSortPrice->Clicked.Add(this, &KyGuiBoLoc::OnclickClearSortPrice);
    clearSortPrice1->Clicked.Add(this, &KyGuiBoLoc::OnclickClearSortPrice);
    for (int i = 0; i < listBtnHeaderTop.Count(); ++i) {
        listBtnHeaderTop[static_cast<std::size_t>(i)].Clicked.Add(this, [this, i] {
            // Set before the call, since a second tap on the same quality makes the call reset it.
            // Tapping 2 twice gives 2, then 2 and at once -1; in the other order it would stay 2
            // with no button marked.
            qualitysort = i;
            OnClick_Header_Btn_Top(i);
        });
    }
    dropdown->ValueChanged.Add(this, &KyGuiBoLoc::EventDropDown);
}

void KyGuiBoLoc::Show(int _levelsort, int _qualitysort, int _typeSort, std::int32_t _typeShow) {
    PopupBase::Show();
    // Has to come before the assignments below; after them it would wipe the filters just copied
    // in.
    Dispose();
    typeSort = _typeSort;
    typeShow = _typeShow;
    idSort = _levelsort;
    qualitysort = _typeShow == Equipment ? _qualitysort : Off;
    LoadDropDown(_typeShow);
    // No level chosen shows the first entry, "Tất cả".
    const auto rows = RowsOf(_typeShow);
    const auto chosen = std::ranges::find(rows, idSort, &Ky_Gui_Sort_Data::IdSort);
    // Entry 0 means no level, so the levels start at 1. With IdSort values 10, 20, 30 and idSort
    // 20, the row is at 1 and entry 2 is shown; EventDropDown takes the 1 off again.
    dropdown->SetValueSilently(chosen == rows.end() ? 0 : static_cast<int>(chosen - rows.begin()) + 1);
    objQuality->SetActive(_typeShow == Equipment);
    MarkQuality(qualitysort);
    priceLowToHight->SetVisible(typeSort != LowToHigh);
    priceHightToLow->SetVisible(typeSort != HighToLow);
}

void KyGuiBoLoc::Dispose() {
    idSort = Off;
    qualitysort = Off;
    typeSort = Off;
    MarkQuality(Off);
    priceLowToHight->SetVisible(true);
    priceHightToLow->SetVisible(true);
}

const std::vector<Ky_Gui_Sort_Data>& KyGuiBoLoc::GetKy_Gui_Sort_Datas() {
    // Read on first use and kept. RowsOf hands out pointers into this vector, so it must not be
    // refilled or resized while such rows are in use.
    if (ky_Gui_Sort_Datas.empty()) {
        ky_Gui_Sort_Datas = UtilityCode::GetListDataJson<Ky_Gui_Sort_Data>("Ky_Gui_Sort_Data");
    }
    return ky_Gui_Sort_Datas;
}

std::vector<const Ky_Gui_Sort_Data*> KyGuiBoLoc::RowsOf(std::int32_t type) {
    std::vector<const Ky_Gui_Sort_Data*> rows;
    for (const Ky_Gui_Sort_Data& row : GetKy_Gui_Sort_Datas()) {
        if (row.Type == type) {
            rows.push_back(&row);
        }
    }
    return rows;
}

void KyGuiBoLoc::LoadDropDown(std::int32_t type) {
    std::vector<std::string> titles{std::string(AnyLevel)};
    for (const Ky_Gui_Sort_Data* row : RowsOf(type)) {
        titles.push_back(row->Title);
    }
    dropdown->SetOptions(std::move(titles));
}

void KyGuiBoLoc::EventDropDown(int index) {
    const auto rows = RowsOf(typeShow);
    // The options were built from the same rows in the same order, so entry n stands for rows[n -
    // 1]. An index outside them leaves idSort unchanged.
    if (index == 0) {
        idSort = Off;
    } else if (index > 0 && index <= std::ssize(rows)) {
        idSort = rows[static_cast<std::size_t>(index) - 1]->IdSort;
    }
}

void KyGuiBoLoc::OnclickSortPrice(bool IsLowToHight) {
    priceLowToHight->SetVisible(!IsLowToHight);
    priceHightToLow->SetVisible(IsLowToHight);
    typeSort = IsLowToHight ? LowToHigh : HighToLow;
}

void KyGuiBoLoc::OnclickClearSortPrice() {
    priceLowToHight->SetVisible(true);
    priceHightToLow->SetVisible(true);
    typeSort = Off;
}

void KyGuiBoLoc::OnClick_Header_Btn_Top(int quality) {
    // A second tap on the marked quality takes the filter off. The other branch sets the mark
    // alone; the tap handler has already set qualitysort.
    if (quality == _chosenQuality) {
        MarkQuality(Off);
        qualitysort = Off;
    } else {
        MarkQuality(quality);
    }
}

void KyGuiBoLoc::MarkQuality(int quality) {
    _chosenQuality = quality;
    for (int i = 0; i < listBtnHeaderTop.Count(); ++i) {
        Button& button = listBtnHeaderTop[static_cast<std::size_t>(i)];
        button.GetNode().FindByName("mark")->SetActive(i == quality);
        button.SetSelected(i == quality);
    }
}

// The window.

void PopupKyGui::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupKyGui::Close);
    btnClose2->Clicked.Add(this, &PopupKyGui::Close);
    pages->SetPages(*tabBar,
                    {
                        {.caption = "Mua",
                         .page = KyGuiTabBuy::Row,
                         .then = {this, [this] { AskList(typeShow, 1); }},
                         .icon = "Icons/Ui/shop"},
                        {.caption = "Bán",
                         .page = KyGuiTabSell::Row,
                         .then = {this, &PopupKyGui::LoadOwnList},
                         .icon = "Icons/Ui/market"},
                    },
                    TabLook::Locked);
    // The tabs ask for their pages; the window knows the kind and the filters.
    if (KyGuiTabBuy* buy = pages->Get<KyGuiTabBuy>()) {
        buy->PageChosen.Add(this, [this](int page) { AskList(typeShow, page); });
    }
    if (KyGuiTabSell* sell = pages->Get<KyGuiTabSell>()) {
        sell->PageChosen.Add(this, [this](int page) { AskOwnList(typeShow, page); });
    }
    listBtnHeaderLeft[0].Clicked.Add(this, [this] {
        OnClick_Header_Btn_Left(0);
        CallLoadListEquip();
    });
    listBtnHeaderLeft[1].Clicked.Add(this, [this] {
        OnClick_Header_Btn_Left(1);
        CallLoadListItem();
    });
    btnLoc->Clicked.Add(this, [this] { popupBoLoc->Show(levelsort, qualitysort, typeSort, typeShow); });
    popupBoLoc->Accepted.Add(this, &PopupKyGui::SetupLoc);
    for (PopupBase* part : std::initializer_list<PopupBase*>{&*popupBoLoc, &*saleItemSetup, &*saleEquipSetup}) {
        part->Init(ui);
    }
}

void PopupKyGui::OnOpen() {
    uiManager->Hud().ShowPanelMoney(*this);
    MarketUiHub& hub = uiManager->Hub();
    Listen(hub.KyGuiListBuy, {this, &PopupKyGui::UpdateDataTabBuy});
    Listen(hub.KyGuiListSale, {this, &PopupKyGui::UpdateDataTabSale});
    Listen(hub.IDKyGuiBuyssuccess, {this, &PopupKyGui::CallItemBuySuccess});
    Listen(hub.KyGuiItemSetup, {this, &PopupKyGui::KyGuiItemSetup});
    Listen(hub.KyGuiEquipSetup, {this, &PopupKyGui::KyGuiEquipSetup});
    // Always the buy tab with equipment, as though both were tapped.
    ShowTabBuy();
    // Opening the tab and this click each ask for a list, and _market drops the answer to the
    // first. The buy tab has to be showing by now, as LoadKind turns to the sell tab when that is
    // on show.
    listBtnHeaderLeft[0].Click();
}

void PopupKyGui::Dispose() {
    // Answers still on their way find the window closed.
    _market.Forget();
    _own.Forget();
    for (PopupBase* part : std::initializer_list<PopupBase*>{&*popupBoLoc, &*saleItemSetup, &*saleEquipSetup}) {
        if (part->IsShown()) {
            part->Close();
        }
    }
}

void PopupKyGui::OnClick_Header_Btn_Left(int kind) {
    for (int i = 0; i < listBtnHeaderLeft.Count(); ++i) {
        Button& button = listBtnHeaderLeft[static_cast<std::size_t>(i)];
        // The chosen kind cannot be tapped again until the other is chosen. Loading is left to the
        // tap handlers.
        button.SetInteractable(i != kind);
        button.SetSelected(i == kind);
    }
}

void PopupKyGui::CloseAllTab() {
    pages->CloseAll();
}

void PopupKyGui::ShowTabBuy() {
    pages->Open(BuyTab);
}

void PopupKyGui::ShowTabSale() {
    pages->Open(SellTab);
}

void PopupKyGui::LoadOwnList() {
    AskOwnList(typeShow, 1);
    if (KyGuiTabSell* sell = Shown<KyGuiTabSell>()) {
        sell->LoadDataHomDo(typeShow);
    }
}

void PopupKyGui::CallLoad() {
    if (typeShow == Goods) {
        CallLoadListItem();
    } else if (typeShow == Equipment) {
        CallLoadListEquip();
    }
}

void PopupKyGui::CallLoadListEquip() {
    LoadKind(Equipment);
}

void PopupKyGui::CallLoadListItem() {
    LoadKind(Goods);
}

void PopupKyGui::LoadKind(std::int32_t kind) {
    if (KyGuiTabSell* sell = Shown<KyGuiTabSell>()) {
        // The own list is never filtered.
        sell->ClearTab();
        levelsort = Off;
        qualitysort = Off;
        typeShow = kind;
        AskOwnList(kind, 1);
        sell->LoadDataHomDo(kind);
        return;
    }
    if (KyGuiTabBuy* buy = pages->Get<KyGuiTabBuy>()) {
        buy->ClearTab();
    }
    if (kind == Goods) {
        qualitysort = Off;
    }
    // A level belongs to one kind, so it survives a reload of the same kind, which is how an
    // accepted filter gets through. Going from equipment with level 3 and quality 2 to goods turns
    // both to -1. The test must precede the assignment of typeShow.
    if (typeShow != kind) {
        levelsort = Off;
    }
    typeShow = kind;
    AskList(kind, 1);
}

void PopupKyGui::AskList(std::int32_t type, int page) {
    // With two requests out the count is 2: the first answer brings it to 1 and is dropped, the
    // second brings it to 0 and is shown.
    _market.Asked();
    SendMsgUtils::PlayerGetKyGuiEquipList(type, levelsort, type == Goods ? Off : qualitysort, typeSort, page);
}

void PopupKyGui::AskOwnList(std::int32_t type, int page) {
    _own.Asked();
    SendMsgUtils::PlayerListSaleKyGui(type, page);
}

void PopupKyGui::CallItemBuySuccess(KyGuiState kyGuiState, std::int64_t id) {
    // A purchase goes to the buy tab while that shows. Other states, and a purchase when it is
    // hidden, go to the sell tab if that shows; otherwise the notice is dropped.
    KyGuiTabBuy* buy = Shown<KyGuiTabBuy>();
    if (buy && kyGuiState == KyGuiState::BUY_SUCCESS) {
        buy->SetBuy(id);
    } else if (KyGuiTabSell* sell = Shown<KyGuiTabSell>()) {
        sell->SetStateItemKYGui(kyGuiState, id);
    }
}

void PopupKyGui::UpdateDataTabBuy(const InfoShopKiGuiPB& info) {
    // Has to run for every answer, also when the tab is hidden, because the call itself counts the
    // answer off.
    if (!_market.IsLatest()) {
        return;
    }
    if (KyGuiTabBuy* buy = Shown<KyGuiTabBuy>()) {
        buy->UpdateData(info);
    }
    // The market's list is other players' listings. Filling the sell tab with it would show them as the player's
    // own, with buttons to withdraw or extend them; the sell tab takes only its own list.
}

void PopupKyGui::UpdateDataTabSale(const InfoShopKiGuiPB& info) {
    KyGuiTabSell* sell = Shown<KyGuiTabSell>();
    // IsLatest stands first so that it runs even with the sell tab hidden. Were sell tested first,
    // an answer skipped that way would stay counted, and the answer to the next request would be
    // dropped as outdated.
    if (_own.IsLatest() && sell) {
        sell->UpdateData(info);
    }
}

void PopupKyGui::KyGuiItemSetup(std::int64_t id, std::int32_t maxValue, const std::string& nameItem) {
    saleItemSetup->Show(id, maxValue, nameItem);
}

void PopupKyGui::KyGuiEquipSetup(std::int64_t id, std::int32_t maxValue, const std::string& nameItem) {
    saleEquipSetup->Show(id, static_cast<std::int64_t>(maxValue), nameItem);
}

void PopupKyGui::SetupLoc(int levelsort1, int qualitysort1, int typeSort1) {
    // The filters are stored first because CallLoad sends what the window holds. On the sell tab
    // LoadKind then clears level and quality again.
    SetupLocNoLoad(levelsort1, qualitysort1, typeSort1);
    CallLoad();
}

void PopupKyGui::SetupLocNoLoad(int levelsort1, int qualitysort1, int typeSort1) {
    levelsort = levelsort1;
    qualitysort = qualitysort1;
    typeSort = typeSort1;
}

} // namespace solvarin
