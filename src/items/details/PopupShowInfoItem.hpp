#pragma once

#include "items/details/ItemDetailPopup.hpp"

namespace solvarin {

/// The details of a stack, with the actions that fit the place it is shown from.
class PopupShowInfoItem : public ItemDetailPopup {
public:
    static constexpr PopupRow Row{"PopupShowInfoItem", "UI/Popup/Item/PopupShowInfoItem"};

    /// There is nothing to show without an item.
    void Show() override {}

    /// A count of 0 is not shown.
    void Show(std::int64_t itemId, std::int64_t count, const ItemInfo& itemInfo, ItemState itemState);
    /// The same with the catalogue's row of the item, or a stand-in for an item it lacks.
    void Show(std::int64_t itemId, std::int64_t count, ItemState itemState);

    /// The same with an enhancement level, and a description in place of the catalogue's.
    void Show(std::int64_t itemId, std::int64_t count, const ItemInfo& itemInfo, ItemState itemState,
              std::int32_t fakeLevel, std::string_view fakeDiscript);
    void Show(std::int64_t itemId, std::int64_t count, ItemState itemState, std::int32_t fakeLevel,
              std::string_view fakeDiscript);

    // Each is given the count as it was typed.
    void UseItem(const std::string& text);
    void DropItem(const std::string& text);
    void SendItemBagToTrade(const std::string& text) { MoveInTrade(false, text); }
    void SendItemTradeToBag(const std::string& text) { MoveInTrade(true, text); }
    /// Breaks books, or their fragments, up into upgrade books.
    void TachItem(const std::string& text);

    void CheckDrop();
    void OnClick_SuuTam();

private:
    using CountHandler = void (PopupShowInfoItem::*)(const std::string&);

    void SetupBtn(ItemState state);
    void MoveInTrade(bool toBag, const std::string& text);

    /// Asks how many, unless there is only one.
    void WithCount(CountHandler handler);

    // The buttons of an item in the bag (ItemUseActions.cpp).
    void AddActionButtonUse();
    void HideButtonUse(ItemType type);

    std::int32_t id = 0;
    std::int64_t value = 0;

    Bound<Label> itemDescriptionTxt{this, "itemDescriptionTxt"};
    Bound<Label> itemCount{this, "itemCount"};
    Bound<Node> _buttons{this, "buttons"};
    Bound<Button> btnUse2{this, "btnUse2"};
    Bound<Button> btnUse3{this, "btnUse3"};
};

} // namespace solvarin
