/*
 * Plays through the shop as a customer: opening it from the HUD, an NPC or the shop key, changing
 * shelves, and buying through the quantity dialog. A purchase goes from an offer's card to the
 * dialog, from there as a request to the sandbox server, and back as changes in the client's
 * inventory, where the tests compare goods and money with the amounts read beforehand. The limits
 * and wording of the count are checked both through the dialog and directly on the functions that
 * read and describe it.
 */
#include "core/items/EquipData.hpp"
#include "core/items/ItemInfo.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "items/shop/PopupShop.hpp"
#include "sandbox/world/Bag.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/model/MissionData.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

#include <set>

namespace solvarin {
namespace {

// Item ids of the currencies in which the shelves sell. Held reads them as balances and not as
// things in the bag.
constexpr std::int32_t Silver = 1, Diamond = 2, Gold = 5, ActivityPoints = 72;
constexpr std::int32_t Blacksmith = 5;

/// The shop, from the HUD's button and the NPCs' services.
class ShopJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("KhachHang", 1); }

    PopupShop& OpenShop() {
        Tap(Text("Cửa hàng"));
        WaitFor("PopupShop");
        return *Ui().Popups().Find<PopupShop>();
    }

    // Dereferences the popup without waiting, so it may be used only once the shop has been
    // opened.
    static PopupShop& Shop() { return *Ui().Popups().Find<PopupShop>(); }

    /// Taps the buy button of the card that shows the offer.
    void TapOffer(std::int32_t offer) {
        // The cards may not be laid out yet when a shelf has just been chosen, so the search is
        // repeated until one shows the offer. Nothing here scrolls: the offer must be among the
        // cards already on show.
        ItemShop* found = nullptr;
        WaitUntil(
            [&] {
                for (ItemShop* card : Ui().GetPopupLayer().GetComponentsInChildren<ItemShop>(Search::ActiveOnly)) {
                    if (card->Offer().id == offer) {
                        found = card;
                    }
                }
                return found != nullptr;
            },
            "the offer's card");
        // The cards share one node name, so a path could not single this one out. It is renamed
        // for the tap and gets its usual name back at once, or a later search by either name would
        // go wrong.
        found->GetNode().SetName("wanted");
        Tap("wanted/btnBuy");
        found->GetNode().SetName("ItemShop");
        WaitFor("popupBuyInShop");
    }

    /// A currency's amount, a stack's count in the bag, or the pieces of equipment there.
    static std::int64_t Held(std::int32_t item) {
        const MyInventory& inventory = Game().Inventory().GetMyInventory();
        if (MyInventory::IsCurrency(item)) {
            return inventory.LaySoLuongVatPham(item);
        }
        // Equipment lies in the bag piece by piece, so two bought pieces are two entries to count,
        // while other goods are one stack with a number. Adding both lets callers ask without
        // knowing which kind an item is.
        const auto pieces = std::ranges::count_if(inventory.GetListItem(ItemState::TUI_DO),
                                                  [item](const auto& piece) { return piece->infoId == item; });
        return pieces + inventory.LaySoLuongVatPham(ItemState::TUI_DO, item);
    }
};

TEST_F(ShopJourney, NoOfferOnAnyShelfHasItsNameOrPriceCutShort) {
    OpenShop();
    int seen = 0;
    for (const char* shelf : {"Vật phẩm", "Trang bị", "Bùa", "Trang phục", "Sự kiện", "Đệ tử", "Năng động"}) {
        Tap(Text(shelf));
        Wait(300ms);
        // Looked up afresh for each shelf, after a pause that gives its offers time to be laid
        // out.
        auto& list = *WaitFor("contentItem").GetComponent<ListView>();
        for (int index = 0; index < list.Count(); ++index) {
            // A cell is asked for only after the list has scrolled to it and run a frame, so that
            // offers below the visible part are built and measured too.
            list.ScrollTo(index);
            RunFrame();
            const Node* cell = list.CellAt(index);
            ASSERT_NE(cell, nullptr) << shelf << " " << index;
            for (Label* label : cell->GetComponentsInChildren<Label>(Search::ActiveOnly)) {
                EXPECT_FALSE(label->IsCut()) << shelf << ": " << label->Text();
            }
            ++seen;
        }
    }
    // Guards against a hollow pass: with empty shelves the loops above would check nothing and
    // still succeed.
    EXPECT_GT(seen, 40);
}

