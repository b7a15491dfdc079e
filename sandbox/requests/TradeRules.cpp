/*
 * Carries a trade from invitation to exchange as a chain of requests. Invite leaves a note with
 * the partner, Open turns it into a Trade in the game's shared list, Lock fixes each side's offer,
 * and the second Accept calls Complete. Complete checks both offers and both bags before Move
 * changes anything. A trade leaves the list through End, whether it is completed, cancelled,
 * abandoned or out of time. Scripted players take the same path, with their requests sent for them
 * by Ask.
 */
#include "core/items/ItemInfo.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>
#include <array>
#include <set>

// Trades between two players of one room. Nothing moves until both have locked their offers and both have accepted;
// then everything moves at once, or nothing does.
namespace solvarin::sandbox {
namespace {

// Three minutes, counted from the opening of the trade; locking or accepting does not extend them.
constexpr int64_t TradeTimeMs = 180'000;

/// The invitation that a character may accept. Not saved.
struct TradeInvitation {
    static constexpr std::string_view Name = "tradeInvitation";

    int64_t from = 0;
};

// The offer stays empty until Lock stores it, and from then on it no longer changes.
struct TradeSide {
    int64_t player = 0;
    LockTradeDataPB offer;
    bool isLocked = false;
    bool hasAccepted = false;
};

// The inviter is side 0 and the one who accepted the invitation is side 1.
struct Trade {
    int64_t id = 0;
    std::array<TradeSide, 2> sides;
};

/// The trades in progress. Not saved: a trade ends with the session.
struct Trades {
    static constexpr std::string_view Name = "trades";

