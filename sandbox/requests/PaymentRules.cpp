/*
 * Sells newbie packs, each once per character, and passes ids it does not know to the promotion
 * packs. BuyPack looks up the pack, checks the character's list of bought ids, and then goes by
 * the currency asked for. Deliver is reached only after the gems have been taken.
 */
#include "core/items/PackCatalogue.hpp"
#include "sandbox/requests/PromotionRules.hpp"
#include "sandbox/web/WebServer.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>

// Packs bought with gems are settled here; one bought with money is sent to the payment page, which takes nothing.
namespace solvarin::sandbox {
namespace {

constexpr std::string_view NewbiePacks = "nap_tan_thu_gift_info";
constexpr int32_t Gems = Currency::RedDiamond;

const QuaTanThuJson* FindNewbiePack(Game& game, int32_t id) {
    return game.catalogues.Find(std::string(NewbiePacks), &QuaTanThuJson::id, id);
}

// Adding the id to listTanThus is what makes BuyPack refuse the same pack later; the updated list
// then goes to the client.
void Deliver(Session& session, const QuaTanThuJson& pack) {
    std::vector<GeneralItemPB> gifts;
    for (const giftJson& gift : pack.listGift) {
        gifts.push_back({.infoId = gift.infoId, .Number = gift.number});
    }
    Character& me = session.Me();
    me.vip.listTanThus.push_back(pack.id);
    Bag::Give(session.game, me, gifts, Enum_AddNewItems::NAP_HO_TRO_TAN_THU);
    session.Send(CMDClient::VIP_DATA, me.vip);
}

void BuyPack(Session& session, const PBIntInt& wanted) {
    const QuaTanThuJson* pack = FindNewbiePack(session.game, wanted.Key);
    if (!pack) {
        // False means that no promotion pack matched either, so the notice is sent only then.
        if (!BuyPromotionPack(session, wanted)) {
            session.Notice("Gói không tồn tại");
        }
        return;
    }
    Character& me = session.Me();
    if (std::ranges::find(me.vip.listTanThus, pack->id) != me.vip.listTanThus.end()) {
        return session.Notice("Bạn đã mua gói này");
    }
    switch (wanted.Value) {
        case PackCurrency::Money:
            // The page says that nothing is paid here; the pack is not given.
            session.Send(CMDClient::LINK_PAYMENT,
                         {.Value = fmt::format("{}{}?pack={}", session.game.webAddress, PaymentPath, pack->id)});
            return;
        case PackCurrency::Gem:
            // A pack without a gem price is not sold for gems, and the test on the price comes
            // first so that Take is not called for it. If Take fails, nothing is delivered.
            if (pack->gem > 0 && Bag::Take(session.game, me, Gems, pack->gem)) {
                Deliver(session, *pack);
            }
            return;
        default:
            return session.Notice("Gói này không bán bằng loại tiền đó");
    }
}

} // namespace

void AddPaymentRules(Rules& rules) {
    rules.On(Request::RequestGoiNap, BuyPack);
}

} // namespace solvarin::sandbox
