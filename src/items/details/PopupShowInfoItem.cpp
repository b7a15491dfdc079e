/*
 * Shows a stack of items and offers the actions that fit where it was opened from. The Show
 * overloads all end in the first one, which stores id and value, fills the labels and lets
 * SetupBtn choose the buttons by state. Actions that need an amount go through WithCount, which
 * hands its handler a text, either typed or "1"; the handler parses it and then sends, in several
 * cases after a confirmation. Confirmations capture id and count by value, so a later Show on the
 * same popup cannot change what was agreed to.
 */
#include "items/details/PopupShowInfoItem.hpp"

#include "core/items/Icons.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

#include <fmt/core.h>

namespace solvarin {
namespace {

/// Three cards in a row that multiply one gain by 2, 4 and 8. Using one ends the other two.
struct CardFamily {
    // The doubling card. The cards for 4 and 8 must have the next two ids, since CardWarning finds
    // a card by its distance from this one.
    ItemType first;
    std::string_view gain;
};

constexpr CardFamily CardFamilies[] = {{ItemType::THE_X2_VANG, "Vàng"},
                                       {ItemType::THE_X2_BAC, "Bạc"},
                                       {ItemType::THE_X2_SUC_MANH, "sức mạnh"},
                                       {ItemType::THE_X2_SUC_MANH_DE, "sức mạnh đệ tử"}};

/// Empty for an item that is no such card.
std::string CardWarning(std::int32_t itemId) {
    // The card's own factor, then those that it ends.
    constexpr int Factors[][3] = {{2, 4, 8}, {4, 2, 8}, {8, 2, 4}};
    for (const auto& [first, gain] : CardFamilies) {
        // The bound is the number of rows in Factors, so three ids belong to each family. For
        // first + 1 the row is {4, 2, 8}, and the text says that using the x4 card ends the x2 and
        // x8 cards.
        if (itemId >= ItemId(first) && itemId < ItemId(first) + std::ssize(Factors)) {
            const auto& [used, other, last] = Factors[itemId - ItemId(first)];
            return fmt::format(
                "Khi dùng thẻ x{1} {0}, thẻ x{2} {0} hoặc thẻ x{3} {0} đang sử dụng sẽ bị mất. "
                "Bạn có chắc chắn muốn sử dụng ?",
                gain, used, other, last);
        }
    }
    return {};
}

} // namespace

void PopupShowInfoItem::Show(std::int64_t itemId, std::int64_t count, const ItemInfo& itemInfo, ItemState itemState) {
    // Button actions read id and value when clicked, not when set up, so these two fields are what
    // gets sent.
    id = static_cast<std::int32_t>(itemId);
    value = count;
    ShowHead({.ItemInfo = &itemInfo}, itemInfo.name, itemInfo.canTrade != 0);
    iconBgItem->SetSprite(UtilityCode::GetBgItemSprite(Enum_ItemEquipQuality{itemInfo.quality}));
    itemCount->SetVisible(count != 0);
    itemCount->SetText(fmt::format("Số lượng: {}", count));
    levelRq->SetText(itemInfo.expRequire == 0 ? "Không Y/c sức mạnh"
                                              : "Y/c sức mạnh: " + UtilityCode::FormatLongNumber(itemInfo.expRequire));
    itemDescriptionTxt->SetText(itemInfo.description.empty() ? "Mô tả vật phẩm : " + itemInfo.name
                                                             : itemInfo.description);
    SetupBtn(itemState);
}

void PopupShowInfoItem::Show(std::int64_t itemId, std::int64_t count, const ItemInfo& itemInfo, ItemState itemState,
                             std::int32_t fakeLevel, std::string_view fakeDiscript) {
    // The plain Show must come first, as it writes the catalogue's name and description that the
    // next lines replace. The level is appended even when it is 0.
    Show(itemId, count, itemInfo, itemState);
    nameItem->SetText(fmt::format("{} +{}", itemInfo.name, fakeLevel));
    itemDescriptionTxt->SetText(fakeDiscript);
    SetBgFrame(fakeLevel);
}

void PopupShowInfoItem::Show(std::int64_t itemId, std::int64_t count, ItemState itemState) {
    Show(itemId, count, UtilityCode::GetItemInfoOrPlaceholder(static_cast<std::int32_t>(itemId)), itemState);
}

void PopupShowInfoItem::Show(std::int64_t itemId, std::int64_t count, ItemState itemState, std::int32_t fakeLevel,
                             std::string_view fakeDiscript) {
    const ItemInfo& itemInfo = UtilityCode::GetItemInfoOrPlaceholder(static_cast<std::int32_t>(itemId));
    Show(itemId, count, itemInfo, itemState, fakeLevel, fakeDiscript);
}

void PopupShowInfoItem::SetupBtn(ItemState state) {
    // Merely watching hides the whole row of buttons. In other states the use buttons start
    // hidden, so a state without a case below is left with the closing button alone.
    _buttons->SetActive(state != ItemState::JUST_Watch);
    btnUse->SetVisible(false);
    btnUse3->SetVisible(false);
    Offer(*btnUse2, "Đóng");

    // A pointer, so that the lambdas can copy it. They run on a later click, when a reference to
    // this local would be gone.
    UiHub* hub = &uiManager->Hub();
    switch (state) {
        case ItemState::TUI_DO:
            AddActionButtonUse();
            break;
        case ItemState::TRADE_BAG:
            Offer(*btnUse, "Đặt vào", [this] { WithCount(&PopupShowInfoItem::SendItemBagToTrade); });
            break;
        case ItemState::TRADE_SLOT:
            Offer(*btnUse, "Cất", [this] { WithCount(&PopupShowInfoItem::SendItemTradeToBag); });
            break;
        case ItemState::BAG_CUONGHOA:
            // The forge takes the stack as it is, with its full value and no question about the
            // amount, unlike the trade actions above.
            Offer(*btnUse, "Đặt Vào", [this, hub] { hub->CallUpdataPushBagToSlot(id, value); });
            break;
        case ItemState::Slot_CUONGHOA:
            Offer(*btnUse, "Bỏ Ra", [this, hub] { hub->CallUpdataPushSlotToBag(id, value); });
            break;
        case ItemState::SALE_KY_GUI:
            // The name is read from the label at the click, so it includes the "+level" if a Show
            // with a level has put one there.
            Offer(*btnUse, "Ký gửi",
                  [this, hub] { hub->CallKyGuiItemSetup(id, Truncate(static_cast<double>(value)), nameItem->Text()); });
            break;
        default:
            break;
    }
}

void PopupShowInfoItem::WithCount(CountHandler handler) {
    // A value of 5 opens the question, while 1 or 0 goes straight on. The handler then gets "1" as
    // text, so it has a single way of reading its count.
    if (value >= 2) {
        Dialogs::AskCount(value, {this, handler});
    } else {
        (this->*handler)("1");
    }
}

void PopupShowInfoItem::UseItem(const std::string& text) {
    const std::optional<std::int32_t> count = Dialogs::ReadCount(text, " Giá trị nhập cần nằm từ 1 trở lên");
    if (!count) {
        return;
    }
    const std::string warning = CardWarning(id);
    const std::int64_t disciple = uiManager->Disciples().lastDeTuSelected;
    // The order of the tests decides who receives the item. Disciple strength cards come first and
    // go, one at a time, to the disciple given by lastDeTuUsed at the moment of confirming. Other
    // items go to the selected disciple if there is one, and otherwise to the player, with a
    // confirmation only for cards that end another.
    if (IsItemBetween(id, ItemType::THE_X2_SUC_MANH_DE, ItemType::THE_X8_SUC_MANH_DE)) {
        Dialogs::Confirm(warning, [id = id] { SendMsgUtils::DeTuUseItem(Ui().Disciples().lastDeTuUsed(), id, 1); });
    } else if (disciple != DiscipleList::None) {
        SendMsgUtils::DeTuUseItem(disciple, id, *count);
    } else if (!warning.empty()) {
        Dialogs::Confirm(warning, [id = id, count] { SendMsgUtils::UseItemResources(id, *count); });
    } else {
        SendMsgUtils::UseItemResources(id, *count);
    }
}

void PopupShowInfoItem::CheckDrop() {
    WithCount(&PopupShowInfoItem::DropItem);
}

void PopupShowInfoItem::DropItem(const std::string& text) {
    // Two steps guard a loss that cannot be undone: a count that can be read, then a confirmation.
    // Without the first, nothing is asked or sent.
    if (const std::optional<std::int32_t> count = Dialogs::ReadCount(text)) {
        Dialogs::Confirm("Vật phẩm sau khi vứt sẽ mất vĩnh viễn.\n Bạn có đồng ý không !",
                         [id = id, count] { SendMsgUtils::PlayerDropItem(id, *count); });
    }
}

void PopupShowInfoItem::MoveInTrade(bool toBag, const std::string& text) {
    // toBag gives the direction: true takes the items out of the trade, false puts them in.
    if (const std::optional<std::int32_t> count = Dialogs::ReadCount(text)) {
        uiManager->Hub().CallHandleActionItemInTrade(toBag, id, *count);
    }
}

void PopupShowInfoItem::TachItem(const std::string& text) {
    // A 64-bit constant keeps the product below from overflowing: the count is 32-bit, and five
    // times its maximum needs more. For 3 books the question speaks of 15.
    constexpr std::int64_t YieldOfOne = 5;
    constexpr ItemType LastBook{572};
    constexpr ItemType LastFragment{672};

    const std::optional<std::int32_t> count = Dialogs::ReadCount(text);
    const bool isBook = IsItemBetween(id, ItemType::SACH_MO_TUYET_KI_SUPER_THIENXA, LastBook);
    // An item in neither range ends here, so past this point whatever is not a book is a fragment.
    if (!count || !(isBook || IsItemBetween(id, ItemType::MANH_SACH_TUYET_KI_KHIEN_NANG_LUONG, LastFragment))) {
        return;
    }
    // The request is picked before the question and captured with the id, so the message and the
    // text describe the same kind of item.
    const auto send = isBook ? SendMsgUtils::SendTachSachMoBiThuat : SendMsgUtils::SendTachManhSachMoBiThuat;
    Dialogs::Confirm(fmt::format("Bạn có muốn tách {0} {2} Tuyệt Kĩ thành {1} {2} nâng cấp Tuyệt Kĩ", *count,
                                 YieldOfOne * *count, isBook ? "sách" : "mảnh sách"),
                     [send, id = id, count] { send(id, *count); });
}

void PopupShowInfoItem::OnClick_SuuTam() {
    Dialogs::Confirm(CollectQuestion, [id = id] { SendMsgUtils::ChangeItemToCollection(id); });
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state) {
    Open<PopupShowInfoItem>(id, count, state);
}

void PopupCatalogue::ShowPopupShowInfoItem(std::int64_t id, std::int64_t count, ItemState state, std::int32_t fakeLevel,
                                           const std::string& fakeDes) {
    // The two extra arguments select the Show that replaces the catalogue's name and description.
    Open<PopupShowInfoItem>(id, count, state, fakeLevel, fakeDes);
}

} // namespace solvarin
