#include "core/Config.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Market.hpp"

#include <algorithm>
#include <array>

// The consignment market: what players put up for sale, in pages and by filter, bought by others.
namespace solvarin::sandbox {
namespace {

constexpr int32_t ListingsOnAPage = 10;
constexpr int32_t ListingsOfAPlayer = 20;
constexpr int64_t CommissionPercent = 10;
constexpr int32_t Off = -1;

enum Order : int32_t { Cheapest = 1, Dearest = 2 };
enum class Outcome : int32_t { Bought = 1, Extended = 2, Withdrawn = 3 };

Listing* FindListing(Game& game, int64_t id) {
    auto& listings = game.State<Market>().listings;
    const auto found = std::ranges::find(listings, id, &Listing::id);
    return found == listings.end() ? nullptr : &*found;
}

void Forget(Game& game, int64_t id) {
    std::erase_if(game.State<Market>().listings, [id](const Listing& listing) { return listing.id == id; });
}

/// The tier of a piece of equipment: the last two digits of its catalogue id.
int32_t TierOf(const EquipPB& piece) {
    constexpr int32_t TiersInAFamily = 100;
    return piece.infoId % TiersInAFamily;
}

int32_t CategoryOf(Game& game, int32_t itemType) {
    const ItemInfo* info = game.catalogues.Find("item_info", &ItemInfo::id, itemType);
    return info ? info->kiGuiType : 0;
}

/// Stalls of merchants who are never online, so that the market has pages to leaf through from the start.
void Stock(Game& game) {
    constexpr std::array<std::string_view, 5> Merchants{"ThuongNhanA", "BaChu", "ChuTiemMay", "LaoBanDo", "CoBanHang"};
    constexpr int PiecesInStock = 72, GoodsInStock = 48;
    Market& market = game.State<Market>();
    market.stocked = true;
    std::vector<int32_t> pieces, goods;
    for (const ItemInfo& item : game.catalogues.Rows<ItemInfo>("item_info")) {
        const bool isGear = item.id >= 1001 && item.id <= 8007;
        if (isGear && game.catalogues.Find("equip_info", &EquipInfo::id, item.id)) {
            pieces.push_back(item.id);
        } else if (item.kiGuiType > 1 && item.canTrade == 1) {
            goods.push_back(item.id);
        }
    }
    if (pieces.empty() || goods.empty()) {
        return;
    }
    const Character stall;
    for (int i = 0; i < PiecesInStock + GoodsInStock; ++i) {
        Listing listing{.id = game.NewId(),
                        .sellerName = std::string(Merchants[static_cast<std::size_t>(i) % Merchants.size()]),
                        .endsAt = game.Now() + Config::timeSaleItemKyGui};
        if (i < PiecesInStock) {
            listing.piece = Bag::MakeEquipment(
                game, stall, pieces[static_cast<std::size_t>(game.Random(0, std::ssize(pieces) - 1))]);
            listing.piece->Quality = static_cast<int32_t>(game.Random(0, 4));
            listing.piece->Level = static_cast<int32_t>(game.Random(0, 9));
            listing.itemType = listing.piece->infoId;
            listing.price = game.Random(5, 400) * 100;
        } else {
            listing.itemType = goods[static_cast<std::size_t>(game.Random(0, std::ssize(goods) - 1))];
            listing.number = static_cast<int32_t>(game.Random(1, 20));
            listing.price = game.Random(1, 200) * 50;
        }
        market.listings.push_back(std::move(listing));
    }
}

ItemKiGuiPB Describe(Game& game, const Listing& listing) {
    return {.Id = listing.id,
            .Equip = listing.piece,
            .itemType = listing.itemType,
            .Number = listing.number,
            .Price = listing.price,
            .priceType = Currency::Gold,
            .timeRemain = std::max<int64_t>(listing.endsAt - game.Now(), 0),
            .Name = listing.sellerName};
}

InfoShopKiGuiPB PageOf(Game& game, std::vector<const Listing*> found, int32_t page, Kind kind) {
    const int32_t pages = static_cast<int32_t>((std::ssize(found) + ListingsOnAPage - 1) / ListingsOnAPage);
    InfoShopKiGuiPB answer{.pageNumber = pages, .typeShop = kind};
    const int64_t first = static_cast<int64_t>(std::max(page, 1) - 1) * ListingsOnAPage;
    for (int64_t i = first; i < std::ssize(found) && i < first + ListingsOnAPage; ++i) {
        answer.itemKiGues.push_back(Describe(game, *found[static_cast<std::size_t>(i)]));
    }
    return answer;
}

bool Matches(Game& game, const Listing& listing, const PBIntIntIntIntInt& filter) {
    if (listing.KindOf() != filter.Value5 || listing.endsAt <= game.Now()) {
        return false;
    }
    if (listing.piece) {
        return (filter.Value1 == Off || TierOf(*listing.piece) == filter.Value1) &&
               (filter.Value2 == Off || listing.piece->Quality == filter.Value2);
    }
    return filter.Value1 == Off || CategoryOf(game, listing.itemType) == filter.Value1;
}

/// Value1 level (tier or category), Value2 quality, Value3 order, Value4 page, Value5 kind.
void Browse(Session& session, const PBIntIntIntIntInt& filter) {
    Game& game = session.game;
    if (!game.State<Market>().stocked) {
        Stock(game);
    }
    std::vector<const Listing*> found;
    for (const Listing& listing : game.State<Market>().listings) {
        if (Matches(game, listing, filter)) {
            found.push_back(&listing);
        }
    }
    if (filter.Value3 == Cheapest || filter.Value3 == Dearest) {
        std::ranges::stable_sort(found, [&](const Listing* a, const Listing* b) {
            return filter.Value3 == Cheapest ? a->price < b->price : a->price > b->price;
        });
    } else {
        std::ranges::reverse(found);
    }
    session.Send(CMDClient::SHOP_KI_GUI_SEVER, PageOf(game, std::move(found), filter.Value4, Kind{filter.Value5}));
}

void SendOwnPage(Session& session, int32_t page, int32_t kind) {
    std::vector<const Listing*> mine;
    for (const Listing& listing : session.game.State<Market>().listings) {
        if (listing.seller == session.Me().Id() && listing.KindOf() == kind) {
            mine.push_back(&listing);
        }
    }
    session.Send(CMDClient::SHOP_KI_GUI_PLAYER, PageOf(session.game, std::move(mine), page, Kind{kind}));
}

void BrowseOwn(Session& session, const PBIntInt& request) {
    SendOwnPage(session, request.Key, request.Value);
}

/// Takes what is consigned out of the bag. False, and the player is told, when it may not be sold.
bool Consign(Session& session, Listing& listing, int64_t id, int32_t count) {
    Character& me = session.Me();
    if (EquipPB* piece = Bag::FindEquipment(me, id)) {
        if (ItemState{piece->State} != ItemState::TUI_DO || !piece->canTrade) {
            session.Notice("Vật phẩm này không thể ký gửi");
            return false;
        }
        listing.piece = *piece;
        listing.itemType = piece->infoId;
        Bag::RemoveEquipment(session, id);
        return true;
    }
    const ItemInfo* info = session.game.catalogues.Find("item_info", &ItemInfo::id, id);
    if (!info || info->kiGuiType == 0 || info->canTrade != 1 || count < 1) {
        session.Notice("Vật phẩm này không thể ký gửi");
        return false;
    }
    listing.itemType = info->id;
    listing.number = count;
    return Bag::Take(session.game, me, info->id, count);
}

/// Value1 count, Value2 the piece's or the item's id, Value3 the price in gold.
void Sell(Session& session, const PBIntLongLong& sale) {
    Game& game = session.game;
    Character& me = session.Me();
    const auto own = std::ranges::count(game.State<Market>().listings, me.Id(), &Listing::seller);
    if (sale.Value3 < 1) {
        return session.Notice("Giá tiền không hợp lệ để ký gửi");
    }
    if (own >= ListingsOfAPlayer) {
        return session.Notice("Gian hàng của bạn đã đầy");
    }
    Listing listing{.id = game.NewId(),
                    .seller = me.Id(),
                    .sellerName = me.main.Name,
                    .price = sale.Value3,
                    .endsAt = game.Now() + Config::timeSaleItemKyGui};
    if (Consign(session, listing, sale.Value2, sale.Value1)) {
        const Kind kind = listing.KindOf();
        game.State<Market>().listings.push_back(std::move(listing));
        session.Notice("Ký gửi thành công");
        SendOwnPage(session, 1, kind);
    }
}

bool HasRoomFor(const Character& character, const Listing& listing) {
    const std::vector<int32_t> stacks = listing.piece ? std::vector<int32_t>{} : std::vector{listing.itemType};
    return Bag::SlotsNeeded(character, stacks, listing.piece ? 1 : 0) <= Bag::FreeSlots(character);
}

void Hand(Game& game, Character& to, const Listing& listing, Enum_AddNewItems source) {
    if (listing.piece) {
        Bag::GivePiece(game, to, *listing.piece, source);
    } else {
        Bag::Give(game, to, {{listing.itemType, listing.number}}, source);
    }
}

void Buy(Session& session, const PBLong& wanted) {
    Game& game = session.game;
    Character& me = session.Me();
    const Listing* listing = FindListing(game, wanted.Value);
    if (!listing || listing->endsAt <= game.Now()) {
        return session.Notice("Vật phẩm đã được bán hoặc đã hết hạn");
    }
    if (listing->seller == me.Id()) {
        return session.Notice("Không thể mua vật phẩm của chính mình");
    }
    if (!HasRoomFor(me, *listing)) {
        return session.Notice("Hành trang đã đầy");
    }
    if (!Bag::Take(game, me, Currency::Gold, listing->price)) {
        return;
    }
    const Listing sold = *listing;
    Forget(game, sold.id);
    Hand(game, me, sold, Enum_AddNewItems::MUA_DO_KI_GUI);
    session.Send(CMDClient::BUY_ITEM_KI_GUI_SUCCESS, {static_cast<int32_t>(Outcome::Bought), sold.id});
    if (Character* seller = game.FindCharacter(sold.seller)) {
        const int64_t earned = sold.price - sold.price * CommissionPercent / 100;
        Bag::Give(game, *seller, {{Currency::Gold, earned}}, Enum_AddNewItems::BAN_DO_KI_GUI);
        if (Session* online = game.FindPlayer(seller->Id())) {
            online->Notice(fmt::format("{} đã mua vật phẩm ký gửi của bạn", me.main.Name));
        }
    }
}

/// Null, and the player is told, unless the listing is the player's own.
Listing* RequireOwn(Session& session, int64_t id) {
    Listing* listing = FindListing(session.game, id);
    if (!listing || listing->seller != session.Me().Id()) {
        session.Notice("Không tìm thấy vật phẩm ký gửi");
        return nullptr;
    }
    return listing;
}

void Withdraw(Session& session, const PBLong& wanted) {
    Listing* listing = RequireOwn(session, wanted.Value);
    if (!listing) {
        return;
    }
    if (!HasRoomFor(session.Me(), *listing)) {
        return session.Notice("Hành trang đã đầy");
    }
    const Listing withdrawn = *listing;
    Forget(session.game, withdrawn.id);
    Hand(session.game, session.Me(), withdrawn, Enum_AddNewItems::OTHER);
    session.Send(CMDClient::BUY_ITEM_KI_GUI_SUCCESS, {static_cast<int32_t>(Outcome::Withdrawn), withdrawn.id});
}

void Extend(Session& session, const PBLong& wanted) {
    Listing* listing = RequireOwn(session, wanted.Value);
    if (listing && Bag::Take(session.game, session.Me(), Currency::Gold, Config::priceSaleMarket)) {
        listing->endsAt = session.game.Now() + Config::timeSaleItemKyGui;
        session.Send(CMDClient::BUY_ITEM_KI_GUI_SUCCESS, {static_cast<int32_t>(Outcome::Extended), listing->id});
    }
}

} // namespace

void AddMarketRules(Rules& rules) {
    rules.On(Request::PlayerGetKyGuiEquipList, Browse);
    rules.On(Request::PlayerListSaleKyGui, BrowseOwn);
    rules.On(Request::PlayerSaleKyGui, Sell);
    rules.On(Request::PlayerBuyKyGuiItem, Buy);
    rules.On(Request::PlayerCancelSaleKyGui, Withdraw);
    rules.On(Request::PlayerExtendSaleKyGui, Extend);
}

} // namespace solvarin::sandbox
