/*
 * Buys the newbie packs with gems and with money and checks what is paid, given, marked and
 * refused. Packs are opened from the HUD or straight through the popup manager; purchases are read
 * from the server's requests, and their results from the client's inventory and progress. The
 * fixture takes the browser's place, so that a payment page's address is recorded in a list that
 * the money journey then reads.
 */
#include "engine/platform/Browser.hpp"
#include "engine/platform/Http.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/shop/PopupChangeAtm.hpp"
#include "items/shop/PopupQuaTanThu.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/ProgressState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Diamond = 2, Gems = 4;
constexpr std::int32_t FirstPack = 504, SecondPack = 505;

/// The newbie packs and the choice of payment, from the HUD's button.
class PackJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("TanThu", 1);
        // Addresses are caught here instead of opening a browser, and true reports each as opened.
        Service<Browser>().SetLauncher([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }

    void OpenPacks() {
        Tap(Text("Tân thủ"));
        WaitFor("PopupQuaTanThu");
    }

    /// Taps the button of that name on the pack, counted from 0.
    void TapOnPack(const std::string& name, int pack) { Tap(Nth("PopupQuaTanThu/" + name, pack + 1)); }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    std::vector<std::string> opened;
};

TEST_F(PackJourney, APackBoughtWithGemsIsMarkedAndCannotBeBoughtTwice) {
    Server().Run([](sandbox::Game& game) {
        // The gems are given on the server, as a gift of 1000, so that the pack's 200 can be paid.
        sandbox::Bag::Give(game, game.Players().front()->Me(), {{Gems, 1000}}, Enum_AddNewItems::HE_THONG);
    });
    Tap("PopupReward/btnClose");
    OpenPacks();
    // The popup asks the server which packs are bought; buying begins only after that question has
    // arrived.
    WaitUntil([&] { return !Server().Requests(Request::VipData).empty(); }, "the question of the packs bought");
    const std::int64_t gems = Held(Gems);
    const std::int64_t diamonds = Held(Diamond);

    TapOnPack("btnBuyGem", 0);
    WaitUntil([] { return Game().Progress().MyVIP.listTanThus.size() == 1; }, "the pack bought");
    EXPECT_EQ(Held(Gems), gems - 200);
    // The diamonds are waited for on their own, since they may arrive after the pack is already
    // marked as bought.
    WaitUntil([&] { return Held(Diamond) == diamonds + 200; }, "the pack's diamonds");
    Tap("PopupReward/btnClose");
    WaitFor(Text("Đã mua"));
    ASSERT_EQ(Server().Requests(Request::RequestGoiNap).size(), 1u);
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap)[0].Key, FirstPack);
    // The request carries the pack's id as its key and the way of paying as its value: 4 for gems
    // here, 1 for money in the journey below.
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap)[0].Value, 4);

    // The bought pack keeps only its money button; the other packs keep both.
    const auto shownNamed = [](std::string_view name) {
        const auto buttons = Ui().GetPopupLayer().GetComponentsInChildren<Button>(Search::ActiveOnly);
        return std::ranges::count_if(buttons, [name](Button* button) { return button->GetNode().Name() == name; });
    };
    // Five packs are on show: one bought leaves four gem buttons, and all five money buttons.
    EXPECT_EQ(shownNamed("btnBuyGem"), 4);
    EXPECT_EQ(shownNamed("btnBuy"), 5);

    // Bought by another way, the server still refuses a second one.
    Ui().Popups().ShowPopupChangeAtm(20000, 200, PAY_MENT_TYPE::NAP_TAN_THU, FirstPack);
    Tap("popupChangeAtm/btnBuy");
    WaitFor(Text("Bạn đã mua gói này"));
    // Still only one payment of 200 is missing, so the refusal took nothing.
    EXPECT_EQ(Held(Gems), gems - 200);
}

TEST_F(PackJourney, APackPaidWithMoneyLeadsToTheSandboxsPageWhichTakesNothing) {
    OpenPacks();
    TapOnPack("btnBuy", 1);
    WaitFor("popupChangeAtm");
    EXPECT_EQ(TextOf("popupChangeAtm/txtMoney"), "50,000 VND");
    EXPECT_EQ(TextOf("popupChangeAtm/txtNgoc"), "500");
    Tap("popupChangeAtm/btnNap");
    WaitUntilGone("popupChangeAtm");
    WaitUntil([&] { return !opened.empty(); }, "the payment page");
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Key, SecondPack);
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Value, 1);
    // The address was passed to the launcher by the client, and must belong to the sandbox's own
    // account server.
    EXPECT_THAT(opened.front(), testing::StartsWith(Server().AccountUrl()));

    // The recorded page is fetched for real, and its text has to say that no payment is collected.
    HttpTransfer page({.url = opened.front()});
    WaitUntil([&] { return page.IsDone(); }, "the page");
    EXPECT_THAT(page.Response().body, testing::HasSubstr("không có khoản thanh toán nào được thu"));
    EXPECT_TRUE(Game().Progress().MyVIP.listTanThus.empty()) << "nothing given for nothing paid";
}

TEST_F(PackJourney, TheWorldOpensWithThePacksUntilAllFiveAreBought) {
    // Nothing was tapped to open it: entering the world with packs still to buy brings the popup
    // up by itself.
    EXPECT_NE(Ui().Popups().Find<PopupQuaTanThu>(), nullptr) << "the packs greeted the newcomer";
    // A record that names the packs bought marks them, and ids of no pack mark nothing.
    EXPECT_EQ(PopupQuaTanThu::PackOf(501), 2);
    EXPECT_EQ(PopupQuaTanThu::PackOf(504), 0);
    EXPECT_EQ(PopupQuaTanThu::PackOf(506), -1);
    Ui().Popups().ShowPopupQuaTanThu(VipDataPB{.listTanThus = {501, 502, 503, 504, 9}});
    WaitFor("PopupQuaTanThu");
    const auto marks = [] {
        const auto labels = Ui().GetPopupLayer().GetComponentsInChildren<Label>(Search::ActiveOnly);
        return std::ranges::count_if(labels, [](Label* mark) { return mark->GetNode().Name() == "colected"; });
    };
    // Five ids were given, but 9 belongs to no pack, so four marks appear.
    EXPECT_EQ(marks(), 4);
    Tap("PopupQuaTanThu/btnClose");

    // With all five bought, coming back into the world shows none.
    Server().Run([](sandbox::Game& game) {
        for (auto& [id, character] : game.Characters()) {
            // Written to the server's characters, so the purchases outlive the client that is
            // stopped next.
            character.vip.listTanThus = {501, 502, 503, 504, 505};
        }
    });
    StopClient();
    EnterWorld("TanThu", 1);
    // The popup would need a moment to appear; looking for it at once could pass merely by being
    // too early.
    Wait(500ms);
    EXPECT_EQ(Ui().Popups().Find<PopupQuaTanThu>(), nullptr);
}

} // namespace
} // namespace solvarin
