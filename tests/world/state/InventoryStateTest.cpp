/*
 * Follows the player's inventory from login through the server messages that change it.
 * InitMyInventory fills it before each test, Receive feeds in a message, and Held or the hub's
 * subscribers show the outcome. Equipment is known by a piece id and stacks by an item number, two
 * separate number spaces that may overlap. Currencies arrive as stacks too, but in the bag they
 * are kept as money and take no slot.
 */
#include "world/state/InventoryState.hpp"

#include "characters/PlayerManager.hpp"
#include "core/items/ItemSources.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "tests/world/WorldFixture.hpp"
#include "world/state/ChatSystem.hpp"

namespace solvarin {
namespace {

using namespace CMDClient;
using enum ItemState;
using Ids = std::vector<std::int64_t>;

constexpr std::int32_t Bean = 282;
constexpr std::int64_t Sword = 77;

// Pieces share their infoId and Type, so they differ in nothing but id, place and level.
EquipPB Equip(std::int64_t id, ItemState place, std::int32_t level = 0) {
    return {.Id = id, .infoId = 1001, .Type = 1000, .State = static_cast<std::int32_t>(place), .Level = level};
}

class InventoryStateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Game().Inventory().InitMyInventory({
            .Equips = {Equip(Sword, TUI_DO), Equip(78, TRANG_BI), Equip(79, SU_DUNG)},
            .Resources = {{15001, 2}, {1, 500}, {2, 20}, {Bean, 3}},
            .resourcesBoxs = {{1, 9}, {2, 9}, {5, 7}, {285, 1}},
            .maxSlotHanhTrang = 5,
        });
    }

    static const MyInventory& Held() { return Game().Inventory().GetMyInventory(); }

    // Keeps the order of the slots, so comparing with a list checks the sorting as well as the
    // filing.
    static Ids IdsIn(ItemState place) {
        Ids ids;
        for (const Struct_InfoItemSlot& slot : Held().Slots()[place]) {
            ids.push_back(slot.Id());
        }
        return ids;
    }
};

TEST_F(InventoryStateTest, TheLoginBagIsFiledByPlaceAndSortedByType) {
    // Resources 1 and 2 are missing because they became silver and diamonds.
    EXPECT_EQ(IdsIn(TUI_DO), (Ids{Bean, Sword, 15001}));
    // The box drops 1 and 2 but keeps 5 as a slot, although the same number counts as gold when it
    // reaches the bag.
    EXPECT_EQ(IdsIn(KHO_DO), (Ids{5, 285}));
    EXPECT_EQ(IdsIn(TRANG_BI), Ids{78});
    // A piece that arrives in the state SU_DUNG is not kept at all.
    EXPECT_EQ(Held().GetEquipData(79), nullptr);
    EXPECT_EQ(Held().MoneySilver(), 500);
    EXPECT_EQ(Held().LaySoLuongVatPham(285), 1);
    EXPECT_EQ(Held().LaySoLuongVatPham(TRADE_SLOT, Bean), 3);
    EXPECT_FALSE(Held().IsFullSlotLeft(1));
    // Three of five slots are taken and two are free, so asking with 1 gives false and asking with
    // 2 gives true.
    EXPECT_TRUE(Held().IsFullSlotLeft(2));
}

TEST_F(InventoryStateTest, EachKindOfChangeHasItsOwnNews) {
    WorldHub& hub = Game().Hub();
    hub.AddSub_UpdateMoney({&observer, [this](const auto& money) { heard.push_back(fmt::format("{}g", money.Gold)); }});
    hub.AddSub_MyInv({&observer, [this] { heard.push_back("items"); }});
    hub.AddSub_BtnUseHp({&observer, [this](const auto& bean) { heard.push_back(Codec::ToText(bean)); }});

    Receive(UPDATE_RESOURCE, {.Resources = {{5, 1000}}});
    Receive(UPDATE_RESOURCE, {.Resources = {{290, 1}}});
    Receive(UPDATE_RESOURCE, {.Resources = {{290, 0}}});
    // Gold brings money news alone. Stack 290 brings item news and becomes the healing button's
    // bean; when it drops to 0, the button falls back to the 3 beans of 282.
    EXPECT_EQ(heard, (Lines{"1000g", "items", "{Key: 290, Value: 1}", "items", "{Key: 282, Value: 3}"}));
}

