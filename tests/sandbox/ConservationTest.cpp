/*
 * Runs a table of cases in which a player sends requests that move items, and compares all that it
 * owns before and after. The fixture fills the bag with a row's items, reads it back, lets the row
 * act through a `Trader`, then adds the row's changes to the first reading and expects the second
 * to match. Whole maps are compared, so an item that a row does not name must stay the same. Rows
 * share nothing but the table: each case has its own sandbox, bot and trader.
 */
#include "core/items/ItemKinds.hpp"
#include "core/items/ItemType.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Market.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Vitals.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

// Every rule that moves items, each row one request and all that it may change: nothing is doubled, made from nothing
// or lost. A new family adds its rows to the table below.
namespace solvarin::sandbox {
namespace {

/// What a character owns: the count of each stack, and the pieces of equipment of each item, worn or not.
using Holdings = std::map<int32_t, int64_t>;

// Currencies lie among the stacks of the bag like other items, so a payment shows up in `Holdings`
// as a loss of this id.
constexpr int32_t Silver = Currency::Silver;
constexpr int32_t Bean = ItemId(ItemType::DAU_THAN_1);
constexpr int32_t Stone = ItemId(ItemType::DA_CUONG_HOA);
constexpr int32_t SkillPage = ItemId(ItemType::MANH_SACH_KI_NANG);
constexpr int32_t ArtBook = ItemId(ItemType::SACH_MO_TUYET_KI_SUPER_THIENXA);
constexpr int32_t ArtPage = ItemId(ItemType::MANH_SACH_TUYET_KI_KHIEN_NANG_LUONG);
constexpr int32_t UpgradeBook = ItemId(ItemType::SACH_NANG_TUYET_KI_BAC_C);
constexpr int32_t UpgradePage = ItemId(ItemType::MANH_SACH_NANG_TUYET_KI_BAC_C);
constexpr int32_t Diamond = Currency::Diamond;
constexpr int32_t ExpCard = ItemId(ItemType::THE_KINH_NGHIEM);
// The seven orbs of a set have ids in a row, from this one to this one plus 6, and the wish rows
// count on it.
constexpr int32_t FirstOrb = static_cast<int32_t>(TypeRong::Rong_Thuong);
constexpr int32_t Bread = ItemId(ItemType::BANH_MY);
constexpr int32_t Gold = Currency::Gold;
constexpr int32_t ChestFragment = ItemId(ItemType::MANH_RUONG_HOAN_MY);
constexpr int32_t FourfoldChest = 804;
constexpr int32_t DiamondTicket = ItemId(ItemType::VE_TANG_KIM_CUONG);
/// Equipment of the lowest quality, which sells for 2000 silver.
constexpr int32_t Sword = 1001;
constexpr int32_t Crystal = 9;
constexpr int32_t DivineStone = 12;
constexpr int32_t RefiningStone = 8;
constexpr int32_t ProtectionB = 67;
constexpr int32_t Clover = 70;
constexpr int32_t BasicTicket = 241;
constexpr int32_t Ring = 6001;
constexpr int32_t Cape = 9001;
constexpr int32_t Ruby = 14001;
// Merging goes down by one id: seven of 260 make one of 259, and 259 merges no further.
constexpr int32_t OneStarOrb = 259;
constexpr int32_t TwoStarOrb = 260;
constexpr int32_t Book = 502;
constexpr int32_t TicketA = 64;
constexpr int32_t QuickHarvest = 5; ///< paid in gold
/// The first emblem costs 2000 gold, the fourth 100 diamonds.
constexpr int32_t GoldEmblem = 1, DiamondEmblem = 4;
constexpr int32_t UpgradeWithDiamonds = 2;
constexpr int32_t ActivityPoints = Currency::Activity;
constexpr int32_t TravellerSword = 1002, TechStone = 45, ActivityBox = 221;

constexpr int32_t Gems = Currency::RedDiamond;
// The last three are the currency field of the pack request. A pack is sold only for a currency
// that it is priced in.
constexpr int32_t FirstNewbiePack = 504, PackMoney = 1, PackDiamonds = 2, PackGems = 4;
constexpr int32_t DailyMoneyPack = 1102, WeeklyDiamondPack = 1201, SoldierDiamondPack = 1401;
constexpr int32_t FirstActivityPack = 1601, SevenDayCashback = 1701, WeeklyTopUp = 1801;
/// The first online gift, five minutes for 5000 silver; the first achievement, level 2 for 10000 silver.
constexpr int32_t FiveMinutesOnline = 5, LevelTwo = 1;
/// What the first day of the check-in gives.
constexpr int32_t CheckInItem = 38;

/// The wheels by their kinds, their ticket, and the first treasures of the two treasure pages with the first's ticket.
constexpr int32_t DiamondWheel = 1, GoldWheel = 2, TicketWheel = 3, WheelTicket = 65;
constexpr int32_t FirstSecretTreasure = 101, FirstShopTreasure = 201, TicketC = 62;

/// Shops and their offers, as the shop catalogues list them.
constexpr int32_t GoodsShop = 1, EquipmentShop = 2, PointsShop = 7;
// An offer is valid only together with its own shop. The count in a request multiplies the whole
// offer: three of the first cost 1500 silver and bring 30 breads.
constexpr int32_t TenBreadsFor500Silver = 101, StoneFor300Gold = 113, SwordFor20000Silver = 201, BoxFor50Points = 701;

/// The player of a row, on the village's ground, with what the row needs of the server.
class Trader {
public:
    Trader(Sandbox& server, Bot& bot) : _server(server), _bot(bot) {}

    /// Runs `action(game, mySession)` in the sandbox.
    template <class Action>
    auto WithMe(Action action) {
        // Needs the bot to be online, as the session is dereferenced. The `auto` return copies the
        // result, so a row cannot keep a reference into the game's state by accident.
        return _server.Run([&](Game& game) { return action(game, *game.FindPlayer(_bot.Id())); });
    }

    // `type_identity_t` keeps the body out of deduction: the record type comes from the request
    // alone, and rows can pass plain braces such as `{Bean, 3}`.
    template <class Record>
    void Send(RequestId<Record> request, const std::type_identity_t<Record>& body = {}) {
        _bot.Send(request, body);
    }

    /// The first piece of that item in the bag.
    int64_t Piece(int32_t infoId) {
        return WithMe([infoId](Game&, Session& me) {
            const auto& pieces = me.Me().bag.Equips;
            const auto piece = std::ranges::find(pieces, infoId, &EquipPB::infoId);
            // A piece that is gone gives 0. Rows that name the same piece twice therefore keep its
            // id from the first lookup.
            return piece == pieces.end() ? int64_t{0} : piece->Id;
        });
    }

    void Wear(int32_t infoId) {
        // The piece stays in the list of equipment with another state, so `Owned` and `Piece` go
        // on finding it.
        Send(Request::PlayerSetStateItem, {static_cast<int32_t>(ItemState::TRANG_BI), Piece(infoId)});
    }

    /// Lays a drop of the player's at its feet.
    int64_t Drop(int32_t infoId, int32_t count) {
        // The drop is made for the row and does not come out of the bag, so only picking it up
        // changes what is owned. The id returned is what `PickUp` needs.
        return WithMe(
            [=](Game& game, Session& me) { return SpawnDrop(game, *me.room, infoId, count, {1000, 300}, me.Id()); });
    }

