/*
 * Shows the gifts for time online and a countdown to the next local midnight. Show asks the server
 * for its state, Data stores the answer, and the cells are filled again from it. The time online
 * does not advance here between answers; only the countdown runs by itself.
 */
#include "items/welfare/PhucLoiOnl.hpp"

#include "engine/base/Time.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace solvarin {

void ItemPhucLoiOnl::OnCreate() {
    // The minutes identify the gift to the server. They are read at the press, so a cell that was
    // set up again claims its present gift.
    claim->Claim.Add(this, [this] { SendMsgUtils::CollectPhucLoiOnl(time); });
}

void ItemPhucLoiOnl::Setup(std::int32_t itemid, std::int64_t value, std::int32_t _time) {
    itemSlotUI->InitShowSmallInfo(itemid, value);
    time = _time;
    Draw();
}

void ItemPhucLoiOnl::SetCollect(const std::vector<std::int32_t>& colected) {
    collected = std::ranges::find(colected, time) != colected.end();
    Draw();
}

void ItemPhucLoiOnl::SetTime(std::int32_t _minutes) {
    minutes = _minutes;
    Draw();
}

void ItemPhucLoiOnl::Draw() {
    // The count shown stops at the goal: 45 minutes online for a gift of 30 reads 30 / 30.
    txtTime->SetText(fmt::format("{} / <color=$rust>{} Phút</color>", std::min(minutes, time), time));
    ObjNhanQua->SetActive(minutes >= time);
    ObjDaNhanQua->SetActive(collected);
    // A gift that is taken keeps its button beside the mark; the server refuses a second claim.
    if (collected) {
        claim->SetState(ClaimState::Claimed, true);
    } else {
        claim->SetState(minutes >= time ? ClaimState::Claimable : ClaimState::Locked);
    }
}

std::int64_t PhucLoiOnl::NextMidnight(std::int64_t wallMs) {
    const std::time_t now = static_cast<std::time_t>(wallMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // mktime carries an overflowing day, so 31 January becomes day 32 and then 1 February. With
    // tm_isdst at -1 it also works out daylight saving for the new date, which adding 24 hours
    // would miss.
    ++local.tm_mday;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

void PhucLoiOnl::Init(UiManager& ui) {
    PopupBase::Init(ui);
    phucLoiOnl_Jsons = ui.Catalogues().OnlineGifts();
    _scroller->Bind<ItemPhucLoiOnl>(this, &PhucLoiOnl::GetCellView);
    _scroller->Reload(phucLoiOnl_Jsons.size());
    currentTime1 = NextMidnight(Time::WallMs());
    txtTime->Ended.Add(this, &PhucLoiOnl::SetCooldownTimeResert);
}

void PhucLoiOnl::OnOpen() {
    GetNode().SetLocalPosition({});
    Listen(uiManager->Hub().CallDataPhucLoiOnl, {this, &PhucLoiOnl::Data});
    // The label counts by the game's steps; each opening sets it by the wall clock again.
    SetCooldownTimeResert();
}

void PhucLoiOnl::Show() {
    PopupBase::Show();
    SendMsgUtils::PhucLoiData();
}

void PhucLoiOnl::Data(const PhucLoiDataPB& state) {
    currentTime1 = NextMidnight(Time::WallMs());
    SetCooldownTimeResert();
    _collected = state.listGiftReceiveds;
    // Whole seconds are kept: 754,900 ms gives 754, which Minutes turns into 12.
    timeOnl = static_cast<float>(state.timeOnline / 1000);
    // Makes the next fixed step redraw the minutes even if their number is unchanged. Until then,
    // cells show 0.
    _shownMinutes = -1;
    _scroller->Refresh();
}

void PhucLoiOnl::OnFixedStep() {
    if (timeOnl > 0 && Minutes() != _shownMinutes) {
        updateTime(Minutes());
    }
}

void PhucLoiOnl::SetCooldownTimeResert() {
    const std::int64_t now = Time::WallMs();
    // The label may end a little before the wall clock gets there; the time stays put and the
    // short rest is counted.
    if (now >= currentTime1) {
        currentTime1 = NextMidnight(now);
    }
    txtTime->Start(currentTime1 - now);
}

void PhucLoiOnl::updateTime(std::int32_t minutes) {
    _shownMinutes = minutes;
    _scroller->Refresh();
}

void PhucLoiOnl::GetCellView(ItemPhucLoiOnl& cell, int index) {
    const PhucLoiOnl_Json& gift = phucLoiOnl_Jsons.at(static_cast<std::size_t>(index));
    // Setup comes first, because SetCollect looks for the gift's minutes in the list.
    cell.Setup(gift.idItem, gift.valueItem, gift.time);
    cell.SetCollect(_collected);
    cell.SetTime(std::max(0, _shownMinutes));
}

} // namespace solvarin