TEST_F(InventoryStateTest, ATradeMovesPiecesAndStacksAndTellsTheHealingButton) {
    std::vector<std::string> beans;
    Game().Hub().AddSub_BtnUseHp({&observer, [&](const auto& bean) { beans.push_back(Codec::ToText(bean)); }});
    const TradeDataCompletedPB result{
        .listEquipAdds = {Equip(90, TUI_DO)}, .listEquipRemoves = {Sword}, .mapVatPhamUpdates = {{Bean, 1}, {5, 2000}}};
    // Without an open trade the result must be dropped whole, so the same message can be sent
    // again below.
    Receive(TRADE_SUCCESS, result);
    EXPECT_EQ(IdsIn(TUI_DO), (Ids{Bean, Sword, 15001})) << "no trade is open";

    constexpr std::int64_t Partner = 100002;
    Game().Players().AddPlayer(PlayerProperties(OtherCharacterPB{.Id = Partner}));
    Receive(ACCEPT_TRADE, {Partner});
    Receive(TRADE_SUCCESS, result);
    EXPECT_EQ(IdsIn(TUI_DO), (Ids{Bean, 90, 15001}));
    // The update carries the new total, not a difference: 3 beans become 1.
    EXPECT_EQ(Held().LaySoLuongVatPham(Bean), 1);
    EXPECT_EQ(Held().MoneyGold(), 2000);
    EXPECT_EQ(beans, Lines{"{Key: 282, Value: 1}"});

    Receive(TRADE_SUCCESS, {.listEquipAdds = {Equip(91, TUI_DO)}});
    EXPECT_EQ(IdsIn(TUI_DO), (Ids{Bean, 90, 15001})) << "the trade is over";
}

TEST_F(InventoryStateTest, EquipmentAndAStackWithTheSameNumberLeaveEachOtherAlone) {
    // This piece has the id 282, the number of the bean stack. The bag then lists 282 twice, first
    // as the stack and later among the equipment.
    Receive(NEW_LIST_EQUIP, {.listEquips = {Equip(Bean, TUI_DO)}});
    EXPECT_EQ(IdsIn(TUI_DO), (Ids{Bean, Sword, Bean, 15001}));

    // A null equip means that the news is about a stack.
    const auto note = [this](const EquipData* equip, ItemState, std::int64_t, std::int64_t count) {
        heard.push_back(equip ? "equipment" : fmt::format("{} beans", count));
    };
    Game().Hub().AddSubShowInfoItem({&observer, note});
    Game().Inventory().CallSubShowInfoItem(*Held().Slots().FindStack(TUI_DO, Bean), TUI_DO);
    Game().Inventory().CallSubShowInfoItem(*Held().Slots().FindEquip(TUI_DO, Bean), TUI_DO);
    EXPECT_EQ(heard, (Lines{"3 beans", "equipment"}));

    Receive(REMOVE_EQUIP, {{Bean}});
    EXPECT_EQ(Held().LaySoLuongVatPham(Bean), 3);
    // The reverse case: a stack numbered 77 going to zero must not take the sword with it.
    Receive(UPDATE_RESOURCE, {.Resources = {{Sword, 0}}});
    EXPECT_NE(Held().GetEquipData(Sword), nullptr);
}

TEST_F(InventoryStateTest, APieceIsInOnePlaceAndItsHoldersSeeItChange) {
    // The pointer is fetched before the messages, so the checks below prove that the piece is
    // changed in place and not swapped for a copy.
    const std::shared_ptr<EquipData> sword = Held().GetEquipData(Sword);
    Receive(UPDATE_STATE_ITEM, {{{Sword, 1}}});
    // The star is taken over even though the upgrade failed, since the record carries the
    // resulting value.
    Receive(EQUIP_UPSTAR, {.Success = false, .equipId = Sword, .Star = 2});
    EXPECT_EQ(sword->state, TRANG_BI);
    EXPECT_EQ(sword->star, 2);

    // Receiving an id that is already held moves the piece instead of adding a second one.
    Receive(NEW_LIST_EQUIP, {.listEquips = {Equip(Sword, KHO_DO)}});
    EXPECT_EQ(IdsIn(TRANG_BI), Ids{78});
    // Asks the inventory again, because the pointer from above need not be the piece held now.
    EXPECT_EQ(Held().GetEquipData(Sword)->state, KHO_DO);
}