    std::vector<Trade> running;
};

// A player is in one trade at most, because PartnerFor turns away anyone who is in one already.
// The result points into the vector, so it must not be used after a trade is added or ended.
Trade* FindTrade(Game& game, int64_t player) {
    for (Trade& trade : game.State<Trades>().running) {
        if (trade.sides[0].player == player || trade.sides[1].player == player) {
            return &trade;
        }
    }
    return nullptr;
}

TradeSide& MySide(Trade& trade, int64_t player) {
    return trade.sides[0].player == player ? trade.sides[0] : trade.sides[1];
}

TradeSide& OtherSide(Trade& trade, int64_t player) {
    return trade.sides[0].player == player ? trade.sides[1] : trade.sides[0];
}

// The id comes by value because callers read it from the very trade that is erased here. Their
// references to that trade are dead afterwards.
void End(Game& game, int64_t tradeId) {
    std::erase_if(game.State<Trades>().running, [tradeId](const Trade& trade) { return trade.id == tradeId; });
}

// Encodes the body and dispatches it as a request of this session, so scripted players meet the
// same checks as others. With type_identity_t the record type is deduced from the request alone,
// which lets callers pass a braced list.
template <class Record>
void Ask(Session& session, RequestId<Record> request, const std::type_identity_t<Record>& body = {}) {
    session.game.rules.Dispatch(session, request, Codec::Encode(body));
}

/// Null unless both are in the game, in one room, and free to trade.
Session* PartnerFor(Session& session, int64_t partner) {
    Session* other = session.game.FindPlayer(partner);
    // The partner's room is known to be set when the two are compared, so two players who are both
    // in no room do not count as together.
    if (!other || partner == session.Id() || !other->room || other->room != session.room) {
        session.Notice("Người chơi hiện không có trong bản đồ");
        return nullptr;
    }
    if (FindTrade(session.game, partner) || FindTrade(session.game, session.Id())) {
        session.Notice("Người chơi đang giao dịch");
        return nullptr;
    }
    return other;
}

void Invite(Session& session, const PBLong& partner) {
    Session* other = PartnerFor(session, partner.Value);
    if (!other) {
        return;
    }
    // There is one place for an invitation, so a newer one replaces the older.
    other->Me().State<TradeInvitation>().from = session.Id();
    other->Send(CMDClient::ASK_TRADE, {session.Id(), session.Me().main.Name});
    // A scripted partner accepts within this call, so the trade may be running before Invite
    // returns.
    if (other->Me().isScripted) {
        Ask(*other, Request::AcceptTradeItem, {session.Id()});
    }
}

void Open(Session& session, const PBLong& inviter) {
    TradeInvitation& invitation = session.Me().State<TradeInvitation>();
    if (invitation.from != inviter.Value) {
        return session.Notice("Lời mời giao dịch không còn");
    }
    // An invitation serves once: it is cleared before the partner is checked, and a failed attempt
    // needs a new one.
    invitation.from = 0;
    // Time has passed since the invitation, so room and availability are checked again.
    Session* other = PartnerFor(session, inviter.Value);
    if (!other) {
        return;
    }
    Game& game = session.game;
    const int64_t id = game.NewId();
    game.State<Trades>().running.push_back(
        {.id = id, .sides = {{{.player = inviter.Value}, {.player = session.Id()}}}});
    other->Send(CMDClient::ACCEPT_TRADE, {session.Id()});
    session.Send(CMDClient::ACCEPT_TRADE, {inviter.Value});
    // The timer keeps the id, since the trade may move within the vector or be gone. If no trade
    // has that id any more, nothing happens.
    game.After(TradeTimeMs, [id](Game& later) {
        for (const Trade& trade : later.State<Trades>().running) {
            if (trade.id == id) {
                for (const TradeSide& side : trade.sides) {
                    later.SendTo(side.player, CMDClient::END_TIME_TRADE);
                }
                // Erasing invalidates the loop's iterators, so the function must return at once.
                return End(later, id);
            }
        }
    });
}

/// Whether the character holds everything of the offer, and all of it may change hands.
bool CanGive(Game& game, Character& character, const LockTradeDataPB& offer) {
    // An id listed twice would count one piece as two, and Move would look for it again after
    // giving it away.
    const std::set<int64_t> distinct(offer.listEquips.begin(), offer.listEquips.end());
    if (distinct.size() != offer.listEquips.size()) {
        return false;
    }
    for (const int64_t id : offer.listEquips) {
        const EquipPB* piece = Bag::FindEquipment(character, id);
        if (!piece || ItemState{piece->State} != ItemState::TUI_DO || !piece->canTrade) {
            return false;
        }
    }
    for (const auto& [itemId, count] : offer.mapVatPhams) {
        const ItemInfo* info = game.catalogues.Find("item_info", &ItemInfo::id, itemId);
        const bool mayChangeHands = itemId == Currency::Gold || (info && info->canTrade == 1);
        // Counts below 1 are refused, as a negative one would make Move carry goods in the
        // opposite direction.
        if (!mayChangeHands || count < 1 || Bag::Count(character, itemId) < count) {
            return false;
        }
    }
    return true;
}

void ListPieces(Character& character, const LockTradeDataPB& offer, std::vector<EquipPB>& pieces) {
    for (const int64_t id : offer.listEquips) {
        if (const EquipPB* piece = Bag::FindEquipment(character, id)) {
            pieces.push_back(*piece);
        }
    }
}

// Sends both players the same picture of the trade. A side that has not locked yet shows as empty.
// Both characters must still be known to the game.
void Show(Game& game, const Trade& trade) {
    Character& first = *game.FindCharacter(trade.sides[0].player);
    Character& second = *game.FindCharacter(trade.sides[1].player);
    TradeDataPB data{.Player1 = first.Id(),
                     .Player2 = second.Id(),
                     .mapVatPham1s = trade.sides[0].offer.mapVatPhams,
                     .mapVatPham2s = trade.sides[1].offer.mapVatPhams,
                     .player1Lock = trade.sides[0].isLocked,
                     .player2Lock = trade.sides[1].isLocked};
    ListPieces(first, trade.sides[0].offer, data.listEquip1s);
    ListPieces(second, trade.sides[1].offer, data.listEquip2s);
    for (const TradeSide& side : trade.sides) {
        game.SendTo(side.player, CMDClient::TRADE_DATA, data);
    }
}

/// What a scripted player puts on the table: a little of what it has.
LockTradeDataPB ScriptedOffer(const Character& character) {
    constexpr int32_t Bread = 38;
    constexpr int64_t Loaves = 2;
    LockTradeDataPB offer;
    // With fewer than two loaves the offer stays empty, which CanGive accepts, so the trade can
    // still go on.
    if (Bag::Count(character, Bread) >= Loaves) {
        offer.mapVatPhams[Bread] = Loaves;
    }
    return offer;
}

void Lock(Session& session, const LockTradeDataPB& offer) {
    Trade* trade = FindTrade(session.game, session.Id());
    // A second lock is ignored, so an offer cannot change once the partner has been shown it.
    if (!trade || MySide(*trade, session.Id()).isLocked) {
        return;
    }
    if (!CanGive(session.game, session.Me(), offer)) {
        return session.Notice("Vật phẩm giao dịch không hợp lệ");
    }
    // The whole side is replaced, so the player's id has to be given again.
    MySide(*trade, session.Id()) = {.player = session.Id(), .offer = offer, .isLocked = true};
    Show(session.game, *trade);
    const TradeSide& other = OtherSide(*trade, session.Id());
    Session* partner = session.game.FindPlayer(other.player);
    // The partner's own lock runs nested inside this one. Checking isLocked keeps two scripted
    // players from asking each other without end.
    if (partner && partner->Me().isScripted && !other.isLocked) {
        Ask(*partner, Request::LockListItemTrade, ScriptedOffer(partner->Me()));
        Ask(*partner, Request::ConfirmTradeItem);
    }
}

/// Moves the giver's offer to the receiver, and notes every change for both.
void Move(Character& giver, Character& receiver, const LockTradeDataPB& offer, TradeDataCompletedPB& given,
          TradeDataCompletedPB& received) {
    for (const int64_t id : offer.listEquips) {
        // The piece is copied before the erase, which would leave a pointer into the bag dangling.
        EquipPB piece = *Bag::FindEquipment(giver, id);
        std::erase_if(giver.bag.Equips, [id](const EquipPB& held) { return held.Id == id; });
        piece.playerId = receiver.Id();
        receiver.bag.Equips.push_back(piece);
        given.listEquipRemoves.push_back(id);
        received.listEquipAdds.push_back(piece);
    }
    for (const auto& [itemId, count] : offer.mapVatPhams) {
        const int64_t left = giver.bag.Resources[itemId] -= count;
        const int64_t total = receiver.bag.Resources[itemId] += count;
        // An emptied stack loses its entry, while gold keeps one even at 0.
        if (left == 0 && itemId != Currency::Gold) {
            giver.bag.Resources.erase(itemId);
        }
        // The updates hold new totals, not differences, so with the same item on both sides the
        // later move overwrites the earlier. With 10 and 4 loaves, giving 5 leaves 5 and 9;
        // getting 2 back ends at 7 and 7, and that is what both are sent.
        given.mapVatPhamUpdates[itemId] = left;
        received.mapVatPhamUpdates[itemId] = total;
    }
}

/// The slots that a side needs for what it receives, less those that it frees.
bool HasRoom(const Character& character, const LockTradeDataPB& gives, const LockTradeDataPB& gets) {
    std::vector<int32_t> stacks;
    for (const auto& [itemId, count] : gets.mapVatPhams) {
        stacks.push_back(itemId);
    }
    const int64_t needed = Bag::SlotsNeeded(character, stacks, gets.listEquips.size());
    // Only the pieces given away count as freed slots, not emptied stacks: 1 free slot and 2
    // pieces given make room for 3.
    return needed <= Bag::FreeSlots(character) + std::ssize(gives.listEquips);
}

void Cancel(Game& game, const Trade& trade) {
    for (const TradeSide& side : trade.sides) {
        game.SendTo(side.player, CMDClient::CANCEL_TRADE);
    }
    End(game, trade.id);
}

void Complete(Game& game, const Trade& trade) {
    Character& first = *game.FindCharacter(trade.sides[0].player);
    Character& second = *game.FindCharacter(trade.sides[1].player);
    // These refer into the trade itself, so End may run only after both moves.
    const LockTradeDataPB& fromFirst = trade.sides[0].offer;
    const LockTradeDataPB& fromSecond = trade.sides[1].offer;
    // The bags may have changed since the offers were locked, so both are checked again before
    // anything moves.
    if (!CanGive(game, first, fromFirst) || !CanGive(game, second, fromSecond)) {
        return Cancel(game, trade);
    }
    if (!HasRoom(first, fromFirst, fromSecond) || !HasRoom(second, fromSecond, fromFirst)) {
        for (const TradeSide& side : trade.sides) {
            if (Session* player = game.FindPlayer(side.player)) {
                player->Notice("Hành trang không đủ chỗ để giao dịch");
            }
        }
        return Cancel(game, trade);
    }
    TradeDataCompletedPB forFirst, forSecond;
    Move(first, second, fromFirst, forFirst, forSecond);
    Move(second, first, fromSecond, forSecond, forFirst);
    End(game, trade.id);
    game.SendTo(first.Id(), CMDClient::TRADE_SUCCESS, forFirst);
    game.SendTo(second.Id(), CMDClient::TRADE_SUCCESS, forSecond);
}

void Accept(Session& session) {
    Trade* trade = FindTrade(session.game, session.Id());
    // Accepting counts only when both offers are locked, so nobody agrees to an offer that can
    // still change.
    if (!trade || !trade->sides[0].isLocked || !trade->sides[1].isLocked) {
        return;
    }
    MySide(*trade, session.Id()).hasAccepted = true;
    const TradeSide& other = OtherSide(*trade, session.Id());
    session.game.SendTo(other.player, CMDClient::CONFIRM_TRADE);
    // The first to accept only informs the partner; the second one triggers the exchange.
    if (other.hasAccepted) {
        Complete(session.game, *trade);
    }
}

/// The one who leaves is not told: its window has closed already.
void Leave(Session& session) {
    if (Trade* trade = FindTrade(session.game, session.Id())) {
        session.game.SendTo(OtherSide(*trade, session.Id()).player, CMDClient::CANCEL_TRADE);
        End(session.game, trade->id);
    }
}

} // namespace

void AddTradeRules(Rules& rules) {
    rules.On(Request::AskTradeItem, Invite);
    rules.On(Request::AcceptTradeItem, Open);
    rules.On(Request::LockListItemTrade, Lock);
    rules.On(Request::ConfirmTradeItem, Accept);
    rules.On(Request::CancelTradeItem, Leave);
    // Departing ends a trade in the same way as cancelling it does.
    rules.onDepart.push_back(Leave);
}

} // namespace solvarin::sandbox
