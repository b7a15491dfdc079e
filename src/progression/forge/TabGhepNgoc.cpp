/*
 * Turns a stack of orbs into fewer orbs of the next lower id. InputEquip checks the kind and the
 * stack, then asks for a number; the answer comes back to SendPushSlotToBag, which rounds it and
 * hands it to InputEquipPb. curentId carries the orb's id across the dialog, whose answer is text
 * alone. Onclick_Upgrade sends the filled slot and empties it.
 */
#include "progression/forge/TabGhepNgoc.hpp"

#include "net/SendMsgUtils.hpp"
#include "progression/forge/CountDialog.hpp"
#include "progression/forge/PopupCuongHoa.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace solvarin {
namespace {

bool IsOrb(std::int64_t id) {
    return (id >= 259 && id <= 265) || (id >= 311 && id <= 317);
}

bool IsOneStar(std::int64_t id) {
    // These are the lowest ids of the two ranges. The result takes the id one below, and 258 or
    // 310 would not be an orb.
    return id == 259 || id == 311;
}

} // namespace

bool TabGhepNgoc::Offers(const Struct_InfoItemSlot& item) const {
    return !item.EquipData && IsOrb(item.Id());
}

void TabGhepNgoc::InputEquip(const Struct_InfoItemSlot& item, std::int64_t count) {
    if (IsOneStar(item.Id())) {
        return Refuse("Không thể thực hiện với Solvarin 1 sao!");
    }
    curentId = item.Id();
    if (count < PerOrb) {
        return Refuse("Số Solvarin hiện tại không đủ để thực hiện!");
    }
    CountDialog::Ask(count, {this, &TabGhepNgoc::SendPushSlotToBag});
}

void TabGhepNgoc::SendPushSlotToBag(const std::string& text) {
    const std::optional<std::int32_t> n = CountDialog::Parse(text);
    if (!n) {
        return Refuse("Giá trị nhập không hợp lệ");
    }
    if (*n < PerOrb) {
        return Refuse("Giá trị nhập cần lớn hơn 7!");
    }
    // Integer division drops the remainder: 20 / 7 * 7 gives 14, while 21 stays 21.
    InputEquipPb(curentId, *n / PerOrb * PerOrb);
}

void TabGhepNgoc::SetupText() {
    if (!Holding(*equipSlot)) {
        nextEquipSlot->Dispose();
        inputCount->SetText("<color=$red>0</color>/7");
        valueCount->SetText("0");
        return;
    }
    const std::int64_t count = equipSlot->valueCount;
    inputCount->SetText(fmt::format("<color=blue>{}</color>/7", count));
    nextEquipSlot->InitShowSmallInfo(static_cast<std::int32_t>(equipSlot->IdItem - 1), count / PerOrb);
    valueCount->SetText(fmt::format("x{}", count / PerOrb));
}

void TabGhepNgoc::Onclick_Upgrade() {
    if (!Holding(*equipSlot)) {
        return Refuse("Không có vật phẩm để tái chế!");
    }
    SendMsgUtils::MergeSvo(static_cast<std::int32_t>(equipSlot->IdItem),
                           static_cast<std::int32_t>(equipSlot->valueCount));
    // The slot is emptied only after the send, which reads its id and count.
    equipSlot->Dispose();
    Changed();
}

} // namespace solvarin
