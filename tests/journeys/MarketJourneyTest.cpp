/*
 * Plays the consignment market from both sides: browsing and filtering, buying, selling,
 * withdrawing and extending a listing. Taps drive the client, whose tabs give the rows on show,
 * while the sandbox server tells which requests arrived and lets a journey change its world
 * directly. A second client acts as the buyer where a sale needs another player. Requests, answers
 * and gold travel between client and server, so most checks wait for a state before reading the
 * values that depend on it.
 */
#include "core/Config.hpp"
#include "items/market/KyGuiRows.hpp"
#include "items/market/KyGuiTabSell.hpp"
#include "items/market/PopupKyGui.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Market.hpp"
#include "tests/support/Journey.hpp"
#include "tests/support/SecondClient.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Bread = 38, TrainingHat = 2001;

/// The consignment market, from the HUD's button.
class MarketJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("MayTrang", 1); }

    void OpenMarket() {
        Tap(Text("Ký gửi"));
        WaitUntil([] { return !BuyRows().empty(); }, "the listings");
    }

    /// The listings of the page on show, also those scrolled out of sight.
    static std::vector<ItemKiGuiPB> BuyRows() {
        const auto* tab = Ui().GetPopupLayer().GetComponentInChildren<KyGuiTabBuy>(Search::ActiveOnly);
        // With no such tab active the list is empty, not an error, so a wait polling it just goes
        // on until the tab is there and filled.
        return tab ? tab->Listings() : std::vector<ItemKiGuiPB>{};
    }

    static std::vector<ItemKiGuiPB> OwnRows() {
        const auto* tab = Ui().GetPopupLayer().GetComponentInChildren<KyGuiTabSell>(Search::ActiveOnly);
        return tab ? tab->Listings() : std::vector<ItemKiGuiPB>{};
    }

    static std::vector<std::int64_t> Prices() {
        std::vector<std::int64_t> prices;
        for (const ItemKiGuiPB& row : BuyRows()) {
            prices.push_back(row.Price);
        }
        return prices;
    }

    // Needs at least one list request to have been sent, which holds once the listings are on
    // show. In the checks below Value1 and Value2 are the level and quality filters with -1 for
    // none, Value3 the price order, Value4 the page and Value5 the kind, 1 for equipment and 2 for
    // other items.
    static PBIntIntIntIntInt LastAsked(sandbox::Sandbox& server) {
        return server.Requests(Request::PlayerGetKyGuiEquipList).back();
    }

    /// Taps the item in the grid of what may be consigned, then the consign button of its popup.
    void Consign(std::int32_t infoId, const std::string& popup) {
        ItemSlotUI* found = nullptr;
        WaitUntil(
            [&] {
                for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
                    // The state is checked along with the id, because a slot elsewhere may show
                    // the same item without offering it for consignment.
                    if (slot->idInfoItem == infoId && slot->GetState() == ItemState::SALE_KY_GUI) {
                        found = slot;
                    }
                }
                return found != nullptr;
            },
            "the item in the grid");
        found->GetNode().SetName("wanted");
        Tap("wanted/thisBtn");
        // The name is given back before going on, so that a second call in the same journey finds
        // a single "wanted" slot.
        found->GetNode().SetName("ItemSlot");
        Tap(popup + "/btnUse");
    }

    // This is the client's own count, which follows the server's only after an update; a change
    // made by another player has to be waited for.
    std::int64_t Gold() const { return Game().Inventory().GetMyInventory().MoneyGold(); }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }
};