TEST_F(ShopJourney, EveryShelfSellsInItsCurrencyThroughTheQuantityDialog) {
    Server().Run([](sandbox::Game& game) {
        sandbox::Bag::Give(game, game.Players().front()->Me(), {{ActivityPoints, 500}, {Diamond, 5000}},
                           Enum_AddNewItems::HE_THONG);
    });
    Tap("PopupReward/btnClose");
    PopupShop& shop = OpenShop();
    EXPECT_EQ(shop.typeShop, TypeShop::VATPHAMMOI);

    // Every shelf: its first offer, bought twice over with the up arrow.
    const std::pair<const char*, TypeShop> shelves[] = {
        {"Vật phẩm", TypeShop::VATPHAMMOI},    {"Trang bị", TypeShop::TRANGBI}, {"Bùa", TypeShop::BUA},
        {"Trang phục", TypeShop::SKIN},        {"Sự kiện", TypeShop::SUKIEN},   {"Đệ tử", TypeShop::THUOCHA},
        {"Năng động", TypeShop::DIEMNANGDONG},
    };
    std::set<std::int32_t> currencies;
    for (const auto& [caption, kind] : shelves) {
        Tap(Text(caption));
        WaitUntil([&] { return shop.typeShop == kind; }, caption);
        ASSERT_FALSE(shop.Shown().empty()) << caption;
        // A copy, because the shop's own list may change while the purchase is under way, and the
        // id, price and number are needed until the end of the loop.
        const ItemShopJson offer = shop.Shown().front();
        currencies.insert(offer.priceType);
        const std::int64_t money = Held(offer.priceType);
        const std::int64_t held = Held(offer.infoId);
        TapOffer(offer.id);
        Tap("btnUpValue");
        EXPECT_EQ(TextOf("popupBuyInShop/inputField"), "2") << caption;
        Tap("btnXacNhan");
        // One purchase can hold several items, so a count of two brings twice the offer's number
        // for twice its price.
        WaitUntil([&] { return Held(offer.infoId) == held + 2 * offer.number; }, caption);
        EXPECT_EQ(Held(offer.priceType), money - 2 * offer.price) << caption;
        EXPECT_FALSE(Shows("popupBuyInShop"));
        // Not every purchase raises the reward popup, so it is closed only where it shows; left
        // open, it would stand over the next shelf.
        if (Shows("PopupReward")) {
            Tap("PopupReward/btnClose");
        }
    }
    EXPECT_THAT(currencies, testing::IsSupersetOf({Silver, Diamond, Gold, ActivityPoints}));
    // Of the 500 points given, two purchases at 50 each leave 400. The label must follow the
    // balance without the shop being opened again.
    EXPECT_EQ(TextOf("_txtDiemNangDong"), "400");

    const auto asked = Server().Requests(Request::SendBuyItem);
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_EQ(asked.back().shopType, 7);
    EXPECT_EQ(asked.back().Number, 2);
}

