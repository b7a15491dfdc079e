#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "items/market/KyGuiRows.hpp"
#include "items/market/KyGuiTabSell.hpp"
#include "items/model/KyGuiForms.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/widgets/SelectPage.hpp"
#include "ui/widgets/TabHost.hpp"

#include <set>
#include <string>
#include <vector>

namespace solvarin {

class PopupKyGui;

/// The market's listings of other players, a page at a time.
class KyGuiTabBuy final : public PopupBase {
public:
    static constexpr PopupRow Row{"KyGuiTabBuy", "UI/Popup/KyGui/KyGuiTabBuy", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Show() override;
    /// The page count is taken again from the next answer.
    void Dispose() override { totalPage = 0; }

    void ClearTab();
    /// The first answer after a clear gives the page count.
    void UpdateData(const InfoShopKiGuiPB& info);
    void SetBuy(std::int64_t id);
    void calldataPage(int page) { PageChosen(page); }

    /// The listings of the page on show.
    const std::vector<ItemKiGuiPB>& Listings() const { return _shown.itemKiGues; }

    /// A page of the selector was chosen: the window asks for it, with its filters.
    Event<int> PageChosen;
    int totalPage = 0;

private:
    Bound<SelectPage> selectPage{this, "selectPage"};
    Bound<ListView> itemKyGuiTrans{this, "itemKyGuiTrans"};
    InfoShopKiGuiPB _shown;
    std::set<std::int64_t> _bought;
};

/// Level, quality and price order, applied to the window only when accepted.
class KyGuiBoLoc final : public PopupBase {
public:
    void Init(UiManager& ui) override;

    using PopupBase::Show;
    void Show(int _levelsort, int _qualitysort, int _typeSort, std::int32_t _typeShow);
    /// Clears the pending choice.
    void Dispose() override;

    void LoadDropDown(std::int32_t type);
    const std::vector<Ky_Gui_Sort_Data>& GetKy_Gui_Sort_Datas();
    void EventDropDown(int index);
    void OnclickSortPrice(bool IsLowToHight);
    void OnclickClearSortPrice();
    void OnClick_Header_Btn_Top(int quality);
    void OnclickSortequipRank(int rank) { qualitysort = rank; }
    void Onclick_Accecp() { Accepted(idSort, qualitysort, typeSort); }
    void Onclick_Deny() { Dispose(); }

    /// The level, the quality and the price order chosen, for the window to load with.
    Event<int, int, int> Accepted;
    int idSort = -1;
    int qualitysort = -1;
    int typeSort = -1;
    std::int32_t typeShow = 1;

private:
    void MarkQuality(int quality);
    std::vector<const Ky_Gui_Sort_Data*> RowsOf(std::int32_t type);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> btnAccecp{this, "btnAccecp"};
    Bound<Button> btnDeny{this, "btnDeny"};
    BoundList<Button> listBtnHeaderTop{this, "listBtnHeaderTop"};
    Bound<Button> priceLowToHight{this, "priceLowToHight"};
    Bound<Button> priceHightToLow{this, "priceHightToLow"};
    Bound<Button> clearSortPrice{this, "clearSortPrice"};
    Bound<Button> clearSortPrice1{this, "clearSortPrice1"};
    Bound<Dropdown> dropdown{this, "Dropdown"};
    Bound<Node> objQuality{this, "objQuality"};
    std::vector<Ky_Gui_Sort_Data> ky_Gui_Sort_Datas;
    int _chosenQuality = -1;
};

/// The consignment market: buy what others have put up, or put up what the bag holds.
class PopupKyGui final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupKyGui", "UI/Popup/KyGui/PopupKyGui"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// What a tap on the tab does: opens it, with its list asked for again.
    void OnClick_Header_Btn_Top(int tab) { pages->Open(tab); }
    void OnClick_Header_Btn_Left(int kind);
    void CloseAllTab();
    void ShowTabBuy();
    void ShowTabSale();
    void CallLoad();
    void CallLoadListEquip();
    void CallLoadListItem();
    void CallItemBuySuccess(KyGuiState kyGuiState, std::int64_t id);
    void UpdateDataTabBuy(const InfoShopKiGuiPB& info);
    void UpdateDataTabSale(const InfoShopKiGuiPB& info);
    void KyGuiItemSetup(std::int64_t id, std::int32_t maxValue, const std::string& nameItem);
    void KyGuiEquipSetup(std::int64_t id, std::int32_t maxValue, const std::string& nameItem);
    void SetupLoc(int levelsort1, int qualitysort1, int typeSort1);
    void SetupLocNoLoad(int levelsort1, int qualitysort1, int typeSort1);

    /// Every list request goes through these, so that only the answer to the last one is shown.
    void AskList(std::int32_t type, int page);
    void AskOwnList(std::int32_t type, int page);

    int levelsort = -1;
    int qualitysort = -1;
    int typeSort = -1;
    std::int32_t typeShow = 1;

protected:
    void OnOpen() override;

private:
    void LoadKind(std::int32_t kind);
    void LoadOwnList();

    /// The tab's page while it shows, else null.
    template <class Page>
    Page* Shown() const {
        Page* page = pages->Find<Page>();
        return page && page->IsShown() ? page : nullptr;
    }

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> btnLoc{this, "btnLoc"};
    Bound<Node> tabBar{this, "tabBar"};
    BoundList<Button> listBtnHeaderLeft{this, "listBtnHeaderLeft"};
    Bound<TabHost> pages{this, "pages"}; ///< the buy tab and the sell tab
    Bound<KyGuiBoLoc> popupBoLoc{this, "popupBoLoc"};
    Bound<SaleEquipSetup> saleEquipSetup{this, "saleEquipSetup"};
    Bound<SaleItemSetup> saleItemSetup{this, "saleItemSetup"};
    LatestAnswer _market;
    LatestAnswer _own;
};

} // namespace solvarin