TEST_F(MarketJourney, MoreThanAHundredListingsAreLeafedThroughByKindFilterAndPage) {
    OpenMarket();
    // Ten rows to a page, eight pages and two rows on the last make 7 * 10 + 2 = 72 pieces of
    // equipment. The five pages of other items below add at least 41, which takes the market past
    // a hundred.
    EXPECT_EQ(BuyRows().size(), 10);
    EXPECT_EQ(TextOf("tabBuy/selectPage/lastPage"), "8");
    Tap("tabBuy/selectPage/lastPage/buttonClick");
    WaitUntil([] { return BuyRows().size() == 2; }, "the last page");
    EXPECT_EQ(LastAsked(Server()).Value4, 8);

    // Another kind: the level and quality filters go, the page count is the new list's.
    Tap(Text("Vật phẩm"));
    // The request alone would be too early, since the old rows stay until the answer comes. The
    // last page held two rows, so ten of them show that the new list is in.
    WaitUntil([&] { return LastAsked(Server()).Value5 == 2 && BuyRows().size() == 10; }, "the other items");
    EXPECT_EQ(LastAsked(Server()).Value1, -1);
    EXPECT_EQ(LastAsked(Server()).Value2, -1);
    EXPECT_EQ(TextOf("tabBuy/selectPage/lastPage"), "5");

    // The filter: cheapest first, applied only when accepted.
    Tap("btnLoc");
    Tap("priceLowToHight");
    Tap("btnAccecp");
    Tap("popupBoLoc/btnClose");
    WaitUntil([&] { return LastAsked(Server()).Value3 == 1; }, "the price order");
    // The wait above ends when the server has the request; this pause lets its answer reach the
    // rows before their prices are read.
    Wait(300ms);
    EXPECT_TRUE(std::ranges::is_sorted(Prices()));

    // Reopened on other items, the window asks for them and then for equipment: the equipment's count stands.
    Tap("PopupKyGui/btnClose");
    OpenMarket();
    // The listings that ended the wait in OpenMarket may be those of the first question, so the
    // second gets time to be answered too.
    Wait(500ms);
    EXPECT_EQ(LastAsked(Server()).Value5, 1);
    EXPECT_EQ(TextOf("tabBuy/selectPage/lastPage"), "8");
}

TEST_F(MarketJourney, APurchaseQuestionGoesFirstOnEscapeAndWithTheMarketWhenItCloses) {
    OpenMarket();
    const auto ask = [this] {
        Tap("btnBuy");
        WaitFor(Text("Bạn có muốn mua"));
        // Its buttons answer once it has slid in.
        Wait(400ms);
    };
    ask();
    PressKey(Key::Escape);
    WaitUntilGone(Text("Bạn có muốn mua"));
    EXPECT_TRUE(Shows("PopupKyGui/btnClose")) << "the question, in front, goes first";
    EXPECT_TRUE(Server().Requests(Request::PlayerBuyKyGuiItem).empty());

    ask();
    // The market is closed by code while the question still stands in front of it. The question
    // must go with it, and the count that blocks input must come back to 0, or the player could
    // not move afterwards.
    Ui().Popups().Close<PopupKyGui>();
    WaitUntilGone(Text("Bạn có muốn mua"));
    WaitUntil([] { return Game().IsCantGetInput() == 0; }, "the world free again");
    // The server's requests are not forgotten between the two rounds, so this covers both
    // questions.
    EXPECT_TRUE(Server().Requests(Request::PlayerBuyKyGuiItem).empty());
}

TEST_F(MarketJourney, AConsignedPieceIsBoughtByAnotherPlayerAndPaysItsSellerLessTheCommission) {
    OpenMarket();
    Tap(Text("Bán"));
    Consign(TrainingHat, "PopupShowInfoEquip");
    Type("saleEquipSetup/inputField_Price", "100");
    Tap("saleEquipSetup/btnXacNhan");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return OwnRows().size() == 1; }, "the listing");
    // The id is kept to recognise this very listing after the sale, whatever else the tab may show
    // by then.
    const std::int64_t listing = OwnRows().front().Id;
    // Read once the listing is up, so that the later difference holds the proceeds alone.
    const std::int64_t gold = Gold();

    // The newest and the cheapest piece of the market is this one: its row is the first in either order.
    SecondClient& buyer = StartSecondClient();
    // The buyer's steps are one command to a line. Sorting by price puts the hat on top, so that
    // the first "btnBuy" belongs to it, and the wait for its name comes before the purchase.
    buyer.Play(
        "enter-world NguoiMua\ntap \"Ký gửi\"\nwait-for btnBuy 20\ntap btnLoc\n"
        "tap priceLowToHight\ntap btnAccecp\ntap popupBoLoc/btnClose\nwait-for \"Mũ Tập Sự\" 30\ntap btnBuy\n"
        "tap \"Đồng ý\"\nwait-for \"Đã mua\" 20");
    buyer.Finish();
    // Of the price of 100 the seller receives 90: the commission keeps a tenth. The wait is given
    // 20 seconds as the payment starts from another client's purchase.
    WaitUntil([&] { return Gold() == gold + 90; }, "the seller's gold", 20s);
    const bool bought = Server().Run([&](sandbox::Game& game) {
        const sandbox::Character* who = game.FindCharacter(std::string_view("NguoiMua"));
        // A buyer the server does not know yields false here, instead of a null pointer being
        // followed.
        return who && std::ranges::find(who->bag.Equips, TrainingHat, &EquipPB::infoId) != who->bag.Equips.end();
    });
    EXPECT_TRUE(bought);
    Tap("PopupReward/btnClose");
    Tap(Text("Vật phẩm"));
    Tap(Text("Trang bị"));
    WaitUntil([&] { return std::ranges::none_of(OwnRows(), [&](const auto& row) { return row.Id == listing; }); },
              "the sold listing gone");
}