    void PickUp(int64_t drop) { Send(Request::PlayerGetItem, {drop}); }

    void SetLevel(int32_t level) {
        // Sets the field alone; the achievement row uses `RaiseToLevel` instead.
        WithMe([level](Game&, Session& me) { return me.Me().main.Level = level; });
    }

    /// Fells the monsters of the player's room, as if the player had struck each of them last.
    void FellMyRoom() {
        WithMe([](Game& game, Session& me) {
            // Only monsters that still stand are struck, so a second call finds just those that
            // have appeared since or survived.
            for (const Fighter& unit : FightersIn(game, *me.room)) {
                if (unit.monster && !unit.IsDead()) {
                    // Must come before the wound, so that the fall already finds the player named
                    // as the striker and pays it.
                    unit.monster->foe = me.Id();
                    Wound(game, unit, unit.stats.at(Stat::Hp));
                }
            }
            return 0;
        });
        // Rewards and moves to another map may wait for the clock, so each call lets one second
        // pass.
        _server.Advance(std::chrono::seconds(1));
    }

    /// The id of the market's newest listing.
    int64_t LastListing() {
        return WithMe([](Game& game, Session&) {
            const auto& listings = game.State<Market>().listings;
            // An empty market gives 0 instead of reading past the list.
            return listings.empty() ? int64_t{0} : listings.back().id;
        });
    }

    /// Gives the first piece of that item a level, as if it had been enhanced.
    int64_t Raise(int32_t infoId, int32_t level) {
        // Looked up before the change and returned, so that a row can raise a piece and name it in
        // a request in one expression. The piece must be in the bag.
        const int64_t id = Piece(infoId);
        WithMe([=](Game&, Session& me) { return Bag::FindEquipment(me.Me(), id)->Level = level; });
        return id;
    }

    /// The sandbox's clock moves on.
    void Wait(std::chrono::milliseconds time) { _server.Advance(time); }

    /// Another player in the village, made on first use.
    Bot& Friend() {
        if (!_friend) {
            _friend = std::make_unique<Bot>(_server, "BanBe");
            // Sent to the same place as the fixture sends the player, since the two must meet for
            // a trade.
            _friend->Send(Request::SendJoinRoom, {0, 0, 1});
        }
        return *_friend;
    }

    /// Opens a trade with the friend, who offers three of its breads, and locks both offers.
    void LockTrade(const LockTradeDataPB& mine) {
        // Fetched first, so that the friend is there before the player asks for it. The offer
        // holds the ids of pieces in its first list and stacks in its second. The friend's bag is
        // not emptied by `Fill`, and its three breads come from what a new character holds.
        Bot& partner = Friend();
        Send(Request::AskTradeItem, {partner.Id()});
        partner.Send(Request::AcceptTradeItem, {_bot.Id()});
        Send(Request::LockListItemTrade, mine);
        partner.Send(Request::LockListItemTrade, {{}, {{Bread, 3}}});
    }

    void AcceptTrade() {
        // The player confirms first and the friend second. Rows whose trade has been cancelled
        // send the same two requests, which must then move nothing.
        Send(Request::ConfirmTradeItem);
        Friend().Send(Request::ConfirmTradeItem);
    }

    int64_t ShownIdOf(int64_t id) {
        // Referral codes are these shown ids, not the ids that the sandbox uses for its
        // characters. An unknown id throws.
        return _server.Run([id](Game& game) { return game.Characters().at(id).main.idShow; });
    }

    Holdings Owned() {
        return WithMe([](Game&, Session& me) {
            Holdings owned;
            for (const auto& [item, count] : me.Me().bag.Resources) {
                // A stack spent down to 0 may stay in the bag as an entry. Leaving it out makes it
                // equal to a stack that was never there.
                if (count != 0) {
                    owned[item] = count;
                }
            }
            std::set<int64_t> ids;
            for (const EquipPB& piece : me.Me().bag.Equips) {
                ++owned[piece.infoId];
                // The count alone would miss two pieces that share one id, which is how a doubled
                // piece could show itself.
                EXPECT_TRUE(ids.insert(piece.Id).second) << "two pieces with the id " << piece.Id;
            }
            return owned;
        });
    }

