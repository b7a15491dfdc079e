/*
 * Shows the new-year pack day by day and sells it for gems or money. Init takes the pack from the
 * catalogue, writes the prices and binds the rows. Show asks the server for the player's state,
 * which comes back through the hub to SetData and reloads the list; GetCellView then joins each
 * catalogue day with that state. Until an answer comes, the rows show day 1 as claimable and the
 * premium gifts as locked.
 */
#include "items/shop/events/TabGoiNapTet.hpp"

#include "core/text/NumberFormat.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"

namespace solvarin {

void GoiNapTetItem::OnCreate() {
    // Reads the day when the button is pressed, so the claim is for the day that SetData last gave
    // this row.
    claim->Claim.Add(this, [this] { SendMsgUtils::NhanGoiNapTet(day); });
}

void GoiNapTetItem::SetData(const giftJson* free, const std::vector<giftJson>& premium, int r, bool isColected,
                            int dayCollect, bool unlockPremium) {
    // Rows count from 0 and the server's days from 1. With dayCollect 5 not yet collected, days 1
    // to 4 are claimed, 5 is claimable and 6 onward are locked.
    day = r + 1;
    txtNgay->SetPlainText("Ngày " + std::to_string(day));
    lockObj->SetActive(!unlockPremium);
    // The day to claim keeps its button once it is taken; the days before it show only the mark.
    if (day < dayCollect || (day == dayCollect && isColected)) {
        claim->SetState(ClaimState::Claimed, day == dayCollect);
    } else {
        claim->SetState(day == dayCollect ? ClaimState::Claimable : ClaimState::Locked);
    }
    if (free) {
        gifFree->InitShowSmallInfo(free->infoId, free->number);
    } else {
        // Empties the slot, or a row used before for another day would keep that day's gift.
        gifFree->Dispose();
    }
    gifPremiums->Show(premium, &giftJson::infoId, &giftJson::number);
}

void TabGoiNapTet::Init(UiManager& ui) {
    PopupBase::Init(ui);
    const auto& packs = ui.Catalogues().NewYearPacks();
    if (packs.empty()) {
        Log::Error("The new-year pack's catalogue is empty");
    } else {
        goiNapTetJson = packs.front();
    }
    _scroller->Bind<GoiNapTetItem>(this, &TabGoiNapTet::GetCellView);
    _scroller->Reload(goiNapTetJson.listGiftByDay.size());
    txtGiaNgoc->SetPlainText(std::to_string(goiNapTetJson.gem));
    txtGiaVND->SetPlainText(UtilityCode::ParseNumberToString(goiNapTetJson.money) + " VND");
    BtnBuyGem->Clicked.Add(this, [this] {
        const std::string question = "Bạn có muốn mua Gói quà tết với giá " + txtGiaNgoc->Text() + " Ngọc không?";
        // The answer's callback copies the id, so it does not need this tab when the player
        // confirms.
        Dialogs::Confirm(question, [id = goiNapTetJson.id] { SendMsgUtils::RequestGoiNap(id, PackCurrency::Gem); });
    });
    BtnBuyMOney->Clicked.Add(this, [this] {
        uiManager->Popups().ShowPopupChangeAtm(goiNapTetJson.money, goiNapTetJson.gem, PAY_MENT_TYPE::GOI_NAP_QUA_TET,
                                               goiNapTetJson.id);
    });
}

void TabGoiNapTet::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallUpdateGoiNapTet, {this, &TabGoiNapTet::SetData});
}

void TabGoiNapTet::Show() {
    PopupBase::Show();
    SendMsgUtils::GetInfoGoiNapTet();
}

void TabGoiNapTet::SetData(const BattlePassPB& state) {
    dayCollect = state.dayReceived;
    unlockPremium = state.unlockVip;
    isColected = state.Received;
    // Keeps the scroll position, so an update does not move the player away from the day in view.
    _scroller->Reload(goiNapTetJson.listGiftByDay.size(), ListView::Scroll::Keep);
}

void TabGoiNapTet::GetCellView(GoiNapTetItem& cell, int index) {
    const auto day = static_cast<std::size_t>(index);
    const auto& free = goiNapTetJson.listGiftByDayFree;
    // The number of rows comes from the premium list, so the free list may be shorter or have an
    // empty day; both give null. Only the first free gift of a day is shown.
    const giftJson* freeGift = day < free.size() && !free[day].gifts.empty() ? &free[day].gifts.front() : nullptr;
    cell.SetData(freeGift, goiNapTetJson.listGiftByDay.at(day).gifts, index, isColected, dayCollect, unlockPremium);
}

} // namespace solvarin
