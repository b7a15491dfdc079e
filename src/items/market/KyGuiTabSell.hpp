#pragma once

#include "core/items/Struct_InfoItemSlot.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "items/market/KyGuiRows.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/widgets/SelectPage.hpp"

#include <string>
#include <vector>

namespace solvarin {

class ItemSlotTable;
class PopupKyGui;

/// The bag's items that may be consigned, a row of slots to a cell. It follows the bag for as long as it lives.
class HanhTrangKyGuiScroller final : public UiComponent {
public:
    /// Asks the bag to tell its items again, this grid among those who hear.
    void LoadDataHomDo(std::int32_t _typeshow);
    void LoadDataHomDo(const ItemSlotTable& table);

    std::size_t GetNumberOfCells() const;
    /// Every row of slots is as high.
    float GetCellViewSize(int /*dataIndex*/) const { return RowHeight; }

    const std::vector<Struct_InfoItemSlot>& Data() const { return _dataPlayer; }

    /// A row of slots and the gap to the next, as wide as the gap between two slots of a row.
    static constexpr float RowHeight = 92;

    std::int32_t typeShow = 1;
    std::size_t numberOfCellsPerRow = 4;

protected:
    /// The first time only: binds the view and starts to follow the bag.
    void OnEnable() override;

private:
    std::vector<Struct_InfoItemSlot> _dataPlayer;
    bool _started = false;
};

/// The player's own listings, with the bag's consignable items beside them.
class KyGuiTabSell final : public PopupBase {
public:
    static constexpr PopupRow Row{"KyGuiTabSell", "UI/Popup/KyGui/KyGuiTabSell", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Show() override;
    void Dispose() override { totalPage = 0; }

    void ClearTab();
    void UpdateData(const InfoShopKiGuiPB& info);
    void SetStateItemKYGui(KyGuiState itemType, std::int64_t id);
    void calldataPage(int page) { PageChosen(page); }

    /// The listings of the page on show.
    const std::vector<ItemKiGuiPB>& Listings() const { return _shown.itemKiGues; }
    void LoadDataHomDo(std::int32_t _typeshow);

    /// A page of the selector was chosen: the window asks for it.
    Event<int> PageChosen;
    int totalPage = 0;

private:
    Bound<SelectPage> selectPage{this, "selectPage"};
    Bound<ListView> itemKyGuiTrans{this, "itemKyGuiTrans"};
    Bound<HanhTrangKyGuiScroller> hanhTrangKyGuiItem{this, "hanhTrangKyGuiItem"};
    InfoShopKiGuiPB _shown;
};

/// Puts up a count of a stack at a price in gold.
class SaleItemSetup final : public PopupBase {
public:
    void Init(UiManager& ui) override;
    void Close() override;

    using PopupBase::Show;
    void Show(std::int64_t _id, std::int32_t _maxValue, const std::string& _nameItem);

    void ChangePrice(const std::string& txt);
    void ChangeValue(const std::string& txt);
    void OnClick_ChangeValue(bool isMax);
    void Onclick_Sale();

    std::int64_t id = 0;
    std::int32_t maxValue = 1;
    std::string nameItem;
    std::int64_t price = 0;
    std::int32_t value = 1;

private:
    Bound<InputField> inputField_Price{this, "inputField_Price"};
    Bound<InputField> inputField_Count{this, "inputField_Count"};
    Bound<Button> btnMax{this, "btnMax"};
    Bound<Button> btnMin{this, "btnMin"};
    Bound<Button> btnXacNhan{this, "btnXacNhan"};
    Bound<Button> btnDong{this, "btnDong"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Label> txtName{this, "txtName"};
};

/// Puts up one piece of equipment at a price in gold.
class SaleEquipSetup final : public PopupBase {
public:
    void Init(UiManager& ui) override;
    void Close() override;

    using PopupBase::Show;
    void Show(std::int64_t _id, std::int64_t _maxValue, const std::string& _nameItem);

    void ChangePrice(const std::string& txt);
    void OnClick_ChangeValue(bool isMax) { ChangePrice(isMax ? std::to_string(maxValue) : "1"); }
    void Onclick_Sale();

    std::int64_t id = 0;
    std::int64_t maxValue = 1;
    std::string nameItem;
    std::int64_t price = 0;

private:
    Bound<InputField> inputField_Price{this, "inputField_Price"};
    Bound<Button> btnXacNhan{this, "btnXacNhan"};
    Bound<Button> btnDong{this, "btnDong"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Label> txtName{this, "txtName"};
};

} // namespace solvarin
