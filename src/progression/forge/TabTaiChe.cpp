/*
 * Takes one piece of equipment or a number of one item, shows what it would yield and sends it off
 * for recycling. Equipment goes straight into the slot, while a stack first asks for a number
 * through CountDialog, whose answer comes back to SendPushSlotToBag. SetupText turns the held slot
 * into a Recycling::Input and prints the reward, and Onclick_Upgrade chooses the message by
 * whether the slot holds equipment.
 */
#include "progression/forge/TabTaiChe.hpp"

#include "core/catalogues/Recycling.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "progression/forge/CountDialog.hpp"
#include "progression/forge/PopupCuongHoa.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t RecycledFromLevel = 8;
constexpr std::int64_t SilverShown = 10;
constexpr int SilverGroups = 2;

Recycling::Input InputOf(const ItemSlotUI& slot) {
    const Struct_InfoItemSlot& item = slot.Record();
    return {.equipment = item.EquipData != nullptr,
            .infoId = item.IdInfo(),
            .quality = item.ItemInfo ? item.ItemInfo->quality : 0,
            .level = item.EquipData ? item.EquipData->level : 0,
            .star = item.Star(),
            .count = slot.valueCount};
}

} // namespace

bool TabTaiChe::Offers(const Struct_InfoItemSlot& item) const {
    const PopupCuongHoa* window = GetNode().GetComponentInParent<PopupCuongHoa>();
    // The table is asked first and by IdInfo, so whatever it lists is offered at any level. Other
    // equipment needs level 8: a 7 is turned down.
    if (window && window->TaiCheInfo().contains(item.IdInfo())) {
        return true;
    }
    return item.EquipData && item.EquipData->level >= RecycledFromLevel;
}

void TabTaiChe::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    // Kept because the dialog answers later with nothing but text, and SendPushSlotToBag must
    // still know which item was meant.
    curentId = item.Id();
    if (item.EquipData) {
        return Place(*equipSlot, item, 1);
    }
    // A single item needs no question; its "1" passes through the same parsing as a typed number.
    if (count < 2) {
        return SendPushSlotToBag("1");
    }
    CountDialog::Ask(count, {this, &TabTaiChe::SendPushSlotToBag});
}

void TabTaiChe::SendPushSlotToBag(const std::string& text) {
    const std::optional<std::int32_t> n = CountDialog::Parse(text);
    if (!n || *n <= 0) {
        return Refuse(" Giá trị nhập không hợp lệ");
    }
    InputEquipPb(curentId, *n);
}

void TabTaiChe::SetupText() {
    if (!Holding(*equipSlot)) {
        nextEquipSlot->Dispose();
        inputCount->SetText("x0");
        valueCount->SetText("x0");
        return;
    }
    const Recycling::Input input = InputOf(*equipSlot);
    inputCount->SetText(fmt::format("x{}", input.count));
    // No value means that the tables have no reward for this input, which is different from the
    // empty slot handled above.
    const std::optional<Recycling::Reward> reward = Recycling::RewardOf(input);
    if (!reward) {
        // Beyond the tables: nothing is promised.
        nextEquipSlot->Dispose();
        valueCount->SetText("?");
        return;
    }
    if (reward->itemId == Recycling::Silver) {
        // The slot gets the fixed SilverShown, not the reward; the real amount stands in the label
        // below.
        nextEquipSlot->InitShowSmallInfo(Recycling::Silver, SilverShown);
        valueCount->SetText(UtilityCode::FormatLongNumber(reward->count, SilverGroups));
        return;
    }
    nextEquipSlot->InitShowSmallInfo(reward->itemId, 0);
    valueCount->SetText(fmt::format("x{}", reward->count));
}

void TabTaiChe::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có vật phẩm để tái chế");
    }
    // Equipment is sent by its item id alone, other items by id and count. Neither way empties the
    // slot here.
    if (equipSlot->Record().EquipData) {
        spdlog::debug("Tai che {}", equipSlot->IdItem);
        SendMsgUtils::TaiCheEquip(equipSlot->IdItem);
        return;
    }
    SendMsgUtils::TaiCheItem(static_cast<std::int32_t>(equipSlot->IdItem),
                             static_cast<std::int32_t>(equipSlot->valueCount));
}

} // namespace solvarin
