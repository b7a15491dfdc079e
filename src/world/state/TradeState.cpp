/*
 * Follows one trade from the agreement to its end. `_partner` is the state: a nonzero id opens the
 * trade, and a final step sets it back to 0. In between, each offer message carries both sides in
 * full and replaces what was known, rather than adding to it.
 */
#include "world/state/TradeState.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/LocalCharacter.hpp"

namespace solvarin {
namespace {

TradeOffer ReadOffer(const std::vector<EquipPB>& equips, const OrderedMap<std::int32_t, std::int64_t>& counts,
                     bool isLocked) {
    // Gold stays 0 unless the counts hold an entry for it.
    TradeOffer offer{.isLocked = isLocked};
    for (const EquipPB& equip : equips) {
        offer.items.push_back(UtilityCode::GetNew_Struct_InfoItemSlot(std::make_shared<EquipData>(equip)));
    }
    for (const auto& [itemId, count] : counts) {
        // Gold has its own field and takes no slot: 500 gold and 3 of another item give `gold` 500
        // and one slot.
        if (ItemType{itemId} == ItemType::VANG) {
            offer.gold = count;
        } else {
            offer.items.push_back(UtilityCode::GetNew_Struct_InfoResouceSlot(itemId, count, ItemState::TUI_DO));
        }
    }
    return offer;
}

} // namespace

TradeState& GameManager::Trade() {
    return Part<TradeState>();
}

void TradeState::PlayerAcceptTrade(const PBLong& partner) {
    // The trade opens only for a partner whose properties are known, since the window needs them;
    // otherwise `_partner` is unchanged and the player is told.
    if (const PlayerProperties* other = _game.Looks().FindProperties(partner.Value)) {
        _partner = partner.Value;
        _game.Hub().NotifyAcceptTrade(_game.Me().GetMyProperties(), *other);
    } else {
        CanvasNotice::Instance()->ShowTextNotice("Người chơi hiện không có trong bản đồ");
    }
}

void TradeState::PlayerLockItemTrade(const TradeDataPB& pb) {
    if (!IsOpen()) {
        Log::Warning("Offers of {} pieces came with no trade open, and are ignored",
                     pb.listEquip1s.size() + pb.listEquip2s.size());
        return;
    }
    TradeOffer mine = ReadOffer(pb.listEquip1s, pb.mapVatPham1s, pb.player1Lock);
    _partnersOffer = ReadOffer(pb.listEquip2s, pb.mapVatPham2s, pb.player2Lock);
    // The record orders the sides by its own players 1 and 2. If the local player is not player 1,
    // the sides are exchanged, and this has to happen before the hub and the lock test below read
    // them.
    if (!_game.Me().IsMe(pb.Player1)) {
        std::swap(mine, _partnersOffer);
    }
    _game.Hub().NotifyLockItemTrade(mine, _partnersOffer);
    // The same message reports the player's own lock. Saying then that the partner has locked would tell the player
    // something false, and might lead them to accept an offer that is still open; only the partner's lock is told.
    if (_partnersOffer.isLocked) {
        UpdateActionTrade(TradeStep::OffersChanged);
    }
}

void TradeState::UpdateActionTrade(TradeStep step) {
    if (step == TradeStep::Cancelled) {
        _partnersOffer = {};
    }
    // `OffersChanged`, `PartnerConfirmed` and `ConfirmationWithdrawn` leave the trade open.
    if (step == TradeStep::Cancelled || step == TradeStep::TimedOut || step == TradeStep::Done) {
        _partner = 0;
    }
    // The UI is told last, so `IsOpen` already gives the new answer when it reacts.
    _game.uiManager().Hub().HandleActionTrade(step);
}

} // namespace solvarin
