/*
 * Two bots play buyer and seller against one sandbox server, sending the requests a client would
 * send. Results are judged from two sides: the messages a bot received, drained by kind with Take,
 * and the bags themselves, read on the server through Run. The clock is manual, so a trade or a
 * listing ages only when a test calls Advance. Most checks compare a count read before the deal
 * with one read after it, so the order of reading, sending and taking matters.
 */
#include "core/Config.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

#include <gtest/gtest.h>

// Trades, the market, gifts and exchanges: what moves between bags, and what never does.
namespace solvarin::sandbox {
namespace {

// The tests count on a new character holding 30 beans and 20 bread; a change to the starting bag
// breaks the fixed totals 32, 25, 23 and 17 below.
constexpr int32_t Gold = Currency::Gold, Bean = 282, Bread = 38;

class ItemExchangeRules : public testing::Test {
protected:
    // Members are built before this body runs, so both bots already exist here. They join the same
    // room.
    ItemExchangeRules() {
        server.Run([](Game& game) { Quieten(game); });
        for (Bot* bot : {&me, &you}) {
            bot->Send(Request::SendJoinRoom, {-1, 0, 1});
        }
        // Five diamond and three gem tickets, and 45 chest fragments.
        server.Run([&](Game& game) {
            // Later tests name these items by number: 238 pays for diamond gifts, 239 for gem
            // gifts and 235 for exchanges.
            Bag::Give(game, *game.FindCharacter(me.Id()), {{238, 5}, {239, 3}, {235, 45}}, Enum_AddNewItems::HE_THONG);
        });
    }

    int64_t Count(const Bot& bot, int32_t item) {
        return server.Run([&](Game& game) { return Bag::Count(*game.FindCharacter(bot.Id()), item); });
    }

    /// The id of a new piece in the bot's bag.
    int64_t GivePiece(const Bot& bot, int32_t infoId = 1001) {
        // Give's result is not used, so the id is read from the back of Equips. This relies on new
        // pieces being appended, and on reading within the same Run as the gift.
        return server.Run([&](Game& game) {
            Character& character = *game.FindCharacter(bot.Id());
            Bag::Give(game, character, {{infoId, 1}}, Enum_AddNewItems::HE_THONG);
            return character.bag.Equips.back().Id;
        });
    }

    // Looks for the one piece by its own id, not its kind, so a piece that changes hands must keep
    // its id to be found again.
    bool Owns(const Bot& bot, int64_t piece) {
        return server.Run(
            [&](Game& game) { return Bag::FindEquipment(*game.FindCharacter(bot.Id()), piece) != nullptr; });
    }

    void StartTrade() {
        me.Send(Request::AskTradeItem, {you.Id()});
        you.Send(Request::AcceptTradeItem, {me.Id()});
    }

    // The server stands before the bots because they are constructed from it; members are
    // destroyed in reverse order, so it also outlives them.
    Sandbox server{{.manualClock = true}};
    Bot me{server, "NguoiMua"};
    Bot you{server, "NguoiBan"};
};

TEST_F(ItemExchangeRules, ATradeMovesBothOffersOnlyWhenBothHaveLockedAndAccepted) {
    const int64_t sword = GivePiece(me);
    const int64_t myGold = Count(me, Gold), yourGold = Count(you, Gold);
    StartTrade();
    ASSERT_EQ(me.Take(CMDClient::ACCEPT_TRADE).size(), 1);
    me.Send(Request::LockListItemTrade, {{sword}, {{Bean, 2}, {Gold, 2000}}});
    // Only one side has locked at this point, so this acceptance must not count: the lock that
    // follows may not set off the swap.
    me.Send(Request::ConfirmTradeItem);
    you.Send(Request::LockListItemTrade, {{}, {{Bread, 3}}});
    EXPECT_TRUE(Owns(me, sword)) << "the first acceptance came before both had locked";
    const auto shown = you.Take(CMDClient::TRADE_DATA);
    // One update per lock: the first shows a single offer, the second both.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].player1Lock && shown[1].player2Lock);
    EXPECT_EQ(shown[1].listEquip1s.at(0).Id, sword);

    me.Send(Request::ConfirmTradeItem);
    EXPECT_TRUE(Owns(me, sword));
    you.Send(Request::ConfirmTradeItem);
    EXPECT_FALSE(Owns(me, sword));
    EXPECT_TRUE(Owns(you, sword));
    EXPECT_EQ(Count(me, Gold), myGold - 2000);
    EXPECT_EQ(Count(you, Gold), yourGold + 2000);
    // Starting stock plus what came over: 30 + 2 beans here, 20 + 3 bread on the next line.
    EXPECT_EQ(Count(you, Bean), 32);
    EXPECT_EQ(Count(me, Bread), 23);
    const auto done = you.Take(CMDClient::TRADE_SUCCESS);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].listEquipAdds.at(0).Id, sword);
    // The message carries new totals, not differences: bread is 20 - 3 = 17, not -3.
    EXPECT_EQ(done[0].mapVatPhamUpdates.ValueOr(Gold), yourGold + 2000);
    EXPECT_EQ(done[0].mapVatPhamUpdates.ValueOr(Bread), 17);
}