TEST_F(MarketJourney, AListingIsWithdrawnOrOnceItsTimeIsUpExtended) {
    OpenMarket();
    Tap(Text("Bán"));
    Tap(Text("Vật phẩm"));
    const std::int64_t bread = Held(Bread);
    Consign(Bread, "PopupShowInfoItem");
    Type("saleItemSetup/inputField_Count", "999");
    // The field cuts the count down to the stock: 999 typed becomes the number of breads held.
    EXPECT_EQ(TextOf("saleItemSetup/inputField_Count"), std::to_string(bread)) << "no more than is held";
    Type("saleItemSetup/inputField_Count", "5");
    Type("saleItemSetup/inputField_Price", "0");
    // A price of 0 is raised to 1, the lowest the field takes.
    EXPECT_EQ(TextOf("saleItemSetup/inputField_Price"), "1");
    Type("saleItemSetup/inputField_Price", "300");
    Tap("saleItemSetup/btnXacNhan");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return OwnRows().size() == 1; }, "the listing");
    // Consigned goods leave the bag as soon as they are listed, not when they are sold;
    // withdrawing brings the five back below.
    EXPECT_EQ(Held(Bread), bread - 5);

    Tap("btnUnSale");
    Tap(Text("Đồng ý"));
    WaitFor(Text("Huỷ bán vật phẩm thành công"));
    WaitUntil([&] { return OwnRows().empty() && Held(Bread) == bread; }, "the bread back");

    // Put up again at the count shown, whatever the listing before took, and left until its day is over.
    Consign(Bread, "PopupShowInfoItem");
    EXPECT_EQ(TextOf("saleItemSetup/inputField_Count"), "1");
    Type("saleItemSetup/inputField_Price", "300");
    Tap("saleItemSetup/btnXacNhan");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return OwnRows().size() == 1; }, "the listing");
    EXPECT_EQ(Server().Requests(Request::PlayerSaleKyGui).back().Value1, 1);
    EXPECT_EQ(Held(Bread), bread - 1);
    Server().Run([](sandbox::Game& game) {
        for (sandbox::Listing& listing : game.State<sandbox::Market>().listings) {
            // Setting the end to the present makes every listing run out at once, without waiting
            // a day. The change runs inside the server's game, where the listings are kept.
            listing.endsAt = game.Now();
        }
        // The player is given exactly the price of an extension, so that it can be paid whatever
        // was held before.
        sandbox::Bag::Give(game, game.Players().front()->Me(), {{sandbox::Currency::Gold, Config::priceSaleMarket}},
                           Enum_AddNewItems::HE_THONG);
    });
    // The gift opens a reward popup, which is closed before the tabs are tapped again.
    Tap("PopupReward/btnClose");
    Tap(Text("Trang bị"));
    Tap(Text("Vật phẩm"));
    WaitFor("btnSale");
    EXPECT_FALSE(Shows("btnUnSale"));
    // Taken after the gift, so that the only difference left is the price of the extension.
    const std::int64_t gold = Gold();
    Tap("btnSale");
    Tap(Text("Đồng ý"));
    WaitFor(Text("Gia hạn thành công"));
    WaitFor("btnUnSale");
    EXPECT_EQ(Gold(), gold - Config::priceSaleMarket);
}

} // namespace
} // namespace solvarin
