/*
 * Plays the treasure pages of the events window by taps and checks the requests sent, the bag and
 * the labels against the sandbox server. Open brings up the window if needed, chooses a tab and
 * hands back the live page; Give adds items on the server's side and waits until the client's bag
 * agrees. Tests top up relative to what Held reports, so the bag need not start empty.
 */
#include "items/shop/events/KhoBauPages.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {
namespace {

using namespace std::string_literals;

constexpr std::int32_t TicketC = 62;

/// The two treasure-roll pages of the events window, played by taps.
class TreasureJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("KhoBau", 1); }

    void Give(std::int32_t item, std::int64_t count) {
        const std::int64_t before = Held(item);
        Server().Run([item, count](sandbox::Game& game) {
            sandbox::Bag::Give(game, game.Players().front()->Me(), {{.infoId = item, .Number = count}},
                               Enum_AddNewItems::OTHER);
        });
        // The gift is made on the server and the client's bag follows later; going on before the
        // two agree would let a test read old labels.
        WaitUntil([&] { return Held(item) == before + count; }, "the tickets");
    }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    template <class Page>
    Page& Open(const std::string& tab) {
        // A second call in the same test finds the window already up and only switches the tab.
        if (!Shows("PopupSuKien")) {
            Tap(Text("Sự kiện"));
            WaitFor("PopupSuKien");
        }
        Tap(Text(tab));
        Page* page = Ui().Popups().Find<PopupSuKien>()->Pages().Find<Page>();
        EXPECT_NE(page, nullptr);
        return *page;
    }

    /// The catalogue items that the page's slots show, 0 for an empty slot.
    static std::vector<std::int64_t> SlotItems(const KhoBauPage& page) {
        std::vector<std::int64_t> items;
        for (const ItemSlotUI* slot : page.GetNode().GetComponentsInChildren<ItemSlotUI>()) {
            items.push_back(slot->idInfoItem);
        }
        return items;
    }
};

TEST_F(TreasureJourney, ATreasureRollsForItsTicketsAndTheLabelsFollowTheBag) {
    const std::int64_t tickets = Held(TicketC);
    KhoBauBiThuat& page = Open<KhoBauBiThuat>("Bí thuật");
    EXPECT_EQ(page.ChosenTreasure(), 101) << "it opens on its first treasure";
    Give(TicketC, 11 - tickets);
    EXPECT_EQ(TextOf("txtValueRoll_1"), "11/1");
    EXPECT_EQ(TextOf("txtValueRoll_10"), "11/10");

    Tap("btnRoll_10");
    WaitFor("PopupReward");
    // Each number follows its tag byte: 0x65 is 101, the chosen treasure, and 0x0a is ten rolls.
    EXPECT_EQ(Server().RequestBodies(Request::SendStartVongQuay).back(), "\x08\x65\x10\x0a"s);
    Tap("PopupReward/btnClose");
    WaitUntil([] { return Held(TicketC) == 1; }, "the tickets taken");
    EXPECT_EQ(TextOf("txtValueRoll_1"), "1/1");

    Wait(600ms);
    // One ticket of the eleven is left, so the roll of ten is refused before any request leaves
    // and the number of bodies stays at one.
    Tap("btnRoll_10");
    WaitFor(Text("Trong hành trang không đủ vé quay"));
    EXPECT_EQ(Server().RequestBodies(Request::SendStartVongQuay).size(), 1u);
    Tap("btnRoll_1");
    WaitFor("PopupReward");
    EXPECT_EQ(Server().RequestBodies(Request::SendStartVongQuay).back(), "\x08\x65\x10\x01"s);
    EXPECT_EQ(Held(TicketC), 0);
}

TEST_F(TreasureJourney, AThousandAndFiveHundredTicketsReadShort) {
    KhoBauBiThuat& page = Open<KhoBauBiThuat>("Bí thuật");
    Give(TicketC, 1500 - Held(TicketC));
    EXPECT_EQ(TextOf("txtValueRoll_1"), "1k5/1");
    EXPECT_EQ(page.ChosenTreasure(), 101);
}

TEST_F(TreasureJourney, ChoosingATreasureWithFewerItemsEmptiesTheSlotsPastThem) {
    KhoBauBiThuat& page = Open<KhoBauBiThuat>("Bí thuật");
    // An ASSERT, because index 7 is read next and a shorter list would be read past its end.
    ASSERT_EQ(SlotItems(page).size(), 8u);
    EXPECT_NE(SlotItems(page)[7], 0) << "the first treasure fills all eight";
    Tap(Text("Kho 2"));
    EXPECT_EQ(page.ChosenTreasure(), 102);
    // The second treasure leaves slots 5 to 7 without an item. Writing just its own items would
    // leave those of the first treasure showing there.
    const std::vector<std::int64_t> shown = SlotItems(page);
    EXPECT_NE(shown[4], 0);
    EXPECT_EQ(shown[5], 0);
    EXPECT_EQ(shown[6], 0);
    EXPECT_EQ(shown[7], 0);
}

TEST_F(TreasureJourney, TheTreasureShopOpensOnItsTenthTreasure) {
    CuaHangKhoBau& shop = Open<CuaHangKhoBau>("Kho báu");
    EXPECT_EQ(shop.ChosenTreasure(), 210);
    Tap(Text("Kho 1"));
    EXPECT_EQ(shop.ChosenTreasure(), 201);
    // Going to another tab and back must drop the choice of 201. The same reference is read
    // afterwards, so the page has to live on while another tab is shown.
    Tap(Text("Thiên phú"));
    Tap(Text("Kho báu"));
    EXPECT_EQ(shop.ChosenTreasure(), 210) << "each opening lands there again";
}

} // namespace
} // namespace solvarin
