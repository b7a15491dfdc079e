/*
 * Compares a player's whole holdings before and after some spins with the prices paid and the
 * prizes announced. `Owned` takes the snapshot, `Change` gives the difference, and each test
 * builds the expected difference from the bot's messages, so a gain or loss that was not announced
 * fails as well. Anything handed out with `Give` must come before the first snapshot, or it would
 * count as a prize.
 */
#include "core/items/WheelCatalogue.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Stage.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

// The wheels' prizes are drawn, so what a spin changes is checked against what the sandbox said that it gave.
namespace solvarin::sandbox {
namespace {

using Holdings = std::map<int32_t, int64_t>;

constexpr int32_t Diamond = Currency::Diamond, WheelTicket = 65, TicketC = 62;
// The first, second and fourth numbers go into the same spin request, so wheels and treasures
// share one numbering there. The monster wheel has a request of its own.
constexpr int32_t DiamondWheel = 1, TicketWheel = 3, Monster = 1001, FirstSecretTreasure = 101;

class WheelRules : public testing::Test {
protected:
    void SetUp() override {
        server.Run([](Game& game) { Quieten(game); });
        bot.Send(Request::SendJoinRoom, {0, 0, 1});
        // Room for every kind of prize.
        server.Run([&](Game& game) { return game.FindPlayer(bot.Id())->Me().bag.maxSlotHanhTrang += 100; });
    }

    // Goes through the bag's own way of adding items instead of writing the count directly.
    void Give(int32_t item, int64_t count) {
        server.Run([&](Game& game) {
            Bag::Give(game, game.FindPlayer(bot.Id())->Me(), {{.infoId = item, .Number = count}},
                      Enum_AddNewItems::OTHER);
            return 0;
        });
    }

    // Puts resources and equipment into one map: a resource counts by its amount, a piece of
    // equipment as one under its `infoId`, so two equal pieces give 2.
    Holdings Owned() {
        return server.Run([&](Game& game) {
            Holdings owned;
            for (const auto& [item, count] : game.FindPlayer(bot.Id())->Me().bag.Resources) {
                // A resource spent down to zero may keep its entry. Skipping it makes it equal to
                // one never owned.
                if (count != 0) {
                    owned[item] = count;
                }
            }
            for (const EquipPB& piece : game.FindPlayer(bot.Id())->Me().bag.Equips) {
                ++owned[piece.infoId];
            }
            return owned;
        });
    }

    // Computes after minus before. An item on one side only works too, because `operator[]` starts
    // it at zero. From {65: 100} to {65: 90, 7: 1} the change is {65: -10, 7: 1}.
    static Holdings Change(const Holdings& before, const Holdings& after) {
        Holdings change;
        for (const auto& [item, count] : after) {
            change[item] += count;
        }
        for (const auto& [item, count] : before) {
            change[item] -= count;
        }
        std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
        return change;
    }

    // Reads the sandbox's own catalogue, so the tests follow its prizes instead of repeating them.
    template <class Row>
    std::vector<Row> Catalogue(std::string name) {
        return server.Run([&](Game& game) { return game.catalogues.Rows<Row>(name); });
    }

    Sandbox server{{.manualClock = true}};
    Bot bot{server, "QuayThu"};
};

TEST_F(WheelRules, ASpinTakesItsPriceAndGivesWhatItAnnouncesFromTheWheelsPrizes) {
    // Enough for the eleven spins below, which cost 110 in all.
    Give(Diamond, 200);
    const Holdings before = Owned();
    bot.Send(Request::SendStartVongQuay, {DiamondWheel, 1});
    bot.Send(Request::SendStartVongQuay, {DiamondWheel, 10});

    const std::vector<ListGiftItemPB> results = bot.Take(CMDClient::RESULT_VONG_QUAY);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].listGifts.size(), 1u);
    EXPECT_EQ(results[1].listGifts.size(), 10u);
    const std::vector<GiffVongQuay> wheels = Catalogue<GiffVongQuay>("VongQuay/vongquay_info");
    // Prizes are added onto the price, since the wheel may hand out diamonds too: winning 50 of
    // them would leave -60.
    Holdings expected{{Diamond, -110}};
    for (const ListGiftItemPB& result : results) {
        for (const GeneralItemPB& prize : result.listGifts) {
            expected[prize.infoId] += prize.Number;
            EXPECT_THAT(wheels.front().listGiftRandom,
                        testing::Contains(testing::Field(&giftJson::infoId, prize.infoId)));
        }
    }
    // `Change` drops zero entries, so this map must as well. Diamonds won back to exactly 110
    // would otherwise leave an entry that the other side lacks.
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(Change(before, Owned()), expected);
    // The wheel's record counts single spins, 1 + 10, not requests.
    EXPECT_EQ(bot.Take(CMDClient::VONG_QUAY_DATA).back().Number, 11);
    EXPECT_EQ(bot.Take(CMDClient::UPDATE_DIAMOND_VONGQUAY).size(), 0u) << "only those at the wheel hear its pot";
}

