/*
 * Spends items from the bag on screen, turning fragments into a chest or an aura and sending
 * tickets as diamonds to another player, with a sandbox server behind the client. Steps are taps
 * and typed text; results are read from the client's inventory for the player and from the
 * server's bags for the bots that receive. The helpers form a chain: Give stocks the bag,
 * UseFromBag opens an item's popup from its slot, and Exchange goes on inside that popup.
 * FirstGiftJourney starts without the gifts and has to buy its tickets first.
 */
#include "items/exchange/ExchangeRows.hpp"
#include "items/shop/PopupShop.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::HasSubstr;

constexpr std::int32_t ChestFragment = 235, AuraFragment = 17390, DiamondTicket = 238;
constexpr std::int32_t FourfoldChest = 804, FirstAura = 39001;

/// Gift tickets and fragments from the bag, as a player would use them.
class GiftAndExchangeJourney : public Journey {
protected:
    // The amounts are the starting point of the sums below: 45 - 20 = 25 chest fragments, 120 - 50
    // = 70 aura fragments, 5 - 3 = 2 tickets.
    void SetUp() override {
        EnterWorld("MayTrang", 1);
        Give({{ChestFragment, 45}, {AuraFragment, 120}, {DiamondTicket, 5}});
    }

    // The list must not be empty, since its last entry is the one waited for. The reward popup is
    // closed here so that a test starts with a clear screen.
    void Give(const std::vector<GeneralItemPB>& items) {
        Server().Run([&](sandbox::Game& game) {
            sandbox::Character& me = game.Players().front()->Me();
            sandbox::Bag::Give(game, me, items, Enum_AddNewItems::HE_THONG);
        });
        WaitUntil([&] { return Held(items.back().infoId) >= items.back().Number; }, "the gifts");
        Tap("PopupReward/btnClose");
    }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    // Looks only at active slots in the bag state, so the same item shown elsewhere in a popup is
    // not taken for it. Gives null while no such slot is on show.
    static ItemSlotUI* SlotOf(std::int32_t infoId) {
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->idInfoItem == infoId && slot->GetState() == ItemState::TUI_DO) {
                return slot;
            }
        }
        return nullptr;
    }

    /// Opens the bag through a filter, on its last page when asked, and taps the button of the item's popup.
    void UseFromBag(std::int32_t infoId, std::string_view button, std::string_view filter = "Vật phẩm",
                    bool lastPage = false) {
        // The window may still be open from an earlier use, so it is opened only when it is not
        // shown.
        if (!Shows("PopupCharacter")) {
            Tap("BtnShowPopup");
        }
        Tap(Text(std::string(filter)));
        if (lastPage) {
            Drag("HanhTrang/scollView", {-600, 0});
            Wait(500ms);
        }
        WaitUntil([=] { return SlotOf(infoId) != nullptr; }, "the item's slot");
        Node& slot = SlotOf(infoId)->GetNode();
        // Slots share one name, so the wanted one is renamed for the tap's path and gets its old
        // name back at once; otherwise a later use would find two nodes called "wanted".
        slot.SetName("wanted");
        Tap("wanted/thisBtn");
        slot.SetName("ItemSlot");
        Tap(Text(std::string(button)));
    }

    /// Taps the exchange button of the row that gives the item.
    void Exchange(std::int32_t output) {
        const auto rows = Ui().GetPopupLayer().GetComponentsInChildren<ItemPopupDoiHaoQuang>(Search::ActiveOnly);
        const auto row = std::ranges::find(rows, output, &ItemPopupDoiHaoQuang::idVp);
        // A failed assertion leaves this helper alone, not the test that called it, but it does
        // keep the end iterator from being dereferenced below.
        ASSERT_NE(row, rows.end());
        (*row)->GetNode().SetName("wantedRow");
        Tap("wantedRow/btnTrade");
        (*row)->GetNode().SetName("ItemPopupDoiHaoQuang");
        Tap(Text("Đồng ý"));
        // What the exchange gave is shown.
        Tap("PopupReward/btnClose");
    }

    // The id that players type into the gift popup is idShow, not the bot's own Id, and it is
    // looked up in the server's game.
    std::int64_t ShownId(const sandbox::Bot& bot) {
        return Server().Run([&](sandbox::Game& game) { return game.FindCharacter(bot.Id())->main.idShow; });
    }

    std::int64_t Diamonds(const sandbox::Bot& bot) {
        return Server().Run([&](sandbox::Game& game) {
            return sandbox::Bag::Count(*game.FindCharacter(bot.Id()), sandbox::Currency::Diamond);
        });
    }
};

TEST_F(GiftAndExchangeJourney, FragmentsBecomeAChestAndAnAura) {
    UseFromBag(ChestFragment, "Sử dụng");
    WaitFor("PopupDoiVp");
    EXPECT_EQ(TextOf("PopupDoiVp/txtCurentValue"), "Đang có: 45 Mảnh rương hoàn mỹ");
    Exchange(FourfoldChest);
    // One chest costs 20 fragments: 45 - 20 = 25.
    WaitUntil([] { return Held(ChestFragment) == 25 && Held(FourfoldChest) == 1; }, "the chest");
    WaitFor(Text("Đang có: 25 Mảnh rương hoàn mỹ"));
    Tap("PopupDoiVp/btnClose");

    UseFromBag(AuraFragment, "Ghép", "Tất cả", true);
    EXPECT_EQ(TextOf("PopupDoiHaoQuang/txtTitle"), "Đổi Hào Quang");
    Exchange(FirstAura);
    // One aura costs 50 fragments: 120 - 50 = 70.
    WaitFor(Text("Đang có: 70 Mảnh hào quang"));
}

