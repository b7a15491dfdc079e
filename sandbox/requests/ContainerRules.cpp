/*
 * Opens containers for random prizes, merges fragments into whole items and splits items into
 * smaller ones. LootTable serves twice: AddContainerRules binds its id ranges to Open, and Open
 * searches the same rows for the prizes, so the two cannot drift apart. Merge and the handlers
 * made by SplitInto only work out a cost and a product; both end in Craft, which gives the product
 * once the cost has been taken. Nothing is kept between requests except in the player's bag.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>

// Chests and bags that are opened, and fragments that are put together.
namespace solvarin::sandbox {
namespace {

using enum ItemType;

/// `count` of an item between the two ids, drawn by chance.
struct Prize {
    // Both ends can be drawn, so a single item has the same id in both fields, as Of makes it.
    int32_t first;
    int32_t last;
    int64_t count = 1;
};

constexpr Prize Of(ItemType item, int64_t count) {
    return {ItemId(item), ItemId(item), count};
}

/// What the containers from `first` to `last` hold; each gives `draws` of the prizes.
struct Loot {
    int32_t first;
    int32_t last;
    std::vector<Prize> prizes;
    // Counted per container: opening 4 with 3 draws each gives 12 prizes.
    int draws = 1;
};

/// The first row that names a container holds.
const std::vector<Loot>& LootTable() {
    // The tables are built on the first call and stay, so references to rows remain valid. Ranges
    // overlap on purpose of order: 214 is in both 214 to 218 and 208 to 230, and gets Gear because
    // that row comes first, while 210 gets Sundries. Put a narrow row ahead of any wide one that
    // covers it.
    static const std::vector<Prize> Sundries = {
        Of(BAC, 5000), Of(VANG, 200),     Of(KIM_CUONG, 5),  Of(DA_CUONG_HOA, 3), Of(TINH_THACH, 8),
        Of(PHA_LE, 2), Of(DAU_THAN_2, 3), Of(CO_MAY_MAN, 1), Of(DUI_GA, 2),       Of(CUONG_NO, 1)};
    static const std::vector<Prize> Gear = {{1001, 1003}, {2001, 2003}, {3001, 3003}, {4001, 4003},
                                            {5001, 5003}, {6001, 6003}, {7001, 7003}, {8001, 8003}};
    static const std::vector<Prize> Gems = {{14001, 14006}};
    static const std::vector<Prize> Pets = {{11001, 11020}};
    static const std::vector<Loot> Table = {
        {206, 207, Gems},
        {214, 218, Gear},
        {220, 220, Gems},
        {250, 250, {Of(VANG, 1000)}},
        {251, 251, {Of(BAC, 20'000)}},
        {440, 446, Gems},
        {452, 452, Pets},
        {453, 453, {{12001, 12013}}},
        {454, 454, {{10101, 10106}}},
        {800, 800, Pets},
        {804, 823, Gear},
        {901, 908, Gear},
        {7, 7, Sundries, 3},
        {73, 73, {{62, 65}}},
        {208, 230, Sundries, 3},
        {248, 249, Sundries, 2},
        {401, 404, Sundries, 3},
        {418, 481, Sundries, 3},
        {824, 889, Sundries, 3},
        {15005, 15005, Sundries, 2},
        {15008, 15018, Sundries, 2},
        {15023, 16000, Sundries, 3},
    };
    return Table;
}

/// A container that is a source of its own makes the client offer ten more of it.
Enum_AddNewItems SourceOf(int32_t container) {
// Expands the shared list of sources to their bare values, so an entry added to that list is
// recognised here without a change.
#define SANDBOX_SOURCE(name, value) value,
    constexpr int32_t Sources[] = {SOLVARIN_ITEM_SOURCES(SANDBOX_SOURCE)};
#undef SANDBOX_SOURCE
    return std::ranges::count(Sources, container) > 0 ? Enum_AddNewItems{container}
                                                      : Enum_AddNewItems::SU_DUNG_VAT_PHAM_MO;
}

void Open(Session& session, int32_t container, int32_t count) {
    constexpr int32_t MostAtOnce = 50;
    constexpr int64_t BlindBagFee = 50;
    Game& game = session.game;
    // Done before any cost is worked out: a request for 80 pays for, takes and opens 50.
    count = std::min(count, MostAtOnce);
    // Checked before anything is taken, so a full bag costs the player nothing.
    if (!Bag::HasRoomFor(session.Me(), ItemId(NONE))) {
        return session.Notice("Hành trang đã đầy");
    }
    // The fee is per container, so 10 cost 500, and it comes first: if it cannot be paid, the
    // containers are left alone.
    if (ItemType{container} == TUI_MU && !Bag::Take(game, session.Me(), Currency::RedDiamond, BlindBagFee * count)) {
        return;
    }
    Bag::Take(game, session.Me(), container, count);

    // The result is used without a check for the end, so `container` must lie in some row. The
    // bindings in AddContainerRules ensure that by using the same table.
    const Loot& loot = *std::ranges::find_if(
        LootTable(), [container](const Loot& row) { return container >= row.first && container <= row.last; });
    std::vector<GeneralItemPB> found;
    for (int i = 0; i < count * loot.draws; ++i) {
        // Picks a row first and then an id within it, afresh for each draw, so a prize can come up
        // more than once.
        const Prize& prize = loot.prizes.at(game.Random(0, std::ssize(loot.prizes) - 1));
        found.push_back({static_cast<int32_t>(game.Random(prize.first, prize.last)), prize.count});
    }
    Bag::Give(game, session.Me(), found, SourceOf(container));
}

void Craft(Session& session, GeneralItemPB cost, GeneralItemPB product) {
    // The count may come straight from a request, as in SplitInto; zero or less makes nothing. The
    // product is given only if the whole cost was taken.
    if (cost.Number > 0 && Bag::Take(session.game, session.Me(), cost.infoId, cost.Number)) {
        Bag::Give(session.game, session.Me(), {product}, Enum_AddNewItems::SU_DUNG_VAT_PHAM_MO);
    }
}

/// `count` of a fragment from `first` to `last` make the item whose id is greater by `step`.
struct Recipe {
    ItemType first;
    ItemType last;
    int64_t count;
    // Added to the fragment's own id, so each fragment in a range has its own product; it may be
    // negative.
    int32_t step;
};

constexpr int32_t BigFish = 11011, SpringCloak = 9002, FirstCostume = 10101, PlainCostumes = 6;
// Where the product is one fixed item, the step is written as its id less the fragment's, so the
// sum lands on it: the last row always gives 9002.
constexpr Recipe Recipes[] = {
    {MANH_SACH_NANG_TUYET_KI_BAC_SSS, MANH_SACH_NANG_TUYET_KI_BAC_C, 10, -10},
    {MANH_SACH_THUC_TINH, MANH_SACH_THUC_TINH, 10, -10},
    {MANH_SACH_KI_NANG, MANH_SACH_KI_NANG, 10, 1},
    {MANH_DAI_NGU, MANH_DAI_NGU, 100, BigFish - ItemId(MANH_DAI_NGU)},
    {TUI_NGOC_LV0, TUI_NGOC_LV5, 10, 1},
    {MANH_SACH_TUYET_KI_SUPERVANXA, MANH_SACH_TUYET_KI_SIEU_CAP3, 10, -100},
    {MANH_AO_CHOANG_83, MANH_AO_CHOANG_83, 1000, SpringCloak - ItemId(MANH_AO_CHOANG_83)},
};

void Merge(Session& session, int64_t fragmentId) {
    constexpr int64_t CostumeFragments = 1000;
    const auto fragment = static_cast<int32_t>(fragmentId);
    for (const Recipe& recipe : Recipes) {
        // The first matching range settles the matter: with too few fragments Craft does nothing,
        // and no later recipe is tried.
        if (IsItemBetween(fragment, recipe.first, recipe.last)) {
            return Craft(session, {fragment, recipe.count}, {fragment + recipe.step, 1});
        }
    }
    if (IsItemBetween(fragment, MANH_SKIN, KET_THUC_MANH_SKIN)) {
        // Costumes repeat in a cycle of six, shifted by one: offset 0 gives (0 + 5) % 6 = 5, so
        // 10106; offset 1 gives 10101, and so does offset 7.
        const int32_t costume = FirstCostume + (fragment - ItemId(MANH_SKIN) + PlainCostumes - 1) % PlainCostumes;
        return Craft(session, {fragment, CostumeFragments}, {costume, 1});
    }
    session.Notice("Không thể ghép vật phẩm này");
}

/// Each of the items from `first` to `last` splits into five of `product`; nothing else splits.
auto SplitInto(ItemType first, ItemType last, ItemType product) {
    constexpr int64_t YieldOfOne = 5;
    // Captures by value, because the handler outlives this call.
    return [=](Session& session, const PBIntInt& books) {
        if (!IsItemBetween(books.Key, first, last)) {
            return session.Notice("Không thể tách vật phẩm này");
        }
        // Value is the number of items to split, so 3 of them cost 3 and yield 15 of the product.
        Craft(session, {books.Key, books.Value}, {ItemId(product), YieldOfOne * books.Value});
    };
}

} // namespace

void AddContainerRules(Rules& rules) {
    // Overlapping rows bind some ids twice, but to the same handler; which row counts is settled
    // in Open.
    for (const Loot& loot : LootTable()) {
        rules.OnUse(loot.first, loot.last, Open);
    }
    // Generic because the three requests may carry different message types; each needs only a
    // Value that holds the fragment's id.
    const auto merge = [](Session& session, const auto& fragment) { Merge(session, fragment.Value); };
    rules.On(Request::SendGhepSachMoBiThuat, merge);
    rules.On(Request::SendGhepSachNangBiThuat, merge);
    rules.On(Request::DoiManhPet, merge);
    // Using the fragment from the bag makes one merge, whatever count was asked for.
    rules.OnUse(ItemId(MANH_SACH_KI_NANG), ItemId(MANH_SACH_KI_NANG),
                [](Session& session, int32_t fragment, int32_t) { Merge(session, fragment); });
    constexpr ItemType LastBook{572}, LastPage{672};
    rules.On(Request::SendTachSachMoBiThuat,
             SplitInto(SACH_MO_TUYET_KI_SUPER_THIENXA, LastBook, SACH_NANG_TUYET_KI_BAC_C));
    rules.On(Request::SendTachManhSachMoBiThuat,
             SplitInto(MANH_SACH_TUYET_KI_KHIEN_NANG_LUONG, LastPage, MANH_SACH_NANG_TUYET_KI_BAC_C));
}

} // namespace solvarin::sandbox
