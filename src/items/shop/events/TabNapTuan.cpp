/*
 * Lays out the weekly packs from the catalogue in Init, then redraws which are bought and how many
 * of their days are received each time the hub delivers the server's list. Init builds two maps
 * keyed by pack id, one of buttons and one of ticks in day order, and UpdateData works only
 * through them. A buy button opens the choice of payment and changes nothing on the tab; that
 * waits for the next list.
 */
#include "items/shop/events/TabNapTuan.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Templates.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr std::string_view DaySlotTemplate = "@PopupSuKien/SieuKhuyenMai/DaySlot";

} // namespace

void TabNapTuan::Init(UiManager& ui) {
    PopupBase::Init(ui);
    napTuanJsons = ui.Catalogues().WeeklyTopUpPacks();
    // The loop uses one index for buttons, day rows and catalogue entries, so the shortest sets
    // the limit: 3 buttons, 3 rows and 5 entries lay out 3 packs and log the difference.
    const int packs = std::min<int>({PackCount, btnBuy1.Count(), days.Count(), static_cast<int>(napTuanJsons.size())});
    if (packs < static_cast<int>(napTuanJsons.size())) {
        Log::Error("The weekly top-up lays out {} packs of the catalogue's {}", packs, napTuanJsons.size());
    }
    for (int pack = 0; pack < packs; ++pack) {
        const auto at = static_cast<std::size_t>(pack);
        const NapTuanJson& entry = napTuanJsons[at];
        btnBuy[entry.id] = &btnBuy1[at];
        // The entry is captured by copy, so the handler does not depend on the catalogue vector
        // staying as it is.
        btnBuy1[at].Clicked.Add(this, [this, entry] {
            uiManager->Popups().ShowPopupChangeAtm(entry.money, entry.gem, PAY_MENT_TYPE::VIP_TUAN, entry.id);
        });
        txtPrice[at].SetPlainText(UtilityCode::ParseNumberToString(entry.money) + " VND");
        std::vector<Node*>& ticks = itemSlotUI[entry.id];
        for (const listGiftByDay& day : entry.listGiftByDay) {
            Node& slot = Templates::Instantiate(DaySlotTemplate, &days[at]);
            if (!day.gifts.empty()) {
                slot.GetComponentInChildren<ItemSlotUI>()->InitShowSmallInfo(day.gifts.front().infoId,
                                                                             day.gifts.front().number);
            }
            // A day without a gift still adds its tick, which keeps index 0 on the first day,
            // index 1 on the second and so on.
            ticks.push_back(slot.FindByName("Tick"));
        }
    }
}

void TabNapTuan::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallUpdateUiNapTuan, {this, &TabNapTuan::UpdateData});
}

void TabNapTuan::Show() {
    PopupBase::Show();
    SendMsgUtils::GetInfoNapTuan();
}

void TabNapTuan::UpdateData(const PBListIntInt& held) {
    // Everything is reset first because the list is the whole state: a pack absent from it gets
    // its button back and loses its ticks.
    for (auto& [id, button] : btnBuy) {
        button->SetVisible(true);
    }
    for (auto& [id, ticks] : itemSlotUI) {
        for (Node* tick : ticks) {
            tick->SetActive(false);
        }
    }
    for (const PBIntInt& pack : held.Lists) {
        const auto button = btnBuy.find(pack.Key);
        if (button == btnBuy.end()) {
            continue;
        }
        button->second->SetVisible(false);
        // The server's count of days may exceed the pack's days, or be below zero.
        std::vector<Node*>& ticks = itemSlotUI[pack.Key];
        // With 7 ticks, a value of 9 becomes 7, -1 becomes 0, and 3 lights indexes 0 to 2.
        const auto received = static_cast<std::size_t>(std::clamp<std::int64_t>(pack.Value, 0, std::ssize(ticks)));
        for (std::size_t day = 0; day < received; ++day) {
            ticks[day]->SetActive(true);
        }
    }
}

// Reads the count back from the nodes, so no separate number has to be kept in step with
// UpdateData. A pack that was not laid out gives 0.
int TabNapTuan::Ticked(std::int32_t packId) const {
    const auto ticks = itemSlotUI.find(packId);
    if (ticks == itemSlotUI.end()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(ticks->second, [](const Node* tick) { return tick->IsActiveSelf(); }));
}

} // namespace solvarin
