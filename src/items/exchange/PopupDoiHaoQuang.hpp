#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "items/exchange/ExchangeRows.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <string>
#include <vector>

namespace solvarin {

/// The exchanges of one fragment or token for auras and pet chests: a row for each, and how many are held.
class PopupDoiHaoQuang : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupDoiHaoQuang", "UI/Popup/PopupDoiHaoQuang"};

    void Init(UiManager& ui) override;

    using PopupBase::Show;
    void Show(std::int32_t id) { ShowTrade(id); }

    /// An item without exchanges is refused with a toast, and the popup stays closed.
    void ShowTrade(std::int32_t id);

    /// "Đang có: " the count held and the item's name.
    void UpdateSlConLai();

protected:
    void OnOpen() override;

    /// The catalogue of this popup's exchanges.
    virtual const std::vector<jsonDoiHaoQuang>& Exchanges();
    virtual void SetTitle(std::int32_t id);
    virtual void FillRow(ItemPopupDoiHaoQuang& row, const jsonDoiHaoQuang& exchange);

private:
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<ListView> contentScroll{this, "contentScroll"};
    Bound<Label> txtCurentValue{this, "txtCurentValue"};
    Bound<Label> txtTitle{this, "txtTitle"};
    std::vector<jsonDoiHaoQuang> _rows;
    std::int32_t idSubItem = 0;
    std::string nameSubItem;
};

/// The same for the perfect chests' fragments, where each exchange gives one and the title stays.
class PopupDoiVp final : public PopupDoiHaoQuang {
public:
    static constexpr PopupRow Row{"PopupDoiVp", "UI/Popup/PopupDoiVp"};

protected:
    const std::vector<jsonDoiVp>& Exchanges() override;
    void SetTitle(std::int32_t /*id*/) override {}
    void FillRow(ItemPopupDoiHaoQuang& row, const jsonDoiHaoQuang& exchange) override;
};

} // namespace solvarin
