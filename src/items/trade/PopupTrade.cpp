/*
 * Runs a trade window from opening to close. Items move between the bag and the offer in a local
 * basket, and the slots are redrawn from it after a move or a bag notice. The offer stays local
 * until the lock, which freezes the basket and then sends its items and gold together. When the
 * lock marks of both sides are lit, UpdateList swaps the long countdown for a short one, whose end
 * shows the accept button. News of a cancel, a timeout or a success closes the window.
 */
#include "items/trade/PopupTrade.hpp"

#include "characters/model/PlayerProperties.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

// Places of the two sides in the paired lists: SetupPlayertrade fills them in this order and
// BothLocked reads the same two.
constexpr std::size_t Mine = 0, Partners = 1;
constexpr std::int64_t MsPerSecond = 1000;

std::string GoldText(std::int64_t gold) {
    return "Vàng: " + UtilityCode::ParseNumberToString(gold);
}

} // namespace

void PopupTrade::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _basket = TradeBasket(static_cast<std::size_t>(myInv.Count()));
    btnClose->Clicked.Add(this, &PopupTrade::HuyTrade);
    btnActiveTrade->Clicked.Add(this, &PopupTrade::OpenTabTrade);
    btnActiveHanhTrang->Clicked.Add(this, &PopupTrade::OpenTabHanhTrang);
    // The lock comes before the send, so that the basket no longer takes moves when its lists are
    // read.
    btnLockTrade->Clicked.Add(this, [this] {
        OnClick_LockTrade();
        SendMsgUtils::LockListItemTrade(_basket.ListEquipTradeId(), _basket.ListItemTradeId(VangsValue));
    });
    btnAccecpTrade->Clicked.Add(this, [this] {
        SendMsgUtils::ConfirmTradeItem();
        btnAccecpTrade->SetVisible(false);
    });
    btnsendVang->Clicked.Add(this, [this] {
        CanvasNotice::Instance()->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng Vàng",
                                                             .YesAction = {this, &PopupTrade::SendVang},
                                                             .CharacterLimit = 150,
                                                             .TypeInput = InputKind::Integer,
                                                             .NeedBtnTangGiam = false});
    });
    contentBag->Bind<ItemSlotUI>(
        this, [this](ItemSlotUI& slot, int index) { slot.Init(_basket.Bag().at(static_cast<std::size_t>(index))); });
    timeTrade->Ended.Add(this, &PopupTrade::OfferAccept);
}

void PopupTrade::Show(const PlayerProperties& me, const PlayerProperties& partner) {
    PopupBase::Show();
    SetupPlayertrade(me, partner);
    timeTrade->Start(TradeSeconds * MsPerSecond);
}

void PopupTrade::OnOpen() {
    Listen(Game().Hub().NotifyMyInv, {this, &PopupTrade::UpdateListInBag});
    Listen(uiManager->Hub().HandleActionTrade, {this, &PopupTrade::ActionTrade});
    Listen(uiManager->Hub().CallHandleActionItemInTrade, {this, &PopupTrade::ActionItemInTrade});
    Listen(Game().Hub().NotifyLockItemTrade, {this, &PopupTrade::UpdateList});
    uiManager->Hud().ShowPanelMoney(*this);
    // Asked for last, with the listeners in place, so that no notice it raises is missed.
    Game().Inventory().CallSub_MyInv();
}

void PopupTrade::SetupPlayertrade(const PlayerProperties& me, const PlayerProperties& partner) {
    const std::array<const PlayerProperties*, 2> players{&me, &partner};
    for (std::size_t i = 0; i < players.size(); ++i) {
        avatars[i].SetSprite(UtilityCode::GetIconCharacter(players[i]->TypeCharacter));
        // A player's name is their own words, never markup.
        names[i].SetPlainText(players[i]->PlayerName);
        const auto& levels = UtilityCode::LevelUpInfos();
        const auto level = levels.find(players[i]->PlayerLevel);
        Levels[i].SetPlainText(level != levels.end() ? level->second.des : std::string());
    }
    myId = me.PlayerID;
    targetId = partner.PlayerID;
}

void PopupTrade::HuyTrade() {
    SendMsgUtils::HuyConfirmTradeItem();
    Close();
}

void PopupTrade::Dispose() {
    _basket.Clear();
    _isLocked = false;
    // The list gives up its cells along with the basket's content: a cell reads the bag by index,
    // and at() throws past the end.
    contentBag->Reload(0);
    for (int i = 0; i < myInv.Count(); ++i) {
        myInv[static_cast<std::size_t>(i)].Dispose();
    }
    for (int i = 0; i < targetInv.Count(); ++i) {
        targetInv[static_cast<std::size_t>(i)].Dispose();
    }
    for (std::size_t side : {Mine, Partners}) {
        Vangs[side].SetPlainText(GoldText(0));
        lockIcons[side].SetActive(false);
    }
    // Left standing, the amount would go out with the next trade's lock.
    VangsValue = 0;
    timeTrade->Stop();
    btnLockTrade->SetVisible(true);
    btnAccecpTrade->SetVisible(false);
    btnActiveHanhTrang->SetVisible(true);
    btnActiveTrade->SetVisible(false);
    btnsendVang->SetVisible(true);
    tabButtons->SetActive(true);
    SendMsgUtils::CancelTradeItem();
}

