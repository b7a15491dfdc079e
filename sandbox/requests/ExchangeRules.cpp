/*
 * Trades a quantity of one item for a quantity of another when a catalogue row pairs the two. The
 * handler looks the pair up, checks the row and the bag's room, then takes the price and, only if
 * that succeeded, gives the goods.
 */
#include "sandbox/world/Bag.hpp"

// Fragments and tokens traded in for what the exchange catalogues name.
namespace solvarin::sandbox {
namespace {

/// A row of "doi_item_info" or "doi_haoquang_info".
struct ExchangeRow {
    int32_t itemSub = 0;
    int32_t itemType = 0;
    int32_t numberRequire = 0;
    int32_t numberReceive = 0;

    JSON_FIELDS(itemSub, itemType, numberRequire, numberReceive)
};

constexpr std::string_view ExchangeCatalogues[] = {"doi_item_info", "doi_haoquang_info"};

// The request names only the pair, so both amounts come from the row. Catalogues are searched in
// array order and the first match wins.
const ExchangeRow* FindExchange(Game& game, const PBIntInt& wanted) {
    for (const std::string_view catalogue : ExchangeCatalogues) {
        for (const ExchangeRow& row : game.catalogues.Rows<ExchangeRow>(std::string(catalogue))) {
            if (row.itemSub == wanted.Key && row.itemType == wanted.Value) {
                return &row;
            }
        }
    }
    return nullptr;
}

void Exchange(Session& session, const PBIntInt& wanted) {
    const ExchangeRow* row = FindExchange(session.game, wanted);
    // A required amount below 1 is refused, so no row hands out goods for free.
    if (!row || row->numberRequire < 1) {
        return session.Notice("Vật phẩm không thể trao đổi");
    }
    if (!Bag::HasRoomFor(session.Me(), row->itemType)) {
        return session.Notice("Hành trang đã đầy");
    }
    if (Bag::Take(session.game, session.Me(), row->itemSub, row->numberRequire)) {
        Bag::Give(session.game, session.Me(), {{row->itemType, row->numberReceive}}, Enum_AddNewItems::EXCHANGE_GIFT);
    }
}

} // namespace

void AddExchangeRules(Rules& rules) {
    rules.On(Request::ExchangeGift, Exchange);
}

} // namespace solvarin::sandbox
