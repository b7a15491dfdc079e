/*
 * Runs the prize wheels: those paid with diamonds, gold or tickets, and the monster wheel, which
 * has its own prizes, request and answer. The type read in Configure decides the branch in most
 * steps. Setup fills the slots and joins the wheel on the server, whose answers come back through
 * the hub; one data signal feeds two handlers, and each ignores the other's kind of wheel. A paid
 * spin runs the highlight first and sends its request when that is done, while the monster wheel
 * sends at once.
 */
#include "items/shop/events/VongQuay.hpp"

#include "core/items/ItemType.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Element.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

#include <fmt/core.h>
#include <algorithm>

namespace solvarin {
namespace {

constexpr std::int32_t Diamonds = 2, Gold = 5;
/// The row of the prize lists that the monster wheel shows.
constexpr std::size_t MonsterPrizeRow = 3;
constexpr Color Pending{132 / 255.f, 132 / 255.f, 132 / 255.f, 1};
// Spins that each segment of the bar covers, not running totals. SetRate subtracts them in turn,
// so the segments fill up at 100, 200, 500, 1000 and 2000 spins.
constexpr float LengthOf[VongQuay::Milestones] = {100, 100, 300, 500, 1000};

/// What one and ten spins of a wheel need, more than which the bag must hold; tickets need exactly that many.
struct Price {
    std::int32_t item;
    std::int64_t single;
    std::int64_t ten;
    std::string_view refusal;
};

// Item 0 stands for payment by ticket: CanPay then ignores both amounts and compares the ticket
// count with the number of spins, using only the refusal text from here.
Price PriceOf(TypeVongQuay kind) {
    switch (kind) {
        case TypeVongQuay::VONG_QUAY_KC_SC_RONG_THAN:
            return {Diamonds, 10, 100, "Không đủ kim cương để quay"};
        case TypeVongQuay::VONG_QUAY_VANG_SC:
            return {Gold, 1'000'000, 10'000'000, "Không đủ vàng để quay"};
        default:
            return {0, 0, 0, "Trong hành trang không đủ vé quay"};
    }
}

void Toast(std::string_view text) {
    CanvasNotice::Instance()->ShowTextNotice(text);
}

} // namespace

void VongQuay::Configure(const Element& element) {
    PopupBase::Configure(element);
    // Without a `kind` the type is 0, for which Setup fills no prizes unless that is the monster
    // wheel. Without a `ticket` the id keeps the value it already has.
    typeVongQuay = TypeVongQuay{static_cast<std::int32_t>(element.Float("kind", 0))};
    idveQuay = static_cast<int>(element.Float("ticket", static_cast<float>(idveQuay)));
}

void VongQuay::Init(UiManager& ui) {
    PopupBase::Init(ui);
    // The type is read when the button is clicked, not when the handler is added.
    buttonRoll1->Clicked.Add(this, [this] { StartSpin(1, typeVongQuay); });
    buttonRoll10->Clicked.Add(this, [this] { StartSpin(10, typeVongQuay); });
    for (int milestone = 0; milestone < claims.Count(); ++milestone) {
        Claim(milestone).Claim.Add(this, [this, milestone] { OnClick_Collectreward(milestone); });
    }
    // The spin buttons stay locked for the whole run of the highlight, however long it lasts.
    runner->Ended.Add(this, [this] { IntertacBtnRoll(true); });
    _dataVongQuay = ui.Catalogues().MonsterWheels();
}

void VongQuay::OnOpen() {
    UiHub& hub = uiManager->Hub();
    Listen(hub.CallUpdataDiamondVongQuay, {this, &VongQuay::UpdateDiamondJactPot});
    Listen(hub.CallUpdataDataVongQuay, {this, &VongQuay::UpdateDataVongQuay});
    Listen(hub.CallUpdataDataVongQuay, {this, &VongQuay::UpdateDataVongQuayDacBiet});
}

void VongQuay::Show() {
    PopupBase::Show();
    Widget::Of(GetNode()).SetAnchoredPosition({});
    // Dispose may stop UnlockAfter before it unlocks the buttons, so each showing starts by
    // unlocking them.
    IntertacBtnRoll(true);
    Setup();
}

void VongQuay::Setup() {
    UiCatalogues& catalogues = uiManager->Catalogues();
    const std::vector<GiffVongQuay>& prizes = catalogues.WheelPrizes();
    const std::vector<GiffNumberVongQuay>& milestoneGifts = catalogues.WheelMilestoneGifts();
    const auto kind = static_cast<std::int32_t>(typeVongQuay);
    if (IsMonsterWheel()) {
        // An empty catalogue leaves an empty selection, in which StartQuay finds no gift and so
        // starts no run.
        selected = _dataVongQuay.empty() ? GiftsVongQuay{} : _dataVongQuay.front();
        const std::span<const giftJson> gifts = MonsterPrizes();
        for (std::size_t slot = 0; slot < std::min<std::size_t>(itemSlots.Count(), gifts.size()); ++slot) {
            itemSlots[slot].InitShowSmallInfo(gifts[slot].infoId, gifts[slot].number);
        }
        // Clears the prizes of an earlier showing until the server's answer lists the won ones.
        ShowWonPrizes({});
    } else if (kind >= 1) {
        // Wheel kinds count from 1 and catalogue rows from 0, so kind 1 reads row 0. Prizes and
        // milestone gifts are separate lists that may differ in length, so the row is checked
        // against each.
        const auto row = static_cast<std::size_t>(kind - 1);
        if (row < prizes.size()) {
            const std::vector<giftJson>& gifts = prizes[row].listGiftRandom;
            for (std::size_t slot = 0; slot < std::min<std::size_t>(itemSlots.Count(), gifts.size()); ++slot) {
                itemSlots[slot].InitShowSmallInfo(gifts[slot].infoId, gifts[slot].number);
            }
        }
        if (row < milestoneGifts.size()) {
            const std::vector<giftJson>& gifts = milestoneGifts[row].giftByNumbers;
            for (std::size_t slot = 0; slot < std::min<std::size_t>(itemSlotsGiff.Count(), gifts.size()); ++slot) {
                itemSlotsGiff[slot].InitShowSmallInfo(gifts[slot].infoId, gifts[slot].number);
            }
        }
    }
    SendMsgUtils::SendJoinVongQuay(typeVongQuay);
    SendMsgUtils::GetDataVongQuayQuaiVat(typeVongQuay);
    // Takes the ticket count from the bag straight away, as CanPay relies on ValueVequay and the
    // hub may not have answered yet.
    UpdateValueItem(idveQuay);
}

void VongQuay::Dispose() {
    // A spin whose highlight had not stopped sends nothing, and a prize still on its way opens nothing.
    StopAllRoutines();
    _callbackOnFinish = {};
    SendMsgUtils::SendPlayerExitVongQuay(static_cast<std::int32_t>(typeVongQuay));
}

// Only checks and tells the player why a spin is refused; nothing is deducted here. Ticket wheels
// use the count last stored by UpdateTxtValueItem, the others ask the inventory directly.
bool VongQuay::CanPay(int value) const {
    const Price price = PriceOf(typeVongQuay);
    const InventoryState& inventory = Game().Inventory();
    // The two comparisons differ at the limit: exactly 100 diamonds refuse ten spins and 101 allow
    // them, while exactly 10 tickets are enough.
    const bool enough = price.item == 0
                            ? ValueVequay >= value
                            : inventory.LaySoLuongVatPham(price.item) > (value == 1 ? price.single : price.ten);
    if (!enough) {
        Toast(price.refusal);
        return false;
    }
    // Comes after the price, so a player who lacks both the price and the room sees one notice,
    // not two.
    if (inventory.InvIsFull()) {
        Toast("Hòm đồ của bạn đã đầy, không thể thực hiện quay");
        return false;
    }
    return true;
}

// Counts other than 1 and 10 are ignored, as the prices exist for those two only.
void VongQuay::StartSpin(int value, TypeVongQuay type) {
    if (value != 1 && value != 10) {
        return;
    }
    if (type == TypeVongQuay::VONG_QUAY_QUAI_VAT) {
        if (value == 1) {
            const std::int64_t now = Time::WallMs();
            if (now < lastClickTimeVongQuay) {
                return Toast("Vui lòng chờ trước khi quay tiếp");
            }
            // Despite its name, this holds the moment from which the next single spin is accepted.
            // A click that comes too early returns before this line and so does not lengthen the
            // wait.
            lastClickTimeVongQuay = now + MonsterSpinWaitMs;
        }
        SendMsgUtils::StartVongQuayQuaiVat(TypeVongQuay::VONG_QUAY_QUAI_VAT);
        return;
    }
    if (!CanPay(value)) {
        return;
    }
    // The action is set before the run starts, so even a run that ends at once finds it. It copies
    // the type and count, which makes the request match the click.
    runner->SetDoneAction({this, [type, value] { SendMsgUtils::SendStartVongQuay(type, value); }});
    runner->RollRandomTest();
    // Asks the runner instead of simply locking: if the run did not start or is already over, no
    // later Ended would come to unlock the buttons.
    IntertacBtnRoll(!runner->IsRunning());
}

void VongQuay::UpdateValueItem(std::int64_t id) {
    UpdateTxtValueItem(Game().Inventory().LaySoLuongVatPham(id));
}

// Keeps the raw number for CanPay; the labels get the formatted text. The first label is shared,
// as the monster wheel's handler writes its own count into it.
void VongQuay::UpdateTxtValueItem(std::int64_t value) {
    ValueVequay = value;
    const std::string count = UtilityCode::FormatNumber(value);
    txtValueRoll_1->SetText(count + "/1");
    txtValueRoll_10->SetText(count + "/10");
}

void VongQuay::UpdateDiamondJactPot(std::int64_t diamond) {
    const bool isGold = typeVongQuay == TypeVongQuay::VONG_QUAY_VANG_SC;
    // The gold pot goes through the number formatter, the other pots are written out digit by
    // digit.
    txtJactPot->SetText(isGold ? UtilityCode::FormatNumber(diamond) : std::to_string(diamond));
    UpdateValueItem(idveQuay);
}

void VongQuay::UpdateDataVongQuay(const VongQuayDataPB& data) {
    if (IsMonsterWheel()) {
        return;
    }
    // Has to come before the loop: SetRate stores currentGifRate, from which `reached` is worked
    // out.
    SetRate(static_cast<float>(data.Number));
    _claimed = data.listGiftReceiveds;
    for (int milestone = 0; milestone < claims.Count(); ++milestone) {
        const std::int32_t spins = WheelMilestones[milestone];
        // Being taken outweighs being reached. At 250 spins, a milestone of 200 is claimable until
        // the server lists it and claimed afterwards, and one of 500 is locked.
        const bool taken = std::ranges::find(_claimed, spins) != _claimed.end();
        const bool reached = currentGifRate >= static_cast<float>(spins);
        // A milestone that is taken keeps its button beside the mark; the server refuses a second claim.
        Claim(milestone).SetState(taken     ? ClaimState::Claimed
                                  : reached ? ClaimState::Claimable
                                            : ClaimState::Locked,
                                  taken);
    }
}

void VongQuay::UpdateDataVongQuayDacBiet(const VongQuayDataPB& data) {
    if (!IsMonsterWheel()) {
        return;
    }
    txtValueRoll_1->SetText("X" + UtilityCode::FormatNumber(data.subData));
    // Any answer for this wheel unlocks the buttons, even one without prizes.
    IntertacBtnRoll(true);
    // An empty list ends here and leaves the slot marks and the won prizes as they were last
    // drawn.
    if (data.listGiftReceiveds.empty()) {
        return;
    }
    // The list holds the full set of won prizes, so all slots are reset before the named ones are
    // marked.
    for (ItemSlotUI* slot : itemSlots) {
        slot->DeactiveVongQuayDacBiet(false);
    }
    for (const std::int32_t won : data.listGiftReceiveds) {
        // Prize ids count from 1 and slots from 0: id 1 marks slot 0. An id outside the wheel is
        // skipped.
        if (won >= 1 && won <= itemSlots.Count()) {
            itemSlots[static_cast<std::size_t>(won - 1)].DeactiveVongQuayDacBiet(true);
        }
    }
    ShowWonPrizes(data.listGiftReceiveds);
}

// The span points into the catalogue's list and owns nothing, so use it at once and do not store
// it. With fewer than four rows it is empty, and the wheel then shows no prizes.
std::span<const giftJson> VongQuay::MonsterPrizes() const {
    const std::vector<GiffVongQuay>& prizes = uiManager->Catalogues().WheelPrizes();
    return prizes.size() > MonsterPrizeRow ? std::span<const giftJson>(prizes[MonsterPrizeRow].listGiftRandom)
                                           : std::span<const giftJson>();
}

// Packs the won prizes into the front slots in the order given. With 12 prizes on the wheel and
// enough room, ids 3, 40 and 5 show gifts 2 and 4 by index, skip 40, and give the text 2/12. A
// repeated id takes a slot and counts each time.
void VongQuay::ShowWonPrizes(std::span<const std::int32_t> won) {
    const std::span<const giftJson> gifts = MonsterPrizes();
    const std::size_t onTheWheel = std::min<std::size_t>(itemSlots.Count(), gifts.size());
    const auto room = static_cast<std::size_t>(wonSlots.Count());
    std::size_t shown = 0;
    for (const std::int32_t id : won) {
        if (id >= 1 && static_cast<std::size_t>(id) <= onTheWheel && shown < room) {
            const giftJson& gift = gifts[static_cast<std::size_t>(id - 1)];
            wonSlots[shown++].InitShowSmallInfo(gift.infoId, gift.number);
        }
    }
    // Empties the remaining slots, so that prizes of a longer earlier list do not stay behind.
    for (std::size_t slot = shown; slot < room; ++slot) {
        wonSlots[slot].Dispose();
    }
    txtWonCount->SetText(fmt::format("{}/{}", shown, onTheWheel));
    txtNoneWon->SetVisible(shown == 0);
}

void VongQuay::SetRate(float _value) {
    // This plain count remains only when every segment is full; otherwise the loop replaces it
    // with the count against the next milestone.
    txtNumberRoll->SetText(fmt::format("{}", static_cast<std::int64_t>(_value)));
    currentGifRate = _value;
    // The loop stops at the first unfinished segment, so the ones after it must be emptied
    // beforehand.
    for (Image* segment : fillbarlist) {
        segment->SetFillAmount(0);
    }
    // What remains after the full segments. For 250 spins, 100 and 100 are taken off, and the
    // remaining 50 fill the third segment to 50/300, about 0.17. Exactly 100 fills the first and
    // leaves the second at 0.
    float left = _value;
    for (int milestone = 0; milestone < Milestones && milestone < fillbarlist.Count(); ++milestone) {
        const auto index = static_cast<std::size_t>(milestone);
        if (left >= LengthOf[milestone]) {
            listImgReward[index].SetColor(Colors::White);
            fillbarlist[index].SetFillAmount(1);
            left -= LengthOf[milestone];
            continue;
        }
        listImgReward[index].SetColor(Pending);
        txtNumberRoll->SetText(fmt::format("{}/{}", static_cast<std::int64_t>(_value), WheelMilestones[milestone]));
        fillbarlist[index].SetFillAmount(left / LengthOf[milestone]);
        // The loop ends at this segment, so the rewards beyond it are greyed here.
        for (int later = milestone + 1; later < listImgReward.Count(); ++later) {
            listImgReward[static_cast<std::size_t>(later)].SetColor(Pending);
        }
        break;
    }
}

// The value is matched against gift ids in the selection that Setup made for the monster wheel;
// without a match nothing happens. The handler copies the gift, because the popup opens only after
// the delay.
void VongQuay::StartQuay(int /*id*/, int value) {
    for (const Gift& gift : selected.listGiftRandom) {
        if (gift.id == value) {
            StartTargetedRun(value, 1.0f,
                             {this, [this, gift] { uiManager->Popups().ShowPopupReward(gift.infoId, gift.number); }});
        }
    }
}

void VongQuay::StartTargetedRun(int number, float duration, Callback<> action) {
    runner->RollTo(number);
    // Stored before the routine starts, as DelayAction calls this member at its end. A later run
    // replaces it, and Dispose clears it.
    _callbackOnFinish = std::move(action);
    StartRoutine(DelayAction(duration));
}

// Waits one second beyond the given duration, so StartQuay's 1.0 makes two seconds in all. The
// wheel's data is requested just before the prize is shown.
Routine VongQuay::DelayAction(float duration) {
    co_await WaitSeconds(duration);
    co_await WaitSeconds(1);
    SendMsgUtils::GetDataVongQuayQuaiVat(TypeVongQuay::VONG_QUAY_QUAI_VAT);
    _callbackOnFinish();
}

void VongQuay::IntertacBtnRoll(bool interactable) {
    buttonRoll1->SetInteractable(interactable);
    buttonRoll10->SetInteractable(interactable);
}

void VongQuay::IntertacBtnRollTime(float time) {
    StartRoutine(UnlockAfter(time));
}

// Locks the buttons itself, so the caller need not do it first. If it is stopped during the wait,
// the unlocking line does not run.
Routine VongQuay::UnlockAfter(float time) {
    IntertacBtnRoll(false);
    co_await WaitSeconds(time);
    IntertacBtnRoll(true);
}

void VongQuay::OnClick_Collectreward(int value) {
    // Init adds a handler for each claim row in the layout, which may have more rows than there
    // are milestones, so the index is checked before it is used.
    if (value < 0 || value >= Milestones) {
        return;
    }
    const std::int32_t spins = WheelMilestones[value];
    if (currentGifRate >= static_cast<float>(spins)) {
        // The server is sent the milestone's number of spins, not its index.
        SendMsgUtils::SendReciveGifVonghQuayByNumber(typeVongQuay, spins);
    }
}

// Sends the spin immediately, without the highlight run and the checks of StartSpin.
void VongQuay::SendRoll(int value) {
    SendMsgUtils::SendStartVongQuay(typeVongQuay, value);
}

// Unlocks the buttons right after sending, without waiting for the answer.
void VongQuay::SendRoll1(int value) {
    SendRoll(value);
    IntertacBtnRoll(true);
}

// Turns a number of spins back into its milestone index. Only an exact match counts; anything else
// gives -1, an index that OnClick_Collectreward ignores.
int VongQuay::CovertMocQua(int number) {
    const auto milestone = std::ranges::find(WheelMilestones, number);
    return milestone == std::end(WheelMilestones) ? -1 : static_cast<int>(milestone - std::begin(WheelMilestones));
}

} // namespace solvarin
