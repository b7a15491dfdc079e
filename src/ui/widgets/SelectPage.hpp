#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <vector>

namespace solvarin {

/// One numbered button of a `SelectPage`.
class ItemPageSelect : public UiComponent {
public:
    void SetupData(bool Selected, int count);
    void SetSelect(bool Selected) { onObj->SetActive(Selected); }

    /// The action gets the button's number, unless that is the current page.
    void SetOnClick(Callback<int> action);
    void Onclick(const Callback<int>& action) const;

    int curentCount = 0;

private:
    Bound<Node> onObj{this, "onObj"};
    Bound<Label> textCount{this, "textCount"};
    Bound<Button> buttonClick{this, "buttonClick"};
};

/// The row of page numbers under a list, `<PageSelector maxPageInRow="8"/>`: 1 … 4 5 … 10. Pages count from 1.
class SelectPage : public Component {
public:
    /// Once. The owner loads page 1 by itself, and hears of every later choice.
    void Init(Callback<int> pageClick);

    /// Returns to page 1 without calling back.
    void UpdateTotalNumberPage(int number);

    /// Selects the page and calls back; nothing while there is only one.
    void GoToPage(int number);

    /// Does nothing beyond the first or last page.
    void OnclickMovePage(int change);

    int CurrentPage() const { return curentPage; }

protected:
    void Configure(const Element& element) override;

private:
    void AddPage();
    void SetselectPage(int page);

    Bound<ItemPageSelect> firstPage{this, "firstPage"};
    Bound<ItemPageSelect> lastPage{this, "lastPage"};
    Bound<Node> firstDot{this, "firstDot"};
    Bound<Node> lastDot{this, "lastDot"};
    Bound<Node> pageContentTrans{this, "pageContentTrans"};
    Bound<Button> btnUp{this, "btnUp"};
    Bound<Button> btnDown{this, "btnDown"};
    std::vector<ItemPageSelect*> listPage; ///< The sliding window between the first and the last page.
    int maxPageInRow = 0;
    int curentPage = 1;
    int curentTotalPage = 1;
    Callback<int> onPageClick;
};

} // namespace solvarin
