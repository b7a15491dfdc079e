/*
 * Maps two kinds of pack record to one offer, ranks its prices and sends the matching purchase
 * request.
 */
#include "items/shop/PackOffer.hpp"

#include "core/text/NumberFormat.hpp"
#include "net/SendMsgUtils.hpp"

namespace solvarin {

PackOffer PackOffer::Of(const GoiSieuKmJson& pack) {
    return {.id = pack.id, .money = pack.money, .diamond = pack.diamond, .gem = pack.gem, .gifts = pack.listGift};
}

PackOffer PackOffer::Of(const GoiNangDongNgayJson& pack) {
    return {.id = pack.id, .diamond = pack.diamond, .gifts = pack.listGift, .purchase = Purchase::ActivityPack};
}

std::optional<PackOffer::Price> PackOffer::First() const {
    // Diamonds win over money, and an activity pack has a price even at 0 diamonds, so it can
    // still be bought.
    if (diamond != 0 || purchase == Purchase::ActivityPack) {
        return Price{diamond, PackCurrency::Diamond};
    }
    if (money != 0) {
        return Price{money, PackCurrency::Money};
    }
    return std::nullopt;
}

std::optional<PackOffer::Price> PackOffer::Second() const {
    // Money 20000 with gem 50 gives 50 gems; any diamonds rule this out, as First then names them
    // instead.
    if (diamond == 0 && money != 0 && gem != 0 && purchase == Purchase::Pack) {
        return Price{gem, PackCurrency::Gem};
    }
    return std::nullopt;
}

std::string PackOffer::Label(const std::optional<Price>& price) {
    return UtilityCode::ParseNumberToString(price ? price->amount : 0);
}

void PackOffer::Buy(const Price& price) const {
    // This request carries the id alone; the price's currency is not used.
    if (purchase == Purchase::ActivityPack) {
        SendMsgUtils::BuyGoiNangDong(id);
    } else {
        SendMsgUtils::RequestGoiNap(id, price.currency);
    }
}

} // namespace solvarin
