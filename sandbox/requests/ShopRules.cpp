#include "core/items/EquipInfo.hpp"
#include "core/items/ShopCatalogue.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "sandbox/world/Bag.hpp"

#include <limits>

// The seven shops of the shop window: each sells the rows of its own catalogue, at their prices, in any currency.
namespace solvarin::sandbox {
namespace {

/// The most that one purchase may ask for, as the window's count field allows.
constexpr int32_t MostPerPurchase = 1000;

/// The total of `count` times `each`, or none when it would not fit.
std::optional<int64_t> Times(int64_t each, int32_t count) {
    if (each < 0 || (each > 0 && count > std::numeric_limits<int64_t>::max() / each)) {
        return std::nullopt;
    }
    return each * count;
}

void Buy(Session& session, const BuyItemShopRequestPB& wanted) {
    const std::string_view catalogue = ShopCatalogueName(TypeShop{wanted.shopType});
    const ItemShopJson* row = catalogue.empty()
                                  ? nullptr
                                  : session.game.catalogues.Find(std::string(catalogue), &ItemShopJson::id, wanted.Id);
    if (!row || row->number < 1) {
        return session.Notice("Vật phẩm không được bán");
    }
    if (wanted.Number < 1 || wanted.Number > MostPerPurchase) {
        return session.Notice("Số lượng không hợp lệ");
    }
    const std::optional<int64_t> cost = Times(row->price, wanted.Number);
    const std::optional<int64_t> count = Times(row->number, wanted.Number);
    if (!cost || !count) {
        return session.Notice("Số lượng không hợp lệ");
    }
    Character& me = session.Me();
    const bool isEquipment = session.game.catalogues.Find("equip_info", &EquipInfo::id, row->infoId) != nullptr;
    const bool fits = isEquipment ? Bag::SlotsNeeded(me, {}, static_cast<std::size_t>(*count)) <= Bag::FreeSlots(me)
                                  : Bag::HasRoomFor(me, row->infoId);
    if (!fits) {
        return session.Notice("Hành trang đã đầy");
    }
    if (!Bag::Take(session.game, me, row->priceType, *cost)) {
        return;
    }
    BuyItemShopReponsePB bought{.typeCoin = row->priceType};
    if (isEquipment) {
        // Pieces come with their own ids, in the bag's news; the answer only settles the price.
        Bag::Give(session.game, me, {{.infoId = row->infoId, .Number = *count}}, Enum_AddNewItems::SHOP);
    } else {
        me.bag.Resources[row->infoId] += *count;
        bought.Item = GeneralItemPB{.infoId = row->infoId, .Number = *count};
    }
    bought.valueCoin = Bag::Count(me, row->priceType);
    session.Send(CMDClient::BUY_ITEM_SHOP, bought);
}

} // namespace

void AddShopRules(Rules& rules) {
    rules.On(Request::SendBuyItem, Buy);
}

} // namespace solvarin::sandbox
