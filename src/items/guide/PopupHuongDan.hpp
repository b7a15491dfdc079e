#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/guide/HuongDanItem.hpp"
#include "items/model/HuongDanPages.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/SelectPage.hpp"

#include <optional>

namespace solvarin {

/// The item guide: every item with a guide entry, by group and in pages. A row leads to the item's source hint.
class PopupHuongDan final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupHuongDan", "UI/Popup/HuongDan/PopupHuongDan"};

    /// Reads the catalogue and makes the rows; the filter and the page then survive closing.
    void Init(UiManager& ui) override;

    void SetupBoLoc(Enum_TypeSortHuongDan group);
    void GotoPage(int page);
    void loadData(int page);
    void ShowReceive(std::int32_t id);

private:
    void InitItem();
    void InitBtnLoc();
    void CountPages();

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    BoundList<Button> listBtnLoc{this, "listBtnLoc"};
    BoundList<HuongDanItem> huongDanItems{this, "HuongDanItem"};
    Bound<SelectPage> selectPage{this, "selectPage"};
    Bound<Label> txtEmpty{this, "txtEmpty"};
    std::optional<HuongDanPages> _pages;
    int totalPage = 1;
};

} // namespace solvarin