TEST_F(ShopJourney, TheCountIsKeptBetweenOneAndAThousandAndPricedInSixtyFourBits) {
    PopupShop& shop = OpenShop();
    constexpr std::int32_t StoneFor300Gold = 113;
    TapOffer(StoneFor300Gold);
    // At 300 gold apiece, three cost 900. The notice is rewritten as the count is typed, before
    // anything is confirmed.
    Type("popupBuyInShop/inputField", "3");
    EXPECT_THAT(TextOf("textNotice"), testing::HasSubstr("3 Đá công nghệ"));
    EXPECT_THAT(TextOf("textNotice"), testing::HasSubstr("900 Vàng"));

    // Out-of-range counts are corrected in the field itself: 0 becomes 1 and 5000 becomes 1000.
    // The arrows stop at the same two ends.
    Type("popupBuyInShop/inputField", "0");
    EXPECT_EQ(TextOf("popupBuyInShop/inputField"), "1");
    Tap("btnDownValue");
    EXPECT_EQ(TextOf("popupBuyInShop/inputField"), "1");
    Type("popupBuyInShop/inputField", "5000");
    EXPECT_EQ(TextOf("popupBuyInShop/inputField"), "1000");
    Tap("btnUpValue");
    EXPECT_EQ(TextOf("popupBuyInShop/inputField"), "1000");
    EXPECT_THAT(TextOf("textNotice"), testing::HasSubstr("300,000 Vàng"));

    // What no purse could pay is still named right: a thousand times a price past the 32-bit range.
    const ItemShopJson dear{.id = 9, .infoId = 45, .price = 3'000'000'000, .priceType = Gold, .number = 3};
    // Both products are checked: 1000 times 3 items is 3000, and 1000 times 3,000,000,000 is
    // 3,000,000,000,000, which needs 64 bits.
    EXPECT_THAT(ShopCount::Notice(dear, "Đá", 1000),
                testing::HasSubstr("3000 Đá</color> với giá<color=#FF1919> 3,000,000,000,000 Vàng"));
    // Zero-width spaces around the digits are dropped and a negative number is raised to 1, but a
    // stray letter yields no value at all, which is different from a count of 1.
    EXPECT_EQ(ShopCount::Read("\u200B12\u200B"), 12);
    EXPECT_EQ(ShopCount::Read("-4"), 1);
    EXPECT_EQ(ShopCount::Read("12a"), std::nullopt);

    // Text that is no number leaves the count as it was; too dear a purchase is refused by the server alone.
    Type("popupBuyInShop/inputField", "");
    // The field is empty, yet the last valid count of 1000 is still what gets sent. The dialog
    // does not hold the purchase back for lack of gold; the refusal comes as the server's reply.
    Tap("btnXacNhan");
    WaitFor(Text("Không đủ Vàng"));
    ASSERT_EQ(Server().Requests(Request::SendBuyItem).size(), 1u);
    EXPECT_EQ(Server().Requests(Request::SendBuyItem)[0].Number, 1000);
    EXPECT_EQ(shop.typeShop, TypeShop::VATPHAMMOI);
}

TEST_F(ShopJourney, AnNpcOpensItsShelfAndTheShopKeyStillOpensTheShop) {
    Ui().Popups().ShowNpcChat1(Blacksmith, QuestButton::Hidden, nullptr);
    Tap(Text("Trang bị"));
    WaitFor("PopupShop");
    EXPECT_EQ(Shop().typeShop, TypeShop::TRANGBI);
    EXPECT_EQ(Shop().Shown().size(), 10u);

    // The NPC's shelf leaves the key's flag unset: the key shows the shop again, on the first shelf.
    PressKey(Key::F4);
    WaitUntil([] { return Shop().typeShop == TypeShop::VATPHAMMOI; }, "the first shelf");
    EXPECT_TRUE(Shows("PopupShop"));

    // Closed by its button, the shop opens again at the first press of its key.
    Tap("PopupShop/btnClose");
    WaitUntilGone("PopupShop");
    PressKey(Key::F4);
    WaitFor("PopupShop");
    Tap("PopupShop/btnClose");
    WaitUntilGone("PopupShop");

    Ui().Popups().ShowShopDiemNangDong();
    // The points label belongs to this shelf alone: it shows here and must be gone once the charms
    // take its place in the same window.
    WaitUntil([] { return Shop().typeShop == TypeShop::DIEMNANGDONG; }, "the exchange of points");
    EXPECT_TRUE(Shows("_txtDiemNangDong"));
    Ui().Popups().ShowShopBua();
    WaitUntil([] { return Shop().typeShop == TypeShop::BUA; }, "the charms");
    EXPECT_FALSE(Shows("_txtDiemNangDong"));
}

} // namespace
} // namespace solvarin
