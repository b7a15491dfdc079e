/*
 * The guide's records are split into pages as long as the number of rows in the template, and the
 * same rows are refilled for each page. A filter button changes the group, which changes the page
 * count and leads back to page 1. Both the selector and the filter go through GotoPage to
 * loadData.
 */
#include "items/guide/PopupHuongDan.hpp"

#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {

void PopupHuongDan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupHuongDan::Close);
    btnClose2->Clicked.Add(this, &PopupHuongDan::Close);
    // The template's rows make a page.
    _pages.emplace(ui.Catalogues().LoadDataHuongDanJson(), huongDanItems.Count());
    // The selector numbers its buttons only once it has made them, and calls back only from page 2 on: page 1 is
    // loaded here.
    selectPage->Init({this, &PopupHuongDan::GotoPage});
    CountPages();
    InitItem();
    InitBtnLoc();
    // Marks the first filter as the chosen one; SetupBoLoc keeps the chosen button disabled in the
    // same way.
    listBtnLoc[0].SetInteractable(false);
    loadData(1);
}

void PopupHuongDan::InitItem() {
    for (int i = 0; i < huongDanItems.Count(); ++i) {
        huongDanItems[static_cast<std::size_t>(i)].init({this, &PopupHuongDan::ShowReceive}, i);
    }
}

void PopupHuongDan::InitBtnLoc() {
    for (int i = 0; i < listBtnLoc.Count(); ++i) {
        listBtnLoc[static_cast<std::size_t>(i)].Clicked.Add(this, [this, i] { SetupBoLoc(Enum_TypeSortHuongDan{i}); });
    }
}

void PopupHuongDan::CountPages() {
    totalPage = _pages->TotalPage();
    selectPage->UpdateTotalNumberPage(totalPage);
}

void PopupHuongDan::SetupBoLoc(Enum_TypeSortHuongDan group) {
    for (int i = 0; i < listBtnLoc.Count(); ++i) {
        listBtnLoc[static_cast<std::size_t>(i)].SetInteractable(i != static_cast<int>(group));
    }
    // The group must change before the pages are counted, and the count must be new before
    // GotoPage limits the page by it.
    _pages->SetupBoLoc(group);
    CountPages();
    GotoPage(1);
}

void PopupHuongDan::GotoPage(int page) {
    // With 7 pages, 9 becomes 7 and -1 becomes 0.
    loadData(page < 0 ? 0 : std::min(page, totalPage));
}

void PopupHuongDan::loadData(int page) {
    const std::span<const HuongDanJson> shown = _pages->Page(page);
    for (std::size_t r = 0; r < static_cast<std::size_t>(huongDanItems.Count()); ++r) {
        if (r < shown.size()) {
            huongDanItems[r].UpdateData(shown[r]);
        } else {
            // A last page may be shorter than the template, and its spare rows would otherwise
            // keep the previous page's items.
            huongDanItems[r].SetVisible(false);
        }
    }
    txtEmpty->GetNode().SetActive(shown.empty());
}

void PopupHuongDan::ShowReceive(std::int32_t id) {
    uiManager->Popups().ShowPopupSearching(id);
}

} // namespace solvarin