TEST_F(InventoryStateTest, NewsOfEquipmentThatIsNotHeldIsLoggedAndChangesNothing) {
    LogCapture log;
    Receive(EQUIP_UPSTAR, {.equipId = 5, .Star = 2});
    Receive(ATTACH_DA_QUY_TO_EQUIP, {.equipId = 5});
    Receive(UPDATE_EQUIP, Equip(5, TUI_DO));
    Receive(UPDATE_STATE_ITEM, {{{5, 1}}});
    // Repeated lines may be held back as a count, so they are flushed before counting.
    Log::Flush();
    EXPECT_EQ(log.lines.size(), 4) << "a line each, or a count of those like the last";
    EXPECT_EQ(Held().GetEquipData(5), nullptr);
}

TEST_F(InventoryStateTest, APurchaseAddsToWhatIsHeld) {
    Receive(BUY_ITEM_SHOP, {.typeCoin = 2, .valueCoin = 15, .Item = GeneralItemPB{.infoId = Bean, .Number = 2}});
    Receive(BUY_ITEM_SHOP, {.typeCoin = 2, .valueCoin = 10, .Item = GeneralItemPB{.infoId = 1, .Number = 100}});
    // valueCoin is the balance left after paying, not the price: 15 and then 10 replace the 20,
    // while subtracting both would give -5.
    EXPECT_EQ(Held().MoneyDiamond(), 10);
    EXPECT_EQ(Held().LaySoLuongVatPham(Bean), 5);
    // Item 1 is silver, so the bought 100 go to the money: 500 + 100 = 600.
    EXPECT_EQ(Held().MoneySilver(), 600);
}

TEST_F(InventoryStateTest, APickUpIsAnnouncedUnlessItIsOnlySilver) {
    // mapResources holds new totals and resourceGifts what was picked up, so silver becomes 900,
    // not 500 + 900 or 500 + 400.
    Receive(NEW_LIST_EQUIP, {.mapResources = {{1, 900}}, .resourceGifts = {{1, 400}}, .Type = 5});
    EXPECT_EQ(Game().ChatSys().SystemLog(), "");
    EXPECT_EQ(Held().MoneySilver(), 900);

    Receive(NEW_LIST_EQUIP, {.resourceGifts = {{1, 500}, {2, 3}}, .Type = 5});
    EXPECT_TRUE(Game().ChatSys().SystemLog().ends_with("\nBạn đã nhặt được 3 Kim cương\n"));

    constexpr std::int32_t Unknown = 987654;
    Receive(NEW_LIST_EQUIP, {.mapResources = {{Unknown, 4}}, .resourceGifts = {{Unknown, 4}}, .Type = 5});
    // An item the client does not know must still be counted, even when it is announced.
    EXPECT_EQ(Held().LaySoLuongVatPham(Unknown), 4);
}

TEST_F(InventoryStateTest, TheDisciplesSetTierNeedsEightPiecesAndFollowsTheLowest) {
    std::int64_t id = 900;
    for (const std::int32_t level : {15, 15, 14, 16, 20, 14, 15, 14}) {
        // Checked before each piece is added, so none to seven pieces must all give 0. The eighth
        // completes the set, and the lowest level, 14, makes it tier 3 in spite of the 20.
        EXPECT_EQ(Held().GetKichBoCuongHoaDT(), 0);
        // A fresh id each time, since a repeated one would move the piece instead of adding
        // another.
        Receive(NEW_LIST_EQUIP, {.listEquips = {Equip(++id, TRANG_BI_DE_TU, level)}});
    }
    EXPECT_EQ(Held().GetKichBoCuongHoaDT(), 3);
}

TEST(ItemSourcesTest, OnlyKnownSourcesThatAreNotSilentOpenTheRewardPopup) {
    EXPECT_TRUE(OpensRewardPopup(Enum_AddNewItems::NHIEM_VU));
    EXPECT_FALSE(OpensRewardPopup(Enum_AddNewItems::SHOP));
    EXPECT_FALSE(OpensRewardPopup(Enum_AddNewItems{6}));
}

} // namespace
} // namespace solvarin