TEST_F(WheelRules, AHundredSpinsPayTheirGiftOnceAndThePotGrowsForThoseAtTheWheel) {
    Give(WheelTicket, 100);
    // Being at the wheel is what brings the pot's messages. The test above spins without joining
    // and gets none.
    bot.Send(Request::SendJoinVongQuay, {TicketWheel});
    // Ten rounds of ten spins use up the 100 tickets.
    for (int tens = 0; tens < 10; ++tens) {
        bot.Send(Request::SendStartVongQuay, {TicketWheel, 10});
    }
    EXPECT_EQ(bot.Take(CMDClient::UPDATE_DIAMOND_VONGQUAY).back().Value, 500 + 100)
        << "the pot's seed and a ticket a spin";
    // Taken after the spins, so the difference holds nothing but the gift.
    const Holdings before = Owned();
    // Three claims, one gift: 200 spins have not been made, 100 is paid, and the repeated claim
    // for 100 gives nothing.
    bot.Send(Request::SendReciveGifVonghQuayByNumber, {TicketWheel, 200});
    bot.Send(Request::SendReciveGifVonghQuayByNumber, {TicketWheel, 100});
    bot.Send(Request::SendReciveGifVonghQuayByNumber, {TicketWheel, 100});

    const std::vector<GeneralItemPB> gifts = bot.Take(CMDClient::GIFT_VONG_QUAY_BY_NUMBER);
    ASSERT_EQ(gifts.size(), 1u);
    // Index 2 is the third row, the one for wheel 3.
    const giftJson first = Catalogue<GiffNumberVongQuay>("VongQuay/vongquay_gift_by_number")[2].giftByNumbers[0];
    EXPECT_EQ(gifts[0].infoId, first.infoId);
    EXPECT_EQ(Change(before, Owned()), (Holdings{{first.infoId, first.number}}));
    EXPECT_THAT(bot.Take(CMDClient::VONG_QUAY_DATA).back().listGiftReceiveds, testing::ElementsAre(100));

    bot.Send(Request::SendPlayerExitVongQuay, {TicketWheel});
    // Pays for a spin made after leaving. The pot's earlier messages were already taken, so any
    // found below would be new.
    Give(WheelTicket, 1);
    bot.Send(Request::SendStartVongQuay, {TicketWheel, 1});
    EXPECT_TRUE(bot.Take(CMDClient::UPDATE_DIAMOND_VONGQUAY).empty()) << "one who left hears no more";
}

TEST_F(WheelRules, TheMonsterWheelGivesFiveDifferentPrizesADayEachTheOneItNames) {
    const std::vector<Gift> prizes = Catalogue<GiftsVongQuay>("VongQuay/vq_dac_biet").front().listGiftRandom;
    const Holdings before = Owned();
    // One spin more than the day allows. The sixth must give neither a result nor an item.
    for (int spin = 0; spin < 6; ++spin) {
        bot.Send(Request::StartVongQuayQuaiVat, {Monster});
    }
    const std::vector<PBIntInt> named = bot.Take(CMDClient::RESULT_INDEX_VQ);
    ASSERT_EQ(named.size(), 5u) << "five spins a day";
    Holdings expected;
    std::set<int32_t> ids;
    // The message names a prize by its `id` in the wheel's list. That row then tells which item
    // was won and how many.
    for (const PBIntInt& prize : named) {
        // `insert` reports false for an id already in the set, which would be a repeated prize.
        EXPECT_TRUE(ids.insert(prize.Value).second) << "a prize won twice in one round";
        const auto gift = std::ranges::find(prizes, prize.Value, &Gift::id);
        ASSERT_NE(gift, prizes.end());
        expected[gift->infoId] += gift->number;
    }
    EXPECT_EQ(Change(before, Owned()), expected);

    bot.Send(Request::GetDataVongQuayQuaiVat, {Monster});
    const VongQuayDataPB data = bot.Take(CMDClient::DATA_VONG_QUAY_DAC_BIET).back();
    EXPECT_EQ(data.subData, 0);
    EXPECT_EQ(data.listGiftReceiveds.size(), 5u);
    // A full day always crosses into the next one, whatever the hour at which the test began.
    server.Advance(std::chrono::hours(24));
    bot.Send(Request::StartVongQuayQuaiVat, {Monster});
    EXPECT_EQ(bot.Take(CMDClient::RESULT_INDEX_VQ).size(), 1u) << "a new day, new spins";
}

TEST_F(WheelRules, ATreasureRollTakesOneTicketAndGivesOneOfTheTreasuresItemsForEach) {
    Give(TicketC, 10);
    const Holdings before = Owned();
    bot.Send(Request::SendStartVongQuay, {FirstSecretTreasure, 10});
    const KhoBauBiThuatInfoJson treasure = Catalogue<KhoBauBiThuatInfoJson>("VongQuay/KhoBauBiThuat").front();
    const std::vector<AddNewItemPB> given = bot.Take(CMDClient::NEW_LIST_EQUIP);
    // Protects `back()`, which picks the latest message of new items, the one for the roll.
    ASSERT_FALSE(given.empty());
    Holdings expected{{TicketC, -10}};
    int64_t items = 0;
    for (const auto& [item, count] : given.back().resourceGifts) {
        EXPECT_THAT(treasure.itemId, testing::Contains(item));
        expected[item] += count;
        // Counts entries, not rolls. Ten rolls may land on the same item and share one entry, so
        // no more than a lower bound can be required.
        ++items;
    }
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    EXPECT_GE(items, 1);
    EXPECT_EQ(Change(before, Owned()), expected);
}

} // namespace
} // namespace solvarin::sandbox