    /// Empties the bag, gives it only those, and makes it that many places large.
    void Fill(const Holdings& items, int32_t places) {
        WithMe([&](Game& game, Session& me) {
            BagPB& bag = me.Me().bag;
            // A new character starts with items of its own, which must go before the row's are
            // counted. Clearing the pieces removes the worn ones too.
            bag.Resources.clear();
            bag.Equips.clear();
            // Set before the gifts; whether all of them arrived is checked by the test, which
            // reads the bag back.
            bag.maxSlotHanhTrang = places;
            std::vector<GeneralItemPB> gifts;
            for (const auto& [item, count] : items) {
                gifts.push_back({item, count});
            }
            // One item of equipment with a count of 2 becomes two pieces with ids of their own.
            Bag::Give(game, me.Me(), gifts, Enum_AddNewItems::HE_THONG);
            return 0;
        });
    }

private:
    Sandbox& _server;
    Bot& _bot;
    std::unique_ptr<Bot> _friend;
};

// One case of the table, filled in the order of its fields. The last may be left out.
struct Row {
    // Also the name of the test, so it must be unique and made of letters, digits and underscores
    // only.
    std::string_view name;
    /// All that the bag holds before; an item of equipment counts its pieces.
    Holdings bag;
    // Sends the requests of the case; it may also prepare levels, drops or the friend, none of
    // which is counted as owned by the player.
    std::function<void(Trader&)> act;
    /// How much each item owned changes; what is not named stays as it was.
    Holdings change;
    // Large enough not to matter; rows about a full bag give a smaller number.
    int32_t places = 100;
};

// GoogleTest finds this by its name and prints the row's name in place of the object's raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// clang-format off
const Row Rows[] = {
    // Throwing away and selling stacks.
    {"DiscardingTakesWhatIsThrown", {{Bean, 5}},
     [](Trader& me) { me.Send(Request::PlayerDropItem, {Bean, 3}); }, {{Bean, -3}}},
    {"DiscardingANegativeCountTakesNothing", {{Bean, 5}},
     [](Trader& me) { me.Send(Request::PlayerDropItem, {Bean, -3}); }, {}},
    {"DiscardingMoreThanIsHeldTakesNothing", {{Bean, 5}},
     [](Trader& me) { me.Send(Request::PlayerDropItem, {Bean, 6}); }, {}},
    {"SellingPaysAHundredSilverForEach", {{Bean, 5}},
     [](Trader& me) { me.Send(Request::SellVatPhamToServer, {Bean, 2}); }, {{Bean, -2}, {Silver, 200}}},
    {"SilverIsNotSoldForSilver", {{Silver, 500}},
     [](Trader& me) { me.Send(Request::SellVatPhamToServer, {Silver, 5}); }, {}},
    {"SellingNoneOrANegativeCountPaysNothing", {{Bean, 5}},
     [](Trader& me) {
         me.Send(Request::SellVatPhamToServer, {Bean, 0});
         // At a hundred silver each, a negative count taken as it stands would add two beans and
         // take 200 silver.
         me.Send(Request::SellVatPhamToServer, {Bean, -2});
     }, {}},
    {"SellingMoreThanIsHeldPaysNothing", {{Bean, 5}},
     [](Trader& me) { me.Send(Request::SellVatPhamToServer, {Bean, 6}); }, {}},

    // Equipment.
    {"APieceSoldTwiceIsPaidOnce", {{Sword, 1}},
     [](Trader& me) {
         // Kept for both requests, because after the sale a lookup would give 0 and the second
         // request would not name the sold piece.
         const int64_t piece = me.Piece(Sword);
         me.Send(Request::SellEquipToServer, {piece});
         me.Send(Request::SellEquipToServer, {piece});
     }, {{Sword, -1}, {Silver, 2000}}},
    {"AWornPieceIsNotSold", {{Sword, 1}},
     [](Trader& me) {
         me.Wear(Sword);
         // The lookup still finds the sword after it is put on, so the refusal is about its being
         // worn.
         me.Send(Request::SellEquipToServer, {me.Piece(Sword)});
     }, {}},
    {"ARecycledPieceGivesTwoStones", {{Sword, 1}},
     [](Trader& me) {
         const int64_t piece = me.Piece(Sword);
         me.Send(Request::TaiCheEquip, {piece});
         // Paid twice, this would leave four stones instead of two.
         me.Send(Request::TaiCheEquip, {piece});
     }, {{Sword, -1}, {Stone, 2}}},

    // The bag's places.
    {"AFullBagTakesNoNewStack", {{Bean, 1}, {Sword, 1}},
     [](Trader& me) { me.PickUp(me.Drop(Stone, 3)); }, {}, 2},
    {"TheBagsLastPlaceTakesAStack", {{Bean, 1}},
     [](Trader& me) { me.PickUp(me.Drop(Stone, 3)); }, {{Stone, 3}}, 2},
    {"AFullBagTakesMoreOfAStackThatItHolds", {{Bean, 1}, {Sword, 1}},
     [](Trader& me) { me.PickUp(me.Drop(Bean, 2)); }, {{Bean, 2}}, 2},
    {"ADropIsTakenOnce", {},
     [](Trader& me) {
         // Both requests name the same drop. If it could be taken again, the bag would end with
         // four beans.
         const int64_t drop = me.Drop(Bean, 2);
         me.PickUp(drop);
         me.PickUp(drop);
     }, {{Bean, 2}}},

    // Merging and splitting.
    {"TenPagesMakeABook", {{SkillPage, 10}},
     [](Trader& me) { me.Send(Request::DoiManhPet, {SkillPage}); }, {{SkillPage, -10}, {SkillPage + 1, 1}}},
    {"NinePagesMakeNothing", {{SkillPage, 9}},
     [](Trader& me) { me.Send(Request::DoiManhPet, {SkillPage}); }, {}},
    {"ABookSplitsIntoFiveUpgradeBooks", {{ArtBook, 2}},
     [](Trader& me) { me.Send(Request::SendTachSachMoBiThuat, {ArtBook, 2}); }, {{ArtBook, -2}, {UpgradeBook, 10}}},
    {"APageSplitsIntoFiveUpgradePages", {{ArtPage, 1}},
     [](Trader& me) { me.Send(Request::SendTachManhSachMoBiThuat, {ArtPage, 1}); }, {{ArtPage, -1}, {UpgradePage, 5}}},
    {"WhatDoesNotSplitStaysWhole", {{UpgradeBook, 2}, {UpgradePage, 2}, {Silver, 100}},
     [](Trader& me) {
         // What comes out of a split does not split again, and neither does a currency. The last
         // request names a page that the bag does not hold.
         me.Send(Request::SendTachSachMoBiThuat, {UpgradeBook, 2});
         me.Send(Request::SendTachManhSachMoBiThuat, {UpgradePage, 2});
         me.Send(Request::SendTachSachMoBiThuat, {Silver, 100});
         me.Send(Request::SendTachSachMoBiThuat, {ArtPage, 1});
     }, {}},
    {"ANegativeSplitTakesNothing", {{ArtBook, 2}},
     [](Trader& me) { me.Send(Request::SendTachSachMoBiThuat, {ArtBook, -2}); }, {}},

    // Using items.
    {"UsingMoreThanIsHeldUsesNothing", {{ExpCard, 2}},
     [](Trader& me) { me.Send(Request::UseItemResources, {ExpCard, 3}); }, {}},
    {"SevenOrbsGrantOneWish",
     {{FirstOrb, 1}, {FirstOrb + 1, 1}, {FirstOrb + 2, 1}, {FirstOrb + 3, 1}, {FirstOrb + 4, 1}, {FirstOrb + 5, 1},
      {FirstOrb + 6, 1}},
     [](Trader& me) {
         // Using one orb of the full set opens the choice of a wish.
         me.Send(Request::UseItemResources, {FirstOrb, 1});
         me.Send(Request::ChonDieuUoc, {1, 0});
         // The set has been spent on the first wish; a second grant would show as 200 diamonds.
         me.Send(Request::ChonDieuUoc, {1, 0});
     },
     {{FirstOrb, -1}, {FirstOrb + 1, -1}, {FirstOrb + 2, -1}, {FirstOrb + 3, -1}, {FirstOrb + 4, -1},
      {FirstOrb + 5, -1}, {FirstOrb + 6, -1}, {Diamond, 100}}},
    {"TheSecondWishIsTheSecondOfItsDragon",
     {{FirstOrb, 1}, {FirstOrb + 1, 1}, {FirstOrb + 2, 1}, {FirstOrb + 3, 1}, {FirstOrb + 4, 1}, {FirstOrb + 5, 1},
      {FirstOrb + 6, 1}},
     [](Trader& me) {
         me.Send(Request::UseItemResources, {FirstOrb, 1});
         // The orbs go as in the row above, but the second wish pays silver instead of diamonds.
         me.Send(Request::ChonDieuUoc, {2, FirstOrb});
     },
     {{FirstOrb, -1}, {FirstOrb + 1, -1}, {FirstOrb + 2, -1}, {FirstOrb + 3, -1}, {FirstOrb + 4, -1},
      {FirstOrb + 5, -1}, {FirstOrb + 6, -1}, {Silver, 200'000}}},

    // The bean tree, whose prices are its catalogue's first row.
    {"AQuickHarvestCostsItsPriceAndGivesAFullTree", {{Gold, 1500}},
     [](Trader& me) { me.Send(Request::ThuHoachDauThan, {QuickHarvest}); }, {{Gold, -1000}, {Bean, 5}}},
    {"AQuickHarvestThatCannotBePaidGivesNothing", {{Gold, 999}},
     [](Trader& me) { me.Send(Request::ThuHoachDauThan, {QuickHarvest}); }, {}},
    {"AnUpgradeWithTheCloverSpendsItAndThePrice", {{Diamond, 15}, {Clover, 2}},
     [](Trader& me) { me.Send(Request::UpgradeCayDauThan, {UpgradeWithDiamonds, true}); },
     {{Diamond, -10}, {Clover, -1}}},
    {"AnUpgradeAskingForASeedThatIsNotHeldTakesNothing", {{Diamond, 15}},
     [](Trader& me) { me.Send(Request::UpgradeCayDauThan, {UpgradeWithDiamonds, true}); }, {}},

    // Guilds: an emblem's price founds one, gold goes into its fund, and diamonds open a technique.
    {"FoundingAGuildCostsItsEmblemsPriceOnce", {{Gold, 5000}},
     [](Trader& me) {
         me.Send(Request::CreateNewGuild, {GoldEmblem, "bangmoi"});
         // The first guild leaves 3000 gold, enough for a second emblem, so the refusal comes from
         // already having a guild and not from the price.
         me.Send(Request::CreateNewGuild, {GoldEmblem, "bangkhac"});
     }, {{Gold, -2000}}},
    {"AGuildWhoseEmblemCannotBePaidIsNotFounded", {{Diamond, 99}},
     [](Trader& me) {
         // One diamond short of the emblem's price of 100.
         me.Send(Request::CreateNewGuild, {DiamondEmblem, "bangmoi"});
         me.Send(Request::PlayerCongHien, {100});
     }, {}},
    {"AGuildWithAnInvalidNameOrEmblemCostsNothing", {{Gold, 5000}},
     [](Trader& me) {
         // The gold would pay for the first emblem, so what stops these is the capital letters and
         // the space in the name, then the emblems 0 and 99.
         me.Send(Request::CreateNewGuild, {GoldEmblem, "Bang Moi"});
         me.Send(Request::CreateNewGuild, {0, "bangmoi"});
         me.Send(Request::CreateNewGuild, {99, "bangmoi"});
     }, {}},
    {"AContributionTakesItsGold", {{Gold, 5000}},
     [](Trader& me) {
         me.Send(Request::CreateNewGuild, {GoldEmblem, "bangmoi"});
         // 2000 for the emblem and 1500 for the fund make the 3500 that are gone.
         me.Send(Request::PlayerCongHien, {1500});
     }, {{Gold, -3500}}},
    {"AContributionBelowOneOrAboveTheGoldHeldTakesNothing", {{Gold, 5000}},
     [](Trader& me) {
         me.Send(Request::CreateNewGuild, {GoldEmblem, "bangmoi"});
         // After the founding 3000 gold are left, so 3001 is the smallest amount that is too much.
         // A negative one taken as it stands would add gold to the bag.
         me.Send(Request::PlayerCongHien, {0});
         me.Send(Request::PlayerCongHien, {-5000});
         me.Send(Request::PlayerCongHien, {3001});
     }, {{Gold, -2000}}},
    {"OpeningATechniqueCostsAHundredDiamondsOnce", {{Gold, 2000}, {Diamond, 250}},
     [](Trader& me) {
         me.Send(Request::CreateNewGuild, {GoldEmblem, "bangmoi"});
         // Opening the first technique leaves 150 diamonds. That would pay for another, yet
         // repeating it and asking for the third both cost nothing.
         me.Send(Request::PlayerOpenNewTech, {1});
         me.Send(Request::PlayerOpenNewTech, {1});
         me.Send(Request::PlayerOpenNewTech, {3});
     }, {{Gold, -2000}, {Diamond, -100}}},

    // Trades: both offers are checked again as the trade completes, and one spent since its lock ends the trade.
    {"ATradeMovesBothLockedOffers", {{Bean, 5}},
     [](Trader& me) {
         // All five beans are offered, so the stack disappears from what is owned. Only the
         // player's side is counted; the friend's bag is not compared.
         me.LockTrade({{}, {{Bean, 5}}});
         me.AcceptTrade();
     }, {{Bean, -5}, {Bread, 3}}},
    {"AStackSoldAfterItsLockCancelsTheTrade", {{Bean, 5}},
     [](Trader& me) {
         me.LockTrade({{}, {{Bean, 5}}});
         // Three beans are left of the five that are locked. The trade must not go through with
         // fewer, so no bread arrives and only the sale shows.
         me.Send(Request::SellVatPhamToServer, {Bean, 2});
         me.AcceptTrade();
     }, {{Bean, -2}, {Silver, 200}}},
    {"AStackUsedAfterItsLockCancelsTheTrade", {{Bean, 5}},
     [](Trader& me) {
         me.LockTrade({{}, {{Bean, 5}}});
         // One bean less is enough to end the trade; the other four stay with the player.
         me.Send(Request::UseItemResources, {Bean, 1});
         me.AcceptTrade();
     }, {{Bean, -1}}},
    {"APieceSoldAfterItsLockCancelsTheTrade", {{Sword, 1}},
     [](Trader& me) {
         // Needed after the sale as well as in the offer, so it is looked up once at the start.
         const int64_t piece = me.Piece(Sword);
         me.LockTrade({{piece}, {}});
         me.Send(Request::SellEquipToServer, {piece});
         me.AcceptTrade();
     }, {{Sword, -1}, {Silver, 2000}}},
    {"APieceConsignedAfterItsLockCancelsTheTrade", {{Sword, 1}},
     [](Trader& me) {
         const int64_t piece = me.Piece(Sword);
         me.LockTrade({{piece}, {}});
         // The piece now lies with the market. It leaves the bag once, and the friend's breads do
         // not come for it.
         me.Send(Request::PlayerSaleKyGui, {1, piece, 1000});
         me.AcceptTrade();
     }, {{Sword, -1}}},
    {"APieceWornAfterItsLockCancelsTheTrade", {{Sword, 1}},
     [](Trader& me) {
         me.LockTrade({{me.Piece(Sword)}, {}});
         // Wearing does not change what is owned, so the row expects no change at all: the sword
         // stays and no bread comes.
         me.Wear(Sword);
         me.AcceptTrade();
     }, {}},

    // Exchanges and gift tickets.
    {"TwentyFragmentsMakeAChest", {{ChestFragment, 25}},
     [](Trader& me) { me.Send(Request::ExchangeGift, {ChestFragment, FourfoldChest}); },
     {{ChestFragment, -20}, {FourfoldChest, 1}}},
    {"TooFewFragmentsMakeNothing", {{ChestFragment, 19}},
     [](Trader& me) { me.Send(Request::ExchangeGift, {ChestFragment, FourfoldChest}); }, {}},
    {"AnExchangeThatIsNoRowTakesNothing", {{ChestFragment, 25}},
     [](Trader& me) { me.Send(Request::ExchangeGift, {ChestFragment, Sword}); }, {}},
    {"TicketsAreNotGivenToOneself", {{DiamondTicket, 5}},
     [](Trader& me) {
         // The receiver of a gift is named by its shown id, here the player's own. Neither a
         // positive nor a negative count may move tickets.
         const int64_t mine = me.WithMe([](Game&, Session& session) { return session.Me().main.idShow; });
         me.Send(Request::TangKimCuong, {3, mine});
         me.Send(Request::TangKimCuong, {-3, mine});
     }, {}},

    // The forge: the price is taken once, whatever the outcome; a stone and a clover only when asked for.
    {"AnEnhancementTakesItsPriceOnce", {{Sword, 1}, {Stone, 10}, {Crystal, 10}, {Silver, 5000}},
     [](Trader& me) { me.Send(Request::UpgradeEquip, {me.Piece(Sword), false, false, 1}); },
     {{Stone, -3}, {Crystal, -2}, {Silver, -500}}},
    {"AnEnhancementTakesTheStoneAndTheCloverItNames",
     {{Sword, 1}, {Stone, 10}, {Crystal, 10}, {Silver, 5000}, {ProtectionB, 2}, {Clover, 2}},
     [](Trader& me) { me.Send(Request::UpgradeEquip, {me.Piece(Sword), true, true, 1}); },
     {{Stone, -3}, {Crystal, -2}, {Silver, -500}, {ProtectionB, -1}, {Clover, -1}}},
    {"AnEnhancementShortOfStonesTakesNothing", {{Sword, 1}, {Stone, 2}, {Crystal, 10}, {Silver, 5000}},
     [](Trader& me) { me.Send(Request::UpgradeEquip, {me.Piece(Sword), true, true, 1}); }, {}},
    {"AStarTakesCrystalsAndSilver", {{Sword, 1}, {Crystal, 10}, {Silver, 5000}},
     [](Trader& me) { me.Send(Request::EquipUpStar, {me.Piece(Sword), false, 1}); },
     {{Crystal, -5}, {Silver, -2000}}},
    {"AnAccessoryTakesRefiningStonesAndSilver", {{Cape, 1}, {RefiningStone, 10}, {Silver, 5000}},
     [](Trader& me) { me.Send(Request::OtherUpgrade, {me.Piece(Cape), false, 1}); },
     {{RefiningStone, -4}, {Silver, -1000}}},
    {"ATransferTakesOneTicketAndKeepsBothPieces", {{Ring, 2}, {BasicTicket, 2}},
     [](Trader& me) {
         // Both rings are the same item: the first in the bag is raised and becomes the source,
         // the last is the target.
         const int64_t source = me.Raise(Ring, 9);
         const int64_t target = me.WithMe([](Game&, Session& session) { return session.Me().bag.Equips.back().Id; });
         me.Send(Request::ChuyenHoa, {source, target});
         // Two tickets are held and only one may go, so this repetition must cost nothing.
         me.Send(Request::ChuyenHoa, {source, target});
     }, {{BasicTicket, -1}}},
    {"AGemTakesItsSocketsPriceAndComesBackForNothing", {{Ring, 1}, {Ruby, 1}, {Silver, 30000}},
     [](Trader& me) {
         const int64_t ring = me.Piece(Ring), ruby = me.Piece(Ruby);
         // Opens one socket by hand, without paying for a star through the forge.
         me.WithMe([&](Game&, Session& session) { return Bag::FindEquipment(session.Me(), ring)->Star = 1; });
         me.Send(Request::AttachDaQuyToEquip, {1, ring, ruby});
         // Repeats the same setting, which must not take the price again or lose the gem.
         me.Send(Request::AttachDaQuyToEquip, {1, ring, ruby});
         // The ruby is back in the bag at the end, which leaves the 20,000 silver as the only
         // change.
         me.Send(Request::RemoveDaQuyFromEquip, {ring});
     }, {{Silver, -20000}}},
    // The costume collections: their enhancement is paid whatever comes of it, and their gems come back.
    {"EnhancingACollectionTakesItsCrystalsSilverAndCloverWhateverComesOfIt", {{Crystal, 7}, {Silver, 3000}, {Clover, 2}},
     [](Trader& me) {
         me.Send(Request::DucLoBST, {1, 1, true});
         // The first attempt leaves 2 crystals and 1000 silver, too little for its price of 5 and
         // 2000. The second must then not take the remaining clover either.
         me.Send(Request::DucLoBST, {1, 1, true});
     }, {{Crystal, -5}, {Silver, -2000}, {Clover, -1}}},
    {"EnhancingACollectionWithTooFewCrystalsTakesNothing", {{Crystal, 4}, {Silver, 3000}, {Clover, 1}},
     [](Trader& me) { me.Send(Request::DucLoBST, {2, 1, true}); }, {}},
    {"ACollectionSetsAGemForItsSocketsPriceAndGivesItBackForNothing", {{Ruby, 2}, {Silver, 30000}},
     [](Trader& me) {
         const int64_t ruby = me.Piece(Ruby);
         // Opens a socket in the first collection; the next row shows that without one the gem and
         // the silver stay.
         me.WithMe([](Game&, Session& session) { return session.Me().bag.galleryInfoes.at(0).Start = 1; });
         me.Send(Request::KhamNgocBST, {1, ruby, 1});
         me.Send(Request::KhamNgocBST, {1, ruby, 1});
         // After repeating the same ruby, this tries the last piece in the bag while the socket is
         // already filled.
         me.Send(Request::KhamNgocBST, {1, me.WithMe([](Game&, Session& session) {
             return session.Me().bag.Equips.back().Id;
         }), 1});
         me.Send(Request::GoNgocKhamBST, {1});
         // The socket is empty by now. A gem given back twice would show as a third ruby.
         me.Send(Request::GoNgocKhamBST, {1});
     }, {{Silver, -20000}}},
    {"ACollectionWithoutAnOpenSocketKeepsTheGemAndTheMoney", {{Ruby, 1}, {Silver, 30000}},
     [](Trader& me) { me.Send(Request::KhamNgocBST, {1, me.Piece(Ruby), 1}); }, {}},
    {"SevenOrbsMakeOneOfAStarLess", {{TwoStarOrb, 20}, {OneStarOrb, 7}},
     [](Trader& me) {
         // Fourteen make two orbs of one star less and leave six, which are too few for the next
         // request. One-star orbs have nothing below them, and 21 are more than are held.
         me.Send(Request::MergeSvo, {TwoStarOrb, 14});
         me.Send(Request::MergeSvo, {TwoStarOrb, 6});
         me.Send(Request::MergeSvo, {OneStarOrb, 7});
         me.Send(Request::MergeSvo, {TwoStarOrb, 21});
     }, {{TwoStarOrb, -14}, {OneStarOrb, 2}}},
    {"BooksAreRecycledForTicketsAndOnlyThoseHeld", {{Book, 2}},
     [](Trader& me) {
         // One more than is held recycles nothing, not even the two that are there. The next
         // request takes both, at 50 tickets a book.
         me.Send(Request::TaiCheItem, {Book, 3});
         me.Send(Request::TaiCheItem, {Book, 2});
     }, {{Book, -2}, {TicketA, 100}}},
    {"APieceFromPlusEightIsRecycledForSilver", {{Sword, 1}},
     [](Trader& me) { me.Send(Request::TaiCheEquip, {me.Raise(Sword, 9)}); },
     {{Sword, -1}, {Silver, 20'000'000}}},
    {"ABreakthroughTakesDivineStonesAndSilver", {{Sword, 1}, {DivineStone, 30}, {Silver, 20000}},
     [](Trader& me) { me.Send(Request::DotPhaEquip, {me.Raise(Sword, 16), false, false, 1}); },
     {{DivineStone, -20}, {Silver, -10000}}},

    // The market. What is put up is held by the market until it is sold or taken back.
    {"AListingTakenBackComesBackWhole", {{Bread, 5}},
     [](Trader& me) {
         // The request gives the count, the item and the price; for equipment the second field is
         // the id of the piece.
         me.Send(Request::PlayerSaleKyGui, {3, Bread, 100});
         me.Send(Request::PlayerCancelSaleKyGui, {me.LastListing()});
         // Asked again after the breads have come back: it must not bring them a second time.
         me.Send(Request::PlayerCancelSaleKyGui, {me.LastListing()});
     }, {}},
    {"PuttingUpMoreThanIsHeldPutsUpNothing", {{Bread, 5}},
     [](Trader& me) { me.Send(Request::PlayerSaleKyGui, {6, Bread, 100}); }, {}},
    {"APriceBelowOnePutsUpNothing", {{Bread, 5}},
     [](Trader& me) { me.Send(Request::PlayerSaleKyGui, {2, Bread, -5}); }, {}},
    {"AnExtensionWithoutItsFeeCostsNothing", {{Bread, 5}, {Gold, 100}},
     [](Trader& me) {
         me.Send(Request::PlayerSaleKyGui, {2, Bread, 100});
         // The fee is more than the 100 gold held. The gold stays, and the two breads remain with
         // the market, which is why they count as gone.
         me.Send(Request::PlayerExtendSaleKyGui, {me.LastListing()});
     }, {{Bread, -2}}},

    // The shop.
    {"ThreePurchasesOfTenBreadsCostThreeTimesTheirPrice", {{Silver, 2000}},
     [](Trader& me) { me.Send(Request::SendBuyItem, {GoodsShop, TenBreadsFor500Silver, 3}); },
     {{Silver, -1500}, {Bread, 30}}},
    {"EquipmentIsBoughtPieceByPiece", {{Silver, 50000}},
     [](Trader& me) { me.Send(Request::SendBuyItem, {EquipmentShop, SwordFor20000Silver, 2}); },
     {{Silver, -40000}, {TravellerSword, 2}}},
    {"GoldAndActivityPointsPayTheirOwnOffers", {{Gold, 1000}, {ActivityPoints, 120}},
     [](Trader& me) {
         // Two stones at 300 gold and two boxes at 50 points: each offer takes its own currency
         // and leaves the other alone.
         me.Send(Request::SendBuyItem, {GoodsShop, StoneFor300Gold, 2});
         me.Send(Request::SendBuyItem, {PointsShop, BoxFor50Points, 2});
     },
     {{Gold, -600}, {TechStone, 2}, {ActivityPoints, -100}, {ActivityBox, 2}}},
    {"TooLittleMoneyBuysNothing", {{Silver, 1499}},
     [](Trader& me) { me.Send(Request::SendBuyItem, {GoodsShop, TenBreadsFor500Silver, 3}); }, {}},
    {"NoCountOrTooLargeACountBuysNothing", {{Silver, 100'000'000}},
     [](Trader& me) {
         // Even 1001 times 500 silver is only 500,500 of the 100,000,000 held, so these fail for
         // their count and not for their price.
         for (const int32_t count : {0, -2, 1001}) {
             me.Send(Request::SendBuyItem, {GoodsShop, TenBreadsFor500Silver, count});
         }
     }, {}},
    {"AnOfferOfAnotherShopIsNotSoldHere", {{Silver, 100'000}},
     [](Trader& me) {
         // The silver would pay for this offer in its own shop; here it is asked of the equipment
         // shop and then of a shop 9.
         me.Send(Request::SendBuyItem, {EquipmentShop, TenBreadsFor500Silver, 1});
         me.Send(Request::SendBuyItem, {9, TenBreadsFor500Silver, 1});
     }, {}},
    {"AFullBagBuysNothingNew", {{Silver, 100'000}, {Bean, 1}},
     [](Trader& me) {
         // The single place is taken by the beans, so neither a new stack nor a new piece fits,
         // and the silver must not be taken for them.
         me.Send(Request::SendBuyItem, {GoodsShop, TenBreadsFor500Silver, 1});
         me.Send(Request::SendBuyItem, {EquipmentShop, SwordFor20000Silver, 1});
     }, {}, 1},

    // Packs: gems buy a newbie pack once; money buys nothing here, its page takes no payment.
    {"GemsBuyANewbiePackOnce", {{Gems, 500}},
     [](Trader& me) {
         me.Send(Request::RequestGoiNap, {FirstNewbiePack, PackGems});
         // The 300 gems left would pay for another at 200, so it is the limit that refuses this
         // one.
         me.Send(Request::RequestGoiNap, {FirstNewbiePack, PackGems});
     },
     {{Gems, -200}, {Diamond, 200}, {Bread, 20}, {ExpCard, 2}}},
    {"APackForMoneyOrTooFewGemsGivesNothing", {{Gems, 199}},
     [](Trader& me) {
         me.Send(Request::RequestGoiNap, {FirstNewbiePack, PackMoney});
         // One gem short of the price of 200. The other requests ask for money, for diamonds, or
         // for a pack 77.
         me.Send(Request::RequestGoiNap, {FirstNewbiePack, PackGems});
         me.Send(Request::RequestGoiNap, {FirstNewbiePack, 2});
         me.Send(Request::RequestGoiNap, {77, PackGems});
     }, {}},

    // Promotions: a pack is paid in the currency that it is priced in, once a day, a week or for good.
    {"ADiamondPackIsPaidInDiamondsOnceAWeek", {{Diamond, 1000}},
     [](Trader& me) {
         // The first two name currencies that the pack is not priced in. The third pays 300
         // diamonds, and the fourth is refused although 700 are left.
         me.Send(Request::RequestGoiNap, {WeeklyDiamondPack, PackMoney});
         me.Send(Request::RequestGoiNap, {WeeklyDiamondPack, PackGems});
         me.Send(Request::RequestGoiNap, {WeeklyDiamondPack, PackDiamonds});
         me.Send(Request::RequestGoiNap, {WeeklyDiamondPack, PackDiamonds});
     },
     {{Diamond, -300}, {Stone, 20}, {RefiningStone, 10}, {Crystal, 10}}},
    {"APackForMoneyGivesNothingAndOneHeldForGoodIsSoldOnce", {{Gems, 1000}, {Diamond, 1000}},
     [](Trader& me) {
         me.Send(Request::RequestGoiNap, {DailyMoneyPack, PackMoney});
         me.Send(Request::RequestGoiNap, {DailyMoneyPack, PackDiamonds});
         // Sold once for 80 diamonds. The repetition is refused in diamonds and in gems, though
         // the bag could pay either way.
         me.Send(Request::RequestGoiNap, {SoldierDiamondPack, PackDiamonds});
         me.Send(Request::RequestGoiNap, {SoldierDiamondPack, PackDiamonds});
         me.Send(Request::RequestGoiNap, {SoldierDiamondPack, PackGems});
     },
     {{Diamond, -80}, {Silver, 80000}, {Bread, 20}}},
    {"AnActivityPackIsBoughtOnceADayForDiamonds", {{Diamond, 30}},
     [](Trader& me) {
         me.Send(Request::BuyGoiNangDong, {FirstActivityPack});
         // One pack at 20 leaves 10 diamonds, which neither this nor the next request may take.
         me.Send(Request::BuyGoiNangDong, {FirstActivityPack});
         me.Send(Request::BuyGoiNangDong, {FirstActivityPack + 1});
     },
     {{Diamond, -20}, {ActivityPoints, 50}, {Bread, 5}}},
    // The next day a daily pack is sold again, and packs that pay by the day pay that day's gift, once.
    {"ANewDayBringsItsPacksAndGiftsOnce", {{Gems, 1500}},
     [](Trader& me) {
         me.Send(Request::RequestGoiNap, {DailyMoneyPack, PackGems});
         // Refused on the same day; the same pack is sold again after the wait below.
         me.Send(Request::RequestGoiNap, {DailyMoneyPack, PackGems});
         me.Send(Request::RequestGoiNap, {WeeklyTopUp, PackGems});
         me.Send(Request::RequestGoiNap, {WeeklyTopUp, PackGems});
         me.Send(Request::RequestGoiNap, {SevenDayCashback, PackGems});
         me.Send(Request::GetInfoNapTuan, {});
         // A whole day, so that the limits and gifts that go by the day start anew.
         me.Wait(std::chrono::hours(24));
         me.Send(Request::RequestGoiNap, {DailyMoneyPack, PackGems});
         me.Send(Request::GetInfoNapTuan, {});
         // The information requests are sent twice on the new day, so that a gift paid again for
         // mere asking would show in the totals.
         me.Send(Request::GetInfoNapTuan, {});
         me.Send(Request::GetInfoHoanTra, {});
         me.Send(Request::GetInfoHoanTra, {});
         me.Send(Request::RequestGoiNap, {SevenDayCashback + 1, PackMoney});
     },
     {{Gems, -1100}, {Diamond, 440 + 40 + 200}, {Stone, 10}, {Silver, 20000}}},

    // The check-in pays one day's gifts a day, however often it is asked.
    {"TheCheckInPaysOnceADay", {},
     [](Trader& me) {
         me.Send(Request::PlayerGetGiftDiemDanh, {});
         // The clock has not moved, so this is still the first day and its gifts must not come
         // again.
         me.Send(Request::PlayerGetGiftDiemDanh, {});
     },
     {{Silver, 20000}, {CheckInItem, 5}}},

    // A gift code pays once to a character; one that the sandbox does not know pays nothing.
    {"AGiftCodePaysOnce", {},
     [](Trader& me) {
         me.Send(Request::UseGiftCode, {.Value = "SOLVARIN"});
         me.Send(Request::UseGiftCode, {.Value = "SOLVARIN"});
         // Whether this counts as the same code or as another, it must pay nothing.
         me.Send(Request::UseGiftCode, {.Value = "solvarin"});
     },
     {{Diamond, 50}, {Silver, 20000}}},

    // Welfare: an online gift once its minutes are passed, an achievement once it is reached; each once.
    {"AnOnlineGiftPaysOnceItsTimeHasCome", {},
     [](Trader& me) {
         // Too early: no time has passed, so the gift pays nothing until the wait below.
         me.Send(Request::CollectPhucLoiOnl, {FiveMinutesOnline});
         me.Wait(std::chrono::minutes(5));
         me.Send(Request::CollectPhucLoiOnl, {FiveMinutesOnline});
         me.Send(Request::CollectPhucLoiOnl, {FiveMinutesOnline});
         // Only five minutes have passed, so neither this gift nor the next one asked for may pay.
         me.Send(Request::CollectPhucLoiOnl, {FiveMinutesOnline + 10});
         me.Send(Request::CollectPhucLoiOnl, {7});
     },
     {{Silver, 5000}}},
    {"AnAchievementPaysOnceWhenReached", {},
     [](Trader& me) {
         // Asked before level 2 is reached, which pays nothing and must not use the achievement
         // up.
         me.Send(Request::NhanThanhTuu, {LevelTwo});
         me.WithMe([](Game& game, Session& session) {
             RaiseToLevel(game, session.Me(), 2);
             return 0;
         });
         me.Send(Request::NhanThanhTuu, {LevelTwo});
         me.Send(Request::NhanThanhTuu, {LevelTwo});
         // The next achievement is not reached by level 2, and 99 pays nothing either.
         me.Send(Request::NhanThanhTuu, {LevelTwo + 1});
         me.Send(Request::NhanThanhTuu, {99});
     },
     {{Silver, 10000}}},

    // Referral: a code is entered once and pays the newcomer; the commission is withdrawn once, in whole gems.
    {"AReferralCodePaysTheNewcomerOnce", {},
     [](Trader& me) {
         // Makes the friend first, because its shown id serves as the code.
         const int64_t code = me.ShownIdOf(me.Friend().Id());
         me.Send(Request::NhapMaGioiThieu, {code});
         me.Send(Request::NhapMaGioiThieu, {code});
     },
     {{Diamond, 20}}},
    {"NoCodeOfNobodyOrOfOneselfPays", {},
     [](Trader& me) {
         // Three codes that pay nothing: 0, a number that belongs to nobody, and the player's own
         // shown id.
         me.Send(Request::NhapMaGioiThieu, {0});
         me.Send(Request::NhapMaGioiThieu, {123456789});
         me.Send(Request::NhapMaGioiThieu, {me.WithMe([](Game&, Session& session) { return session.Me().main.idShow; })});
     }, {}},
    {"TheCommissionIsWithdrawnOnce", {},
     [](Trader& me) {
         // Nobody has entered the player's code yet, so there is nothing to withdraw and no gem
         // may come.
         me.Send(Request::GetNgocFromHoaHong, {});
         const int64_t mine = me.WithMe([](Game&, Session& session) { return session.Me().main.idShow; });
         // The friend becomes the one referred. Its own bonus goes to its own bag and is not
         // counted here; the player gains the 5 gems of the withdrawal.
         me.Friend().Send(Request::NhapMaGioiThieu, {mine});
         me.Send(Request::GetNgocFromHoaHong, {});
         me.Send(Request::GetNgocFromHoaHong, {});
         // The one referred cannot name its referrer back.
         me.Send(Request::NhapMaGioiThieu, {me.ShownIdOf(me.Friend().Id())});
     },
     {{Gems, 5}}},

    // A floor of the time tower pays its silver once, when its last guard falls; a refused run pays nothing.
    {"ATowerFloorPaysWhenItsLastGuardFalls", {},
     [](Trader& me) {
         // A new character's level is refused by the tower, as the next row shows.
         me.SetLevel(12);
         me.Send(Request::JoinMapThuThach, {0});
         me.FellMyRoom();
         // Strikes whatever still stands or has come since; the silver must be paid once all the
         // same.
         me.FellMyRoom();
     },
     {{Silver, 1000}}},
    {"TheTowerRefusesTheLowLevels", {},
     [](Trader& me) {
         me.Send(Request::JoinMapThuThach, {0});
         // The join is refused, so there is no guard here whose fall could pay.
         me.FellMyRoom();
     }, {}},

    // A world boss pays its killer a gold chest once; a boss that has not appeared cannot be fought.
    {"AWorldBossPaysItsKillerOnce", {},
     [](Trader& me) {
         me.Send(Request::JoinSanBossOmega, {});
         me.FellMyRoom();
         // With the boss down, another round of felling must not bring a second chest.
         me.FellMyRoom();
     },
     {{867, 1}}},
    {"ABossThatHasNotAppearedPaysNothing", {},
     [](Trader& me) {
         me.Send(Request::JoinSanBossCGP, {});
         me.FellMyRoom();
     }, {}},

    // A camp pays its chest and silver once, at the fall of the commander of its tenth map.
    {"ACampPaysWhenItsCommanderFalls", {},
     [](Trader& me) {
         // High enough for the camp but below the nightmare's 50.
         me.SetLevel(35);
         me.Send(Request::JoinChienDich, {});
         // The camp has ten maps; the eleventh round goes past its end and must not pay again. Two
         // fellings a round also let two seconds pass, which gives the room time to lead on.
         for (int map = 0; map < 11; ++map) {
             me.FellMyRoom();
             me.FellMyRoom();
         }
     },
     {{470, 1}, {Silver, 20000}}},
    {"TheNightmareRefusesTheLowLevels", {},
     [](Trader& me) {
         // One level below what the nightmare asks for.
         me.SetLevel(49);
         me.Send(Request::JoinDtacmong, {});
         me.FellMyRoom();
     }, {}},

    // Each guard of the great war pays a bag; an area that the war lacks takes nobody in.
    {"TheGreatWarPaysABagForEachGuard", {},
     [](Trader& me) {
         me.Send(Request::JoinDaiChienMorvath, {3});
         // One round is enough: the four guards of the area fall together and give one bag each.
         me.FellMyRoom();
     },
     {{434, 4}}},
    {"AnAreaThatTheWarLacksPaysNothing", {},
     [](Trader& me) {
         me.Send(Request::JoinDaiChienMorvath, {9});
         me.FellMyRoom();
     }, {}},

    // Lucky wheels and treasure rolls pay nothing out of what they cannot take, nor into a full bag.
    {"AWheelSpinsOnlyForItsWholePrice", {{Diamond, 95}, {WheelTicket, 9}},
     [](Trader& me) {
         // Neither 95 diamonds nor 9 tickets cover ten spins, and no gold is held. The counts 5
         // and -1 and the wheel 77 are refused as well, and nothing is taken for them.
         me.Send(Request::SendStartVongQuay, {DiamondWheel, 10});
         me.Send(Request::SendStartVongQuay, {TicketWheel, 10});
         me.Send(Request::SendStartVongQuay, {GoldWheel, 1});
         me.Send(Request::SendStartVongQuay, {TicketWheel, 5});
         me.Send(Request::SendStartVongQuay, {TicketWheel, -1});
         me.Send(Request::SendStartVongQuay, {77, 1});
     }, {}},
    {"AWheelDoesNotSpinIntoAFullBag", {{WheelTicket, 10}, {Bean, 1}},
     [](Trader& me) { me.Send(Request::SendStartVongQuay, {TicketWheel, 1}); }, {}, 1},
    {"ASpinCountGiftIsNotPaidBeforeItsSpins", {},
     [](Trader& me) {
         // The player has not spun at all, so the gifts for 100 and 150 spins are still closed,
         // and a wheel 77 has none.
         me.Send(Request::SendReciveGifVonghQuayByNumber, {TicketWheel, 100});
         me.Send(Request::SendReciveGifVonghQuayByNumber, {TicketWheel, 150});
         me.Send(Request::SendReciveGifVonghQuayByNumber, {77, 100});
     }, {}},
    {"ATreasureRollsOnlyWithItsTickets", {{TicketC, 9}, {WheelTicket, 10}},
     [](Trader& me) {
         // Nine tickets are one short for ten rolls. The other request is for a treasure that the
         // ten wheel tickets in the bag must not pay for.
         me.Send(Request::SendStartVongQuay, {FirstSecretTreasure, 10});
         me.Send(Request::SendStartVongQuay, {FirstShopTreasure + 1, 1});
     }, {}},

    // A hunted boss leaves one of its drops to its killer, once until it renews.
    {"AHuntedBossLeavesOneDropOnce", {},
     [](Trader& me) {
         me.Send(Request::PlayerJoinSpecialByIdBoss, {4});
         me.FellMyRoom();
         // The boss has fallen and no five minutes have passed, so the join is refused. A second
         // drop would show beyond the 30 diamonds.
         me.Send(Request::PlayerJoinSpecialByIdBoss, {4});
         me.FellMyRoom();
     },
     {{Diamond, 30}}},

    // The collection book.
    {"ACollectedItemLeavesTheBag", {{Bean, 2}},
     [](Trader& me) { me.Send(Request::ChangeItemToCollection, {Bean}); }, {{Bean, -1}}},
    {"WhatIsNotHeldIsNotCollected", {},
     [](Trader& me) { me.Send(Request::ChangeItemToCollection, {Bean}); }, {}},

    // The registration events and the mountain PK cost and pay nothing, however often they are tried.
    {"RegisteringTwiceForTheArenaMovesNothing", {{Silver, 50}, {Diamond, 5}},
     [](Trader& me) {
         me.Send(Request::JoinDauTruongMorvath, {0});
         // Registering again for the same arena must not charge a fee or pay anything.
         me.Send(Request::JoinDauTruongMorvath, {0});
         me.Send(Request::RegisterDaiHoiVoThuat_NhiDong);
         me.Send(Request::JoinTieuDoiChien);
     }, {}},
    {"EnteringTheMountainMovesNothing", {{Silver, 50}},
     [](Trader& me) { me.Send(Request::JoinSonThuyPk); }, {}},
};
// clang-format on

class Conservation : public testing::TestWithParam<Row> {
protected:
    // The order of these three matters: the bot is built on the sandbox, the trader refers to
    // both, and they are destroyed in reverse.
    Sandbox server{{.manualClock = true}};
    Bot bot{server, "ThuongNhan"};
    Trader me{server, bot};
};

TEST_P(Conservation, NothingIsDoubledMadeFromNothingOrLost) {
    const Row& row = GetParam();
    // Done before the player joins, so that the room is quiet when the row begins.
    server.Run([](Game& game) { Quieten(game); });
    bot.Send(Request::SendJoinRoom, {0, 0, 1});
    me.Fill(row.bag, row.places);
    Holdings expected = me.Owned();
    // Stops here if the bag did not come out as the row asks, for instance because a gift did not
    // fit; the comparison at the end would then mean nothing.
    ASSERT_EQ(expected, row.bag) << "the row's bag";

    row.act(me);
    for (const auto& [item, change] : row.change) {
        // An item that was not held starts from 0: five beans with a change of -2 and 200 silver
        // give three beans and 200 silver.
        expected[item] += change;
    }
    // A sword sold leaves 1 - 1 = 0 here, while `Owned` leaves such entries out, so they must go
    // before the two are compared.
    std::erase_if(expected, [](const auto& stack) { return stack.second == 0; });
    EXPECT_EQ(me.Owned(), expected);
}

// Makes one test of each row and names it after the row, so that a failure shows which rule broke
// and a single row can be run by its name.
INSTANTIATE_TEST_SUITE_P(Rules, Conservation, testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace solvarin::sandbox
