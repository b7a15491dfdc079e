/*
 * Draws a row of page numbers and reports the page chosen. Init makes the middle buttons once, in
 * the number that Configure has settled, so Configure must come first. Number buttons and arrows
 * both end in GoToPage, which redraws through SetselectPage and then calls the owner.
 */
#include "ui/widgets/SelectPage.hpp"

#include "engine/templates/Templates.hpp"

namespace solvarin {
namespace {

constexpr int NarrowestRow = 6;

/// The first page, the last page and one ellipsis.
constexpr int PlacesBesideWindow = 3;

} // namespace

void ItemPageSelect::SetupData(bool Selected, int count) {
    curentCount = count;
    SetSelect(Selected);
    textCount->SetText(std::to_string(count));
}

void ItemPageSelect::SetOnClick(Callback<int> action) {
    buttonClick->Clicked.Clear();
    buttonClick->Clicked.Add(this, [this, action = std::move(action)] { Onclick(action); });
}

void ItemPageSelect::Onclick(const Callback<int>& action) const {
    if (!onObj->IsActiveSelf()) {
        const int page = curentCount; // The action renumbers this button.
        action(page);
    }
}

void SelectPage::Configure(const Element& element) {
    maxPageInRow = std::max(element.Int("maxPageInRow"), NarrowestRow);
}

void SelectPage::Init(Callback<int> pageClick) {
    onPageClick = std::move(pageClick);
    AddPage();
    btnUp->Clicked.Add(this, [this] { OnclickMovePage(1); });
    btnDown->Clicked.Add(this, [this] { OnclickMovePage(-1); });
    UpdateTotalNumberPage(1);
}

void SelectPage::AddPage() {
    const Element& pageObj = *firstPage->GetNode().SourceElement();
    while (std::ssize(listPage) < maxPageInRow - PlacesBesideWindow) {
        listPage.push_back(&Templates::Instantiate<ItemPageSelect>(pageObj, pageContentTrans.Get()));
        listPage.back()->GetNode().SetName("page");
    }
    // The search also covers the first and last page buttons, which the loop above does not make.
    for (ItemPageSelect* button : GetNode().GetComponentsInChildren<ItemPageSelect>()) {
        button->SetOnClick({this, &SelectPage::GoToPage});
    }
}

void SelectPage::UpdateTotalNumberPage(int number) {
    curentTotalPage = std::max(number, 1);
    SetselectPage(1);
}

void SelectPage::GoToPage(int number) {
    if (curentTotalPage >= 2) {
        SetselectPage(std::clamp(number, 1, curentTotalPage));
        onPageClick(int{curentPage});
    }
}

void SelectPage::OnclickMovePage(int change) {
    // Added in 64 bits, so that a large change cannot overflow before the range is tested.
    const std::int64_t page = std::int64_t{curentPage} + change;
    if (page >= 1 && page <= curentTotalPage) {
        GoToPage(static_cast<int>(page));
    }
}

void SelectPage::SetselectPage(int page) {
    curentPage = page;
    const int total = curentTotalPage;
    const int half = maxPageInRow / 2;
    const int buttons = static_cast<int>(listPage.size());
    const bool allFit = total <= buttons + 2;
    const bool nearStart = page < half + 2;
    // The start wins where both ends are near: with 8 places and 8 pages, page 4 would pass both
    // tests.
    const bool nearEnd = !nearStart && page > total - half - 1;

    int first = 2;
    // One page gives -1 and two give 0; either way the loop below hides all the middle buttons.
    int shown = std::min(buttons, total - 2);
    if (!allFit && nearEnd) {
        first = total - buttons;
    } else if (!allFit && !nearStart) {
        // The second ellipsis takes one button's place. With 8 places there are 5 middle buttons,
        // so page 10 of 20 shows 4 of them, starting at 10 - 4 / 2: 8 9 10 11.
        shown = buttons - 1;
        first = page - shown / 2;
    }

    firstPage->SetupData(page == 1, 1);
    firstDot->SetActive(!allFit && !nearStart);
    for (int i = 0; i < buttons; ++i) {
        listPage[i]->SetVisible(i < shown);
        listPage[i]->SetupData(i < shown && first + i == page, first + i);
    }
    pageContentTrans->SetActive(shown > 0);
    lastDot->SetActive(!allFit && !nearEnd);
    // With a single page the first button already shows 1, so the last one would repeat it.
    lastPage->SetVisible(total > 1);
    lastPage->SetupData(total > 1 && page == total, total);
}

} // namespace solvarin