TEST_F(ItemExchangeRules, AnOfferOfWhatIsNotHeldIsRefused) {
    const int64_t theirs = GivePiece(you);
    const int64_t held = Count(me, Gold);
    // A negative amount, one gold too many, the partner's piece, a diamond, and 31 beans where 30
    // are held.
    const LockTradeDataPB offers[] = {{{}, {{Gold, -500}}},
                                      {{}, {{Gold, held + 1}}},
                                      {{theirs}, {}},
                                      {{}, {{Currency::Diamond, 1}}},
                                      {{}, {{Bean, 31}}}};
    StartTrade();
    for (const LockTradeDataPB& offer : offers) {
        me.Send(Request::LockListItemTrade, offer);
    }
    EXPECT_TRUE(me.Take(CMDClient::TRADE_DATA).empty());
    // The refusals must leave the trade open and this side unlocked, or this lock would fail too.
    // Offering exactly what is held is the upper limit and passes.
    me.Send(Request::LockListItemTrade, {{}, {{Gold, held}}});
    EXPECT_EQ(me.Take(CMDClient::TRADE_DATA).size(), 1);
}

TEST_F(ItemExchangeRules, ACancelOrALeaveEndsTheTradeAndMovesNothing) {
    const int64_t sword = GivePiece(me);
    // Both rounds use the same sword and partners, so the second works only if the first ending
    // cleared the trade and left the sword in place.
    for (const bool leaves : {false, true}) {
        StartTrade();
        me.Send(Request::LockListItemTrade, {{sword}, {{Gold, 100}}});
        you.Send(Request::LockListItemTrade, {{}, {}});
        // With both locked and this side accepted, the partner's acceptance is the only thing
        // lacking. Sent after the ending, it would complete the swap if the trade were still
        // alive.
        me.Send(Request::ConfirmTradeItem);
        if (leaves) {
            you.Send(Request::SendJoinRoom, {-1, 0, 1});
        } else {
            you.Send(Request::CancelTradeItem);
        }
        EXPECT_EQ(me.Take(CMDClient::CANCEL_TRADE).size(), 1);
        you.Send(Request::ConfirmTradeItem);
        EXPECT_TRUE(Owns(me, sword));
        EXPECT_TRUE(you.Take(CMDClient::TRADE_SUCCESS).empty());
    }
}

