/*
 * Checks the models behind the trade, market and guide windows directly, with no window open. The
 * fixture supplies small item tables, and the helpers build bag slots and flatten them to text so
 * that whole lists can be compared. Each basket test is one sequence on one TradeBasket, where
 * later expectations depend on the moves and rebuilds before them.
 */
#include "engine/Engine.hpp"
#include "engine/assets/Assets.hpp"
#include "items/model/HuongDanPages.hpp"
#include "items/model/KyGuiForms.hpp"
#include "items/model/TradeBasket.hpp"
#include "protocol/Codec.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using enum ItemState;

constexpr std::int32_t Bean = 282, Bread = 38;

// The infoId 1001 and Type 1000 agree with the item_info row of the fixture; id is the piece's own
// and may equal the id of a stacked item.
Struct_InfoItemSlot Piece(std::int64_t id, bool canTrade = true) {
    auto equip = std::make_shared<EquipData>(EquipPB{.Id = id, .infoId = 1001, .Type = 1000, .canTrade = canTrade});
    return UtilityCode::GetNew_Struct_InfoItemSlot(equip);
}

Struct_InfoItemSlot Stack(std::int32_t item, std::int64_t count) {
    return UtilityCode::GetNew_Struct_InfoResouceSlot(item, count, TUI_DO);
}

/// "id×count" for each entry.
std::vector<std::string> Entries(const TradeBasket::Slots& slots) {
    std::vector<std::string> entries;
    for (const Struct_InfoItemSlot& slot : slots) {
        entries.push_back(fmt::format("{}x{}", slot.Id(), slot.Value));
    }
    return entries;
}

class ItemModels : public testing::Test {
protected:
    ItemModels() {
        // The engine member is built before this body runs, so the tables are supplied with an
        // engine in place.
        Assets::Provide("@Json/item_info", AssetKind::Json,
                        R"([{"id": 282, "canTrade": 1}, {"id": 38, "canTrade": 1}, {"id": 1001, "itemType": 1000}])");
        Assets::Provide("@Json/equip_info", AssetKind::Json, R"([{"id": 1001}])");
        Assets::Provide("@Json/equip_kich_he", AssetKind::Json, "[]");
    }

    Engine engine;
};

TEST_F(ItemModels, TheBagListIsTheTradeableBagLessTheOffer) {
    TradeBasket basket(2);
    // Piece 282 and the beans share a number, so the basket has to tell a piece from a stack by
    // more than its id. Piece 7 is not tradeable and drops out of the list.
    const TradeBasket::Slots bag{Piece(Bean), Stack(Bean, 10), Piece(7, false), Stack(Bread, 4)};
    basket.Rebuild(bag);
    EXPECT_THAT(Entries(basket.Bag()), testing::ElementsAre("282x1", "282x10", "38x4"));

    EXPECT_TRUE(basket.PutInBagToTrade(Bean, 3));
    EXPECT_TRUE(basket.PutInBagToTrade(Bean, 4));
    EXPECT_TRUE(basket.PutInTradeToBag(Bean, 2));
    // 3 + 4 - 2 = 5 beans gather in one offer slot, which leaves 10 - 5 = 5 in the bag.
    EXPECT_THAT(Entries(basket.Offer()), testing::ElementsAre("282x5"));
    EXPECT_EQ(basket.Offer()[0].itemState, TRADE_SLOT);
    EXPECT_THAT(Entries(basket.Bag()), testing::ElementsAre("282x1", "282x5", "38x4"));

    EXPECT_TRUE(basket.PutInBagToTrade(Bean, 0)) << "the piece whose id is that of the beans";
    EXPECT_FALSE(basket.PutInBagToTrade(Bread, 1)) << "both offer slots are taken";
    basket.Rebuild(bag);
    EXPECT_THAT(Entries(basket.Bag()), testing::ElementsAre("282x5", "38x4")) << "a rebuild lists the offer again";
    EXPECT_FALSE(basket.PutInBagToTrade(Bean, 0));

    // With 2 beans held, the offered 5 shrink to 2, and the piece leaves the offer because the bag
    // no longer has it.
    basket.Rebuild({Stack(Bean, 2)});
    EXPECT_THAT(Entries(basket.Offer()), testing::ElementsAre("282x2")) << "never more than is held";
    EXPECT_TRUE(basket.Bag().empty());
}