void PopupTrade::OpenTabTrade() {
    TabTrade->SetActive(true);
    btnActiveHanhTrang->SetVisible(true);
    TabHanhTrang->SetActive(false);
    btnActiveTrade->SetVisible(false);
}

void PopupTrade::OpenTabHanhTrang() {
    TabTrade->SetActive(false);
    btnActiveHanhTrang->SetVisible(false);
    TabHanhTrang->SetActive(true);
    btnActiveTrade->SetVisible(true);
}

void PopupTrade::ActionTrade(TradeStep Step) {
    switch (Step) {
        case TradeStep::OffersChanged:
            Dialogs::Toast("Đối phương đã khóa giao dịch");
            break;
        case TradeStep::Cancelled:
            Dialogs::Toast("Đối phương đã hủy giao dịch");
            Close();
            break;
        case TradeStep::TimedOut:
            Dialogs::Toast("Giao dịch bị hủy do hết thời gian");
            Close();
            break;
        case TradeStep::Done:
            Dialogs::Toast("Giao dịch thành công");
            Close();
            break;
        case TradeStep::PartnerConfirmed:
        case TradeStep::ConfirmationWithdrawn:
            break;
    }
}

void PopupTrade::ActionItemInTrade(bool toBag, std::int64_t id, std::int64_t value) {
    // The offer is sent at the lock, so a later move would make the window differ from what was
    // locked.
    if (_isLocked) {
        return;
    }
    const bool moved = toBag ? _basket.PutInTradeToBag(id, value) : _basket.PutInBagToTrade(id, value);
    if (moved) {
        Redraw();
    }
}

void PopupTrade::UpdateListInBag(const ItemSlotTable& data) {
    _basket.Rebuild(data[ItemState::TUI_DO]);
    Redraw();
}

// Every slot is cleared before it is filled, so an item that left the offer does not stay on show.
// With an offer of 2 items, slots 0 and 1 are filled and the others remain cleared.
void PopupTrade::Redraw() {
    const auto& offer = _basket.Offer();
    for (std::size_t i = 0; i < static_cast<std::size_t>(myInv.Count()); ++i) {
        ItemSlotUI& slot = myInv[i];
        slot.Dispose();
        if (i < offer.size()) {
            // A copy, so that the display state stays out of the basket: TRADE_SLOT while the
            // offer is open, JUST_Watch once it is locked.
            Struct_InfoItemSlot shown = offer[i];
            shown.itemState = _isLocked ? ItemState::JUST_Watch : ItemState::TRADE_SLOT;
            slot.Init(shown);
        }
    }
    contentBag->Reload(_basket.Bag().size(), ListView::Scroll::Keep);
}

// The partner's items and gold are drawn only once that side is locked. For the local side only
// the lock is taken over, as the basket already holds the items.
void PopupTrade::UpdateList(const TradeOffer& me, const TradeOffer& target) {
    if (target.isLocked) {
        lockIcons[Partners].SetActive(true);
        Vangs[Partners].SetPlainText(GoldText(target.gold));
        for (std::size_t i = 0; i < static_cast<std::size_t>(targetInv.Count()); ++i) {
            targetInv[i].Dispose();
            if (i < target.items.size()) {
                Struct_InfoItemSlot shown = target.items[i];
                shown.itemState = ItemState::JUST_Watch;
                targetInv[i].Init(shown);
            }
        }
        // The partner's mark is lit above, so this holds once the local one is lit too. The
        // restart replaces what is left of the 180 seconds with 5 * 1000 = 5000 ms.
        if (BothLocked()) {
            _isLocked = true;
            Redraw();
            timeTrade->Start(LockedSeconds * MsPerSecond);
        }
    }
    if (me.isLocked) {
        _isLocked = true;
        Redraw();
    }
}

void PopupTrade::OnClick_LockTrade() {
    lockIcons[Mine].SetActive(true);
    _isLocked = true;
    btnsendVang->SetVisible(false);
    btnLockTrade->SetVisible(false);
    btnAccecpTrade->SetVisible(false);
    // The trade tab opens before the tab buttons go, since without them the player could not leave
    // the bag tab.
    OpenTabTrade();
    tabButtons->SetActive(false);
    Redraw();
}

void PopupTrade::SendVang(const std::string& txt) {
    // The entry is checked against the gold held now; a refused one leaves the earlier amount in
    // place.
    const std::optional<std::int32_t> gold = ReadTradeGold(txt, Game().Inventory().GetMyInventory().MoneyGold());
    if (!gold) {
        Dialogs::Toast(Dialogs::InvalidCount);
        return;
    }
    // An entry replaces the amount and does not add to it: 500 and then 200 offers 200.
    VangsValue = *gold;
    Vangs[Mine].SetPlainText(GoldText(VangsValue));
}

void PopupTrade::Onclick_Trade() {
    btnLockTrade->SetVisible(false);
    btnAccecpTrade->SetVisible(false);
}

void PopupTrade::TargetLock() {
    lockIcons[Partners].SetActive(true);
}

void PopupTrade::OfferAccept() {
    // False when the 180 seconds run out with a side still unlocked; closing is then left to the
    // TimedOut step.
    if (BothLocked()) {
        btnAccecpTrade->SetVisible(true);
    }
}

// The local player goes first, as Show takes myId from the first and targetId from the second.
void PopupCatalogue::ShowPopupTrade(const PlayerProperties& me, const PlayerProperties& partner) {
    Open<PopupTrade>(me, partner);
}

} // namespace solvarin
