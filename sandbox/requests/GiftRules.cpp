/*
 * Turns gift tickets from the sender's bag into currency for another character, found by idShow
 * and not by the internal id. Both kinds of gift run through SendGift and differ only in ticket,
 * currency and wording. A separate request lets the client look up the name behind a shown id.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"

// Gift tickets: each is worth ten diamonds or ten gems to the player whose shown id was given.
namespace solvarin::sandbox {
namespace {

using enum ItemType;

constexpr int64_t WorthOfATicket = 10;

/// Null when nobody shows that id.
Character* FindByShownId(Game& game, int64_t shownId) {
    for (auto& [id, character] : game.Characters()) {
        if (character.main.idShow == shownId) {
            return &character;
        }
    }
    return nullptr;
}

void CheckShownId(Session& session, const PBLong& shownId) {
    const Character* found = FindByShownId(session.game, shownId.Value);
    // An id of 0 with an empty name tells the client that nobody was found.
    session.Send(CMDClient::CHECK_IDSHOW, {found ? found->Id() : 0, found ? found->main.Name : std::string()});
}

void SendGift(Session& session, const PBIntLong& gift, ItemType ticket, int32_t currency, std::string_view what) {
    Character& me = session.Me();
    // The search covers all the game's characters, so the receiver need not be online; only the
    // notice at the end depends on that.
    Character* receiver = FindByShownId(session.game, gift.Value);
    if (!receiver || receiver->Id() == me.Id()) {
        return session.Notice("Không có người chơi hợp lệ với ID này");
    }
    if (gift.Key < 1) {
        return session.Notice("Số lượng không hợp lệ");
    }
    if (!Bag::Take(session.game, me, ItemId(ticket), gift.Key)) {
        return;
    }
    // 3 tickets give 30. The constant is 64-bit, so the product is not computed in 32 bits.
    const int64_t amount = WorthOfATicket * gift.Key;
    Bag::Give(session.game, *receiver, {{currency, amount}}, Enum_AddNewItems::NHAN_TANG);
    session.Notice(fmt::format("Đã tặng {} {} cho {}", amount, what, receiver->main.Name));
    if (Session* other = session.game.FindPlayer(receiver->Id())) {
        other->Notice(fmt::format("{} đã tặng bạn {} {}", me.main.Name, amount, what));
    }
}

void GiveDiamonds(Session& session, const PBIntLong& gift) {
    SendGift(session, gift, VE_TANG_KIM_CUONG, Currency::Diamond, "kim cương");
}

void GiveGems(Session& session, const PBIntLong& gift) {
    SendGift(session, gift, VE_TANG_NGOC, Currency::RedDiamond, "ngọc");
}

} // namespace

void AddGiftRules(Rules& rules) {
    rules.On(Request::CheckFakeIdPlayer, CheckShownId);
    rules.On(Request::TangKimCuong, GiveDiamonds);
    rules.On(Request::donateNgoc, GiveGems);
}

} // namespace solvarin::sandbox