TEST_F(ItemModels, TheLockSendsThePiecesAndTheGoldBeforeTheStacks) {
    TradeBasket basket(4);
    basket.Rebuild({Stack(Bean, 10), Piece(90), Stack(Bread, 4)});
    basket.PutInBagToTrade(Bread, 99);
    basket.PutInBagToTrade(90, 0);
    basket.PutInBagToTrade(Bean, 2);
    EXPECT_EQ(basket.ListEquipTradeId(), std::vector<std::int64_t>{90});
    // Key 5 carries the gold and is left out when there is none. The 99 bread asked for were cut
    // to the 4 held.
    const auto items = basket.ListItemTradeId(1500);
    EXPECT_EQ(Codec::ToText(MapIntLongPB{items}), "{Maps: [5: 1500, 38: 4, 282: 2]}");
    EXPECT_FALSE(basket.ListItemTradeId(0).contains(5));
}

TEST_F(ItemModels, TypedGoldPricesAndCountsFollowTheirRules) {
    // Gold outside 0 to 1,200 is refused, while price and count are raised to at least 1 and the
    // count is cut to 20. So 1201 is no valid gold, yet it gives a price of 1201 and a count of
    // 20.
    struct Case {
        std::string_view typed;
        std::optional<std::int32_t> gold;
        std::optional<std::int64_t> price;
        std::optional<std::int32_t> count;
    };
    const Case cases[] = {{"1000", 1000, 1000, 20},
                          {"\u200b1500", std::nullopt, 1500, 20},
                          {"-500", std::nullopt, 1, 1},
                          {"0", 0, 1, 1},
                          {"1201", std::nullopt, 1201, 20},
                          {"abc", std::nullopt, std::nullopt, std::nullopt},
                          {"", std::nullopt, std::nullopt, std::nullopt},
                          {"99999999999", std::nullopt, 99'999'999'999, std::nullopt}};
    for (const Case& each : cases) {
        EXPECT_EQ(ReadTradeGold(each.typed, 1200), each.gold) << each.typed;
        EXPECT_EQ(ReadKyGuiPrice(each.typed), each.price) << each.typed;
        EXPECT_EQ(ReadKyGuiCount(each.typed, 20), each.count) << each.typed;
    }
}

TEST_F(ItemModels, OnlyTheAnswerToTheLatestRequestCounts) {
    LatestAnswer list;
    list.Asked();
    list.Asked();
    // Each call stands for one answer arriving. With two requests out, the first answer is
    // outdated and the second counts.
    EXPECT_FALSE(list.IsLatest());
    EXPECT_TRUE(list.IsLatest());
    EXPECT_TRUE(list.IsLatest()) << "news that nobody asked for";
}

TEST_F(ItemModels, TheGuideIsFilteredAndCutIntoPages) {
    std::vector<HuongDanJson> all;
    for (int i = 0; i < 45; ++i) {
        all.push_back({.type = i < 7 ? Enum_TypeSortHuongDan::SuKien : Enum_TypeSortHuongDan::TrangBi, .itemInfo = i});
    }
    HuongDanPages pages(all, 20);
    // Pages are numbered from 1: 45 entries at 20 a page give 20, 20 and 5, and the numbers 0 and
    // 4 give empty pages.
    EXPECT_EQ(pages.TotalPage(), 3);
    EXPECT_EQ(pages.Page(3).size(), 5);
    EXPECT_TRUE(pages.Page(0).empty());
    EXPECT_TRUE(pages.Page(4).empty());
    pages.SetupBoLoc(Enum_TypeSortHuongDan::SuKien);
    EXPECT_EQ(pages.TotalPage(), 1);
    EXPECT_EQ(pages.Page(1).size(), 7);
    pages.SetupBoLoc(Enum_TypeSortHuongDan::Thuoc);
    EXPECT_EQ(pages.TotalPage(), 0);
}

} // namespace
} // namespace solvarin