TEST_F(GiftAndExchangeJourney, DiamondsGoToThePlayerWhoseIdWasChecked) {
    sandbox::Bot friendly{Server(), "NguoiNhan"};
    sandbox::Bot other{Server(), "NguoiKhac"};
    const std::int64_t before = Diamonds(friendly), othersBefore = Diamonds(other);
    UseFromBag(DiamondTicket, "Sử dụng");
    WaitFor("popupSendKc");

    // A name found for one id, then another id typed: the name no longer stands.
    Type("inputField_IdPlayer", std::to_string(ShownId(friendly)));
    Tap("btnCheckId");
    WaitFor(Text("NguoiNhan"));
    Type("inputField_IdPlayer", std::to_string(ShownId(other)));
    Type("inputField_GifCount", "3");
    Tap("btnDoiMk");
    // The count of 3 is within the 5 tickets held and is accepted further down unchanged, so the
    // refusal can only come from the id.
    WaitFor(Text("Thông tin không hợp lệ"));

    Type("inputField_IdPlayer", std::to_string(ShownId(friendly)));
    Tap("btnCheckId");
    WaitFor(Text("NguoiNhan"));
    Tap("btnDoiMk");
    // Each ticket is worth 10 diamonds, so 3 tickets give 30. The count typed before the refusal
    // still stands in its field.
    EXPECT_THAT(TextOf(Text("Bạn có muốn gửi")), HasSubstr("30 kim cương tới NguoiNhan"));
    Tap(Text("Đồng ý"));
    WaitUntil([&] { return Held(DiamondTicket) == 2; }, "the tickets sent");
    EXPECT_EQ(Diamonds(friendly), before + 30);
    // The id of the other player was typed but never checked, so nothing may have reached that
    // bag.
    EXPECT_EQ(Diamonds(other), othersBefore);
}

TEST_F(GiftAndExchangeJourney, AGiftsWorthIsCountedBeyondTheLimitOfItsTickets) {
    sandbox::Bot friendly{Server(), "NguoiNhan"};
    UseFromBag(DiamondTicket, "Sử dụng");
    Type("inputField_IdPlayer", std::to_string(ShownId(friendly)));
    Tap("btnCheckId");
    WaitFor(Text("NguoiNhan"));
    Type("inputField_GifCount", "999999999");
    Tap("btnDoiMk");
    // 999,999,999 tickets at 10 diamonds are 9,999,999,990, which no 32-bit integer holds; a
    // narrower product would show a wrong sum here.
    EXPECT_THAT(TextOf(Text("Bạn có muốn gửi")), HasSubstr("9999999990 kim cương"));
    Tap(Text("Từ chối"));
    Wait(500ms);
    EXPECT_EQ(Held(DiamondTicket), 5);
}

/// A character with no gift ticket, which buys its own where the item guide says.
class FirstGiftJourney : public GiftAndExchangeJourney {
protected:
    // Replaces the base's SetUp without calling it, so no gifts are given and the bag starts with
    // 0 tickets.
    void SetUp() override { EnterWorld("NguoiTang", 1); }
};

TEST_F(FirstGiftJourney, ATicketBoughtInTheShopSendsItsDiamonds) {
    sandbox::Bot friendly{Server(), "NguoiNhan"};
    const std::int64_t before = Diamonds(friendly);
    const std::int64_t diamonds = Held(sandbox::Currency::Diamond);
    ASSERT_EQ(Held(DiamondTicket), 0);

    Tap(Text("Cửa hàng"));
    WaitFor("PopupShop");
    ItemShop* card = nullptr;
    // The shelf may fill some frames after the popup shows, so the search is repeated until a card
    // offers the ticket.
    WaitUntil(
        [&] {
            for (ItemShop* each : Ui().GetPopupLayer().GetComponentsInChildren<ItemShop>(Search::ActiveOnly)) {
                if (each->Offer().infoId == DiamondTicket) {
                    card = each;
                }
            }
            return card != nullptr;
        },
        "the ticket on the first shelf");
    card->GetNode().SetName("wanted");
    Tap("wanted/btnBuy");
    card->GetNode().SetName("ItemShop");
    // One step up makes the purchase 2 tickets, which at 10 diamonds each accounts for the 20
    // taken below.
    Tap("btnUpValue");
    Tap("btnXacNhan");
    WaitUntil([] { return Held(DiamondTicket) == 2; }, "the tickets bought");
    EXPECT_EQ(Held(sandbox::Currency::Diamond), diamonds - 20);
    // The reward popup is not required here: the test goes on with or without it.
    if (Shows("PopupReward")) {
        Tap("PopupReward/btnClose");
    }
    Tap("PopupShop/btnClose");

    UseFromBag(DiamondTicket, "Sử dụng");
    WaitFor("popupSendKc");
    Type("inputField_IdPlayer", std::to_string(ShownId(friendly)));
    Tap("btnCheckId");
    WaitFor(Text("NguoiNhan"));
    Type("inputField_GifCount", "2");
    Tap("btnDoiMk");
    Tap(Text("Đồng ý"));
    WaitUntil([] { return Held(DiamondTicket) == 0; }, "the tickets sent");
    // Both tickets are sent, 2 * 10 = 20 diamonds, exactly what they cost in the shop.
    EXPECT_EQ(Diamonds(friendly), before + 20);
}

} // namespace
} // namespace solvarin
