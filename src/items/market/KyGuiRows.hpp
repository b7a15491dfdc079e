#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <string>
#include <vector>

namespace solvarin {

/// One listing of the market's buy tab, with its buy button.
class ItemKyGuiBuy : public UiComponent {
public:
    void SetupData(const ItemKiGuiPB& data);
    void Onclick_Buys();

    /// Marks the listing as bought.
    void SetBuy();

    /// One line for each main, or secondary, bonus of the piece.
    static std::string CoverChiSoChinh(const EquipPB& equip);
    static std::string CoverChiSoPhu(const EquipPB& equip);

    std::int64_t id = 0;
    ItemKiGuiPB itemKiGuiPB;

protected:
    void OnCreate() override;

private:
    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> itemName{this, "itemName"};
    Bound<Label> salerName{this, "salerName"};
    Bound<Label> quality{this, "quality"};
    Bound<Label> number{this, "number"};
    Bound<Label> buff{this, "buff"};
    Bound<Label> debuf{this, "debuf"};
    Bound<Label> price{this, "price"};
    Bound<Button> btnBuy{this, "btnBuy"};
    Bound<Node> btnBuyed{this, "btnBuyed"};
};

/// One of the player's own listings, with its time left and the buttons to extend or withdraw it. The time counts
/// in whole milliseconds.
class KyGuiSaleItem : public UiComponent {
public:
    void SetupData(const ItemKiGuiPB& data);

    /// A new period of sale from now.
    void GiaHan();

    void Onclick_ContinueSale();
    void Onclick_UnSale();

    /// As the time runs out, the withdraw button gives way to the extension.
    void UpdateTime() { ShowButtons(); }

    std::int64_t id = 0;
    ItemKiGuiPB itemKiGuiPB;

protected:
    void OnCreate() override;

private:
    /// Extending is offered once the time is up, withdrawing until then.
    void ShowButtons();

    Bound<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<Label> itemName{this, "itemName"};
    Bound<Label> number{this, "number"};
    Bound<Label> price{this, "price"};
    Bound<CountdownLabel> time{this, "time"};
    Bound<Button> btnSale{this, "btnSale"};
    Bound<Button> btnUnSale{this, "btnUnSale"};
};

/// A row of bag items that may be consigned; a tap opens an item's details with the consign button.
class HanhTrangKyGuiItem : public UiComponent {
public:
    /// Slot i shows entry `startingIndex + i`, if there is one.
    void LoadData(const std::vector<Struct_InfoItemSlot>& list, std::size_t startingIndex);

private:
    BoundList<ItemSlotUI> itemSlotUis{this, "itemSlotUis"};
};

} // namespace solvarin
