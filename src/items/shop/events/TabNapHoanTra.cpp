/*
 * Sells the two cashback packs and shows how many days are left of each one held. PackAt gathers
 * the widgets of one pack, so that Init and ShowLeft handle both alike. Init fills in what the
 * catalogue fixes, and Show asks the server for the rest. The reply reaches UpdateData, whose key
 * is the first pack's days left and whose value is the second's.
 */
#include "items/shop/events/TabNapHoanTra.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

// The item that every gift slot shows; only its count is read from the catalogue.
constexpr std::int32_t Diamonds = 2;
constexpr int ShownDays = 3;

} // namespace

// Any index but 0 gives the second pack. The pointers lead to this tab's own widgets, and callers
// use them at once without keeping them.
TabNapHoanTra::Pack TabNapHoanTra::PackAt(int pack) {
    if (pack == 0) {
        return {&*btnbuy1,  &*btnbuy11, &*price1,         &*price11,          &*colected1,
                &*timeObj1, &*txtTime1, &itemSlotUIPack1, &ObjCollecctedPack1};
    }
    return {&*btnbuy2,  &*btnbuy21, &*price2,         &*price21,          &*colected2,
            &*timeObj2, &*txtTime2, &itemSlotUIPack2, &ObjCollecctedPack2};
}

void TabNapHoanTra::Init(UiManager& ui) {
    PopupBase::Init(ui);
    hoanTraJsons = ui.Catalogues().CashbackPacks();
    for (int pack = 0; pack < std::ssize(Days); ++pack) {
        // A pack that the catalogue lacks is logged and skipped, and the other is still set up.
        if (pack >= std::ssize(hoanTraJsons)) {
            Log::Error("The cashback's catalogue lacks its pack of {} days", Days[pack]);
            continue;
        }
        const HoanTraJson& entry = hoanTraJsons[static_cast<std::size_t>(pack)];
        const Pack controls = PackAt(pack);
        controls.moneyPrice->SetPlainText(UtilityCode::ParseNumberToString(entry.money) + " VND");
        controls.gemPrice->SetPlainText(UtilityCode::ParseNumberToString(entry.gem));
        controls.money->Clicked.Add(this, [id = entry.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Money); });
        controls.gems->Clicked.Add(this, [id = entry.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Gem); });
        // The first, the second and the last day.
        const std::array<int, ShownDays> shown{0, 1, Days[pack] - 1};
        // For a pack of 30 days the slots read entries 0, 1 and 29. A day that is absent or has no
        // gifts is logged, and its slot is left as it was.
        for (int slot = 0; slot < ShownDays && slot < controls.slots->Count(); ++slot) {
            const auto day = static_cast<std::size_t>(shown[slot]);
            if (day < entry.listGiftByDay.size() && !entry.listGiftByDay[day].gifts.empty()) {
                (*controls.slots)[slot].InitShowSmallInfo(Diamonds, entry.listGiftByDay[day].gifts.front().number);
            } else {
                Log::Error("The cashback pack {} has no gift on its day {}", entry.id, day + 1);
            }
        }
    }
}

void TabNapHoanTra::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallUpdateGoiHoanTra, {this, &TabNapHoanTra::UpdateData});
}

void TabNapHoanTra::Show() {
    PopupBase::Show();
    SendMsgUtils::GetInfoHoanTra();
}

void TabNapHoanTra::UpdateData(const PBIntInt& left) {
    // (0, 0) travels with no payload, and is both packs on their last day; what does not decode never comes here.
    ShowLeft(0, left.Key);
    ShowLeft(1, left.Value);
}

// For a pack of 30 days, 30 left marks no day as received, 29 marks the first, 28 the first two
// and 0 all three.
void TabNapHoanTra::ShowLeft(int pack, std::int32_t left) {
    const Pack controls = PackAt(pack);
    const int days = Days[static_cast<std::size_t>(pack)];
    const bool held = left != NotHeld;
    controls.colected->SetActive(held);
    controls.timeObj->SetActive(held);
    // The buy buttons and the held marks exclude each other: a held pack offers no purchase until
    // the server reports it as not held.
    controls.money->SetVisible(!held);
    controls.gems->SetVisible(!held);
    controls.txtTime->SetPlainText(std::to_string(left) + " Ngày");
    // The first day is received once a day has passed of the pack's days, the second once two have, the last at 0.
    const std::array<bool, ShownDays> received{held && left < days, held && left < days - 1, left == 0};
    for (int slot = 0; slot < ShownDays && slot < controls.received->Count(); ++slot) {
        (*controls.received)[slot].SetActive(received[slot]);
    }
}

} // namespace solvarin
