/*
 * Fills the top-up cells from the catalogue once in Init, then serves as a browser over the gifts
 * of the VIP levels. Show hides the content and asks for the VIP record; HandleVip, subscribed in
 * OnOpen, reveals it, draws the progress and sets the page from which the up and down buttons
 * leaf. Entry n of quaVipJsons carries what is needed for level n + 1, so a player at level 3 is
 * working on entry 3.
 */
#include "items/shop/events/TabNapThe.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"

#include <algorithm>

namespace solvarin {

void PackNapThe::Setup(const PackNapJson& pack) {
    txtPrice->SetPlainText(UtilityCode::ParseNumberToString(pack.money));
    txtPriceNgocDo->SetPlainText(UtilityCode::ParseNumberToString(pack.gem));
    txtValue->SetPlainText(pack.listGift.empty() ? std::string("0") : std::to_string(pack.listGift.front().number));
    // The badge is only switched on here; a pack without a bonus leaves it as the template has it.
    if (pack.km > 0) {
        saleObj->SetActive(true);
        txtSale->SetPlainText(std::to_string(pack.km) + "%");
    }
    // Dropping the cell's earlier handlers keeps a repeated Setup from sending two requests for
    // one click. The new ones copy the id, so they do not depend on the pack passed in.
    btnBuy->Clicked.RemoveAll(this);
    btnNgocDo->Clicked.RemoveAll(this);
    btnBuy->Clicked.Add(this, [id = pack.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Money); });
    btnNgocDo->Clicked.Add(this, [id = pack.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Gem); });
}

void TabNapThe::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnUp->Clicked.Add(this, &TabNapThe::OnClickUp);
    btnDown->Clicked.Add(this, &TabNapThe::OnClickDown);
    packNapJsons = ui.Catalogues().TopUpPacks();
    quaVipJsons = ui.Catalogues().VipLevels();
    if (packNapJsons.size() < static_cast<std::size_t>(packNapThes.Count())) {
        Log::Error("The top-up has {} cells and its catalogue {} packs", packNapThes.Count(), packNapJsons.size());
    }
    for (int cell = 0; cell < packNapThes.Count(); ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        packNapThes[at].GetNode().SetActive(at < packNapJsons.size());
        if (at < packNapJsons.size()) {
            packNapThes[at].Setup(packNapJsons[at]);
        }
    }
}

void TabNapThe::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(Game().Hub().NotifyInfoVIP, {this, &TabNapThe::HandleVip});
}

void TabNapThe::Show() {
    PopupBase::Show();
    // The tab stays open, and so closes with its host, while its content waits for the level.
    content->SetActive(false);
    SendMsgUtils::VipData();
}

void TabNapThe::HandleVip(const VipDataPB& vip) {
    content->SetActive(true);
    currentVip = vip.Vip;
    currentVipShow = vip.Vip;
    curenKc = vip.currentNap;
    // With 10 entries, levels 0 to 9 have a next level. Level 10 has none, so its progress is
    // hidden and the last entry, 9, is shown.
    const bool belowTop = currentVip >= 0 && currentVip < std::ssize(quaVipJsons);
    nextVipNeed->SetActive(belowTop);
    progress->SetActive(belowTop);
    if (belowTop) {
        kcNeed = quaVipJsons[static_cast<std::size_t>(currentVip)].diamond;
        txtKcNeed->SetPlainText(std::to_string(kcNeed));
        // A need of zero counts as a full bar and avoids the division; 25 of 100 gives 0.25.
        fillBarValue->SetFillAmount(kcNeed > 0 ? static_cast<float>(curenKc) / static_cast<float>(kcNeed) : 1.0f);
        txtVip3->SetPlainText("Vip " + std::to_string(currentVip + 1));
        txtCurenKc->SetPlainText(std::to_string(curenKc) + "/" + std::to_string(kcNeed));
        ShowVipGifts(currentVip);
    } else {
        ShowVipGifts(LastEntry());
    }
    txtVip1->SetPlainText("Vip " + std::to_string(currentVip));
}

void TabNapThe::ShowVipGifts(int entry) {
    if (entry < 0 || entry > LastEntry()) {
        return;
    }
    _shownEntry = entry;
    const QuaVipJson& level = quaVipJsons[static_cast<std::size_t>(entry)];
    txtVip2->SetPlainText("Vip " + std::to_string(level.vip));
    // At level 3, entries 0 to 2 are claimed and entry 3 onwards is locked.
    const ClaimState state = entry < currentVip ? ClaimState::Claimed : ClaimState::Locked;
    for (int slot = 0; slot < itemSlotUis.Count(); ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const bool hasGift = at < level.gifts.size();
        if (hasGift) {
            itemSlotUis[at].InitShowSmallInfo(level.gifts[at].infoId, level.gifts[at].number);
        } else {
            itemSlotUis[at].Dispose();
        }
        // There may be fewer marks than item slots, so the index is checked separately.
        if (slot < listCollectObj.Count()) {
            listCollectObj[at].SetState(hasGift ? state : ClaimState::Locked);
        }
    }
}

void TabNapThe::OnClickUp() {
    // At the top level the browser starts past the last entry: there is nothing above it.
    if (currentVipShow < LastEntry()) {
        ShowVipGifts(currentVipShow + 1);
        ++currentVipShow;
    }
}

void TabNapThe::OnClickDown() {
    if (currentVipShow > 0) {
        // The counter can stand beyond the entries when the level does: from 12 with 10 entries,
        // min(11, 9) shows entry 9.
        ShowVipGifts(std::min(currentVipShow - 1, LastEntry()));
        --currentVipShow;
    }
}

} // namespace solvarin