TEST_F(ItemExchangeRules, ATradeRunsOutOfTime) {
    StartTrade();
    // Three minutes is the limit; the extra tick makes sure the server has a turn after it has
    // passed.
    server.Advance(std::chrono::milliseconds(180'000 + Game::TickMs));
    EXPECT_EQ(me.Take(CMDClient::END_TIME_TRADE).size(), 1);
    EXPECT_EQ(you.Take(CMDClient::END_TIME_TRADE).size(), 1);
}

TEST_F(ItemExchangeRules, AConsignmentIsBoughtOnceAndItsSellerPaidLessTheCommission) {
    const int64_t sword = GivePiece(you);
    const int64_t sellerGold = Count(you, Gold), buyerGold = Count(me, Gold);
    // The numbers are amount, piece id and price. Plain goods put the item number in the second
    // place, as with the five beans in the next test.
    you.Send(Request::PlayerSaleKyGui, {1, sword, 1000});
    EXPECT_FALSE(Owns(you, sword));
    const auto own = you.Take(CMDClient::SHOP_KI_GUI_PLAYER);
    ASSERT_EQ(own.size(), 1);
    const int64_t listing = own[0].itemKiGues.at(0).Id;

    // The seller tries first, while the listing is still there to be had; then the buyer asks
    // twice, and only one purchase may go through.
    you.Send(Request::PlayerBuyKyGuiItem, {listing});
    me.Send(Request::PlayerBuyKyGuiItem, {listing});
    me.Send(Request::PlayerBuyKyGuiItem, {listing});
    EXPECT_EQ(me.Take(CMDClient::BUY_ITEM_KI_GUI_SUCCESS).size(), 1);
    EXPECT_TRUE(Owns(me, sword));
    EXPECT_EQ(Count(me, Gold), buyerGold - 1000);
    // A tenth is kept back: 1000 - 100 = 900.
    EXPECT_EQ(Count(you, Gold), sellerGold + 900);
}

TEST_F(ItemExchangeRules, AListingThatRanOutIsExtendedForItsFeeOrWithdrawn) {
    you.Send(Request::PlayerSaleKyGui, {5, Bean, 300});
    const int64_t listing = you.Take(CMDClient::SHOP_KI_GUI_PLAYER).at(0).itemKiGues.at(0).Id;
    EXPECT_EQ(Count(you, Bean), 25);
    server.Advance(std::chrono::milliseconds(Config::timeSaleItemKyGui + Game::TickMs));
    me.Send(Request::PlayerBuyKyGuiItem, {listing});
    EXPECT_TRUE(me.Take(CMDClient::BUY_ITEM_KI_GUI_SUCCESS).empty());

    you.Send(Request::PlayerExtendSaleKyGui, {listing});
    EXPECT_TRUE(you.Take(CMDClient::BUY_ITEM_KI_GUI_SUCCESS).empty()) << "the fee is more than the seller holds";
    server.Run([&](Game& game) {
        // Adds exactly one fee to what the seller has, enough for one extension.
        Bag::Give(game, *game.FindCharacter(you.Id()), {{Gold, Config::priceSaleMarket}}, Enum_AddNewItems::HE_THONG);
    });
    const int64_t gold = Count(you, Gold);
    you.Send(Request::PlayerExtendSaleKyGui, {listing});
    you.Send(Request::PlayerCancelSaleKyGui, {listing});
    // The second withdrawal finds no listing, so it must neither answer nor return the beans
    // again.
    you.Send(Request::PlayerCancelSaleKyGui, {listing});
    const auto outcomes = you.Take(CMDClient::BUY_ITEM_KI_GUI_SUCCESS);
    ASSERT_EQ(outcomes.size(), 2);
    // Key tells the outcomes apart: 2 for an extension, 3 for a withdrawal.
    EXPECT_EQ(outcomes[0].Key, 2);
    EXPECT_EQ(outcomes[1].Key, 3);
    // The fee is charged once and withdrawing does not refund it, while the five beans come back:
    // 25 + 5 = 30.
    EXPECT_EQ(Count(you, Gold), gold - Config::priceSaleMarket);
    EXPECT_EQ(Count(you, Bean), 30);
}

TEST_F(ItemExchangeRules, TheMarketIsFilteredSortedAndPaged) {
    me.Send(Request::PlayerGetKyGuiEquipList, {-1, -1, 1, 1, 1});
    const InfoShopKiGuiPB first = me.Take(CMDClient::SHOP_KI_GUI_SEVER).at(0);
    // Seven pages of ten mean more than sixty listings, although only the first page is sent.
    EXPECT_GE(first.pageNumber, 7);
    ASSERT_EQ(first.itemKiGues.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(first.itemKiGues, {}, &ItemKiGuiPB::Price));
    me.Send(Request::PlayerGetKyGuiEquipList, {-1, 2, -1, 1, 1});
    const InfoShopKiGuiPB good = me.Take(CMDClient::SHOP_KI_GUI_SEVER).at(0);
    EXPECT_FALSE(good.itemKiGues.empty());
    for (const ItemKiGuiPB& listing : good.itemKiGues) {
        // value() throws when there is no piece, so this also proves that the listing is
        // equipment.
        EXPECT_EQ(listing.Equip.value().Quality, 2);
    }
    me.Send(Request::PlayerGetKyGuiEquipList, {-1, -1, -1, 1, 2});
    const InfoShopKiGuiPB goods = me.Take(CMDClient::SHOP_KI_GUI_SEVER).at(0);
    EXPECT_EQ(goods.itemKiGues.size(), 10);
    for (const ItemKiGuiPB& listing : goods.itemKiGues) {
        EXPECT_FALSE(listing.Equip.has_value());
    }
}

TEST_F(ItemExchangeRules, AGiftReachesThePlayerOfTheCheckedIdAndNeverTheGiver) {
    // Gifts are addressed by idShow, the number shown to players, not by the id the bots use
    // elsewhere.
    const int64_t shown = server.Run([&](Game& game) { return game.FindCharacter(you.Id())->main.idShow; });
    me.Send(Request::CheckFakeIdPlayer, {shown});
    EXPECT_EQ(me.Take(CMDClient::CHECK_IDSHOW).at(0).Value, "NguoiBan");
    const int64_t diamonds = Count(you, Currency::Diamond);
    me.Send(Request::TangKimCuong, {3, shown});
    // The first gift used three of the five tickets, leaving two, so this one is refused whole and
    // not cut down to two. A ticket is worth ten diamonds, hence the 30.
    me.Send(Request::TangKimCuong, {3, shown});
    EXPECT_EQ(Count(you, Currency::Diamond), diamonds + 30) << "five tickets pay for one gift of three";
    EXPECT_EQ(Count(me, 238), 2);
    const int64_t mine = server.Run([&](Game& game) { return game.FindCharacter(me.Id())->main.idShow; });
    me.Send(Request::donateNgoc, {1, mine});
    EXPECT_EQ(Count(me, 239), 3);
}

TEST_F(ItemExchangeRules, AnExchangeTakesItsFragmentsAndGivesItsItem) {
    me.Send(Request::ExchangeGift, {235, 805});
    // The exchange costs 40 of the 45 fragments. The 5 left must survive both requests that
    // follow.
    EXPECT_EQ(Count(me, 235), 5);
    EXPECT_EQ(Count(me, 805), 1);
    me.Send(Request::ExchangeGift, {235, 804});
    me.Send(Request::ExchangeGift, {235, 999});
    EXPECT_EQ(Count(me, 235), 5);
}

} // namespace
} // namespace solvarin::sandbox
