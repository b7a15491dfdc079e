/*
 * Drives the paid offers of the events window by tapping the client's interface, then checks the
 * requests that reach the sandbox server and the state that comes back to the client. Purchases
 * with diamonds or gems are followed until the held amounts and the marks change; purchases with
 * money are followed only as far as the payment page, whose address the fixture records instead of
 * opening. Other tests hand records straight to a tab, to reach values that play would be slow to
 * produce. Most checks wait on a condition, because an answer arrives some frames after the tap
 * that asked for it.
 */
#include "engine/platform/Browser.hpp"
#include "engine/platform/Http.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/shop/events/NapTien.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/shop/events/SieuKhuyenMai.hpp"
#include "items/shop/events/TabGoiNapTet.hpp"
#include "items/shop/events/TabNapHoanTra.hpp"
#include "items/shop/events/TabNapThe.hpp"
#include "items/shop/events/TabNapTuan.hpp"
#include "items/shop/events/TabPackList.hpp"
#include "items/shop/events/idle/PopupMoney.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/ProgressState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Silver = 1, Diamond = 2, Gems = 4;
constexpr std::int32_t WeeklyDiamondPack = 1201, SoldierDiamondPack = 1401, SoldierMoneyPack = 1402;

/// The promotions and the top-up of the events window, from the HUD.
class PromotionJourney : public Journey {
protected:
    // Replaces the browser launcher with one that records the address and reports success, so a
    // money purchase leaves something to check without starting a real browser.
    void SetUp() override {
        EnterWorld("KhuyenMai", 1);
        Service<Browser>().SetLauncher([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }

    // Puts the items in the bag on the sandbox's side, then closes the reward popup that the gift
    // raises on the client. Without that tap the popup would still stand over the HUD when the
    // test goes on.
    void Give(std::int32_t item, std::int64_t count) {
        Server().Run([=](sandbox::Game& game) {
            sandbox::Bag::Give(game, game.Players().front()->Me(), {{item, count}}, Enum_AddNewItems::HE_THONG);
        });
        Tap("PopupReward/btnClose");
    }

    static PopupSuKien& Events() { return *Ui().Popups().Find<PopupSuKien>(); }

    void OpenEvents(std::string_view page) {
        Tap(Text("Sự kiện"));
        WaitFor("PopupSuKien");
        Tap(Text(std::string(page)));
    }

    // The promotions are one page of the events window and carry tabs of their own, so the page
    // has to be up before the inner tab is tapped.
    void OpenPromotions(std::string_view tab) {
        OpenEvents("Khuyến mãi");
        WaitFor("SieuKhuyenMai");
        Tap(Text(std::string(tab)));
    }

    // Looks only among active nodes, so a page hidden behind another tab is not returned. Callers
    // dereference the result at once, which means the page must already be showing.
    template <class Page>
    static Page* Find() {
        return Ui().GetPopupLayer().GetComponentInChildren<Page>(Search::ActiveOnly);
    }

    /// Taps the button of that name on the pack, counted from 0.
    void TapOnPack(const std::string& name, int pack) { Tap(Nth("PopupSuKien/" + name, pack + 1)); }

    // Lists ids in the order of the cells, not of purchase, which lets the tests compare the
    // result with a plain ordered list.
    static std::vector<std::int32_t> Bought(const TabPackList& tab) {
        std::vector<std::int32_t> bought;
        for (const PackBuyItem* cell : tab.Cells()) {
            if (cell->IsBought()) {
                bought.push_back(cell->Id());
            }
        }
        return bought;
    }

    // Reads the client's inventory, not the sandbox's, so the amount moves only once the server's
    // answer has been applied. Tests therefore wait for a visible result before they compare
    // amounts.
    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    // Addresses in the order they were launched. The list grows through a whole test, so one that
    // expects several pages compares sizes instead of asking whether it is empty.
    std::vector<std::string> opened;
};

TEST_F(PromotionJourney, ADiamondPackOfTheWeeklyPromotionAsksForTheDiamondsThatItShows) {
    Give(Diamond, 1000);
    OpenPromotions("KM tuần");
    WaitFor("TabKhuyenMaiTuan");
    const TabPackList& tab = *Find<TabPackList>();
    ASSERT_EQ(tab.GetKind().tab, SieuKhuyenMai::KhuyenMaiTuanTab);
    WaitUntil([&] { return !Server().Requests(Request::GetInfoGoiKmTuan).empty(); }, "the question of the packs");
    // Taken before the tap, so that the check on the price does not depend on what the character
    // started with.
    const std::int64_t diamonds = Held(Diamond);

    TapOnPack("btnBuy", 0);
    WaitUntil([&] { return Bought(tab) == std::vector{WeeklyDiamondPack}; }, "the pack marked");
    // Pack 1201 for diamonds (2), as the cell reads it.
    ASSERT_EQ(Server().RequestBodies(Request::RequestGoiNap).size(), 1u);
    // In the protobuf encoding 08 opens field 1 as a varint, and b1 09 gives 0x31 + 9 * 128 = 49 +
    // 1152 = 1201. Then 10 opens field 2, whose value is 2.
    EXPECT_EQ(Server().RequestBodies(Request::RequestGoiNap).front(), std::string("\x08\xb1\x09\x10\x02", 5));
    EXPECT_EQ(Held(Diamond), diamonds - 300);
    Tap("PopupReward/btnClose");
    // A week's offer counts down.
    EXPECT_THAT(TextOf("TabKhuyenMaiTuan/txtTime"), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

TEST_F(PromotionJourney, AHeldListAddsItsMarksAndOnlyAnEmptyOneClearsThem) {
    OpenPromotions("Hỗ trợ ngày");
    WaitFor("TabhoTroNgay");
    TabPackList& tab = *Find<TabPackList>();
    WaitUntil([&] { return !Server().Requests(Request::GetInfoGoiHoTro).empty(); }, "the question of the packs");
    // The wait above ends when the question reaches the server, not when its answer is back. The
    // pause lets that answer land first; arriving later, it could change the marks or the
    // countdown set by hand below.
    Wait(200ms);
    tab.Refresh(std::vector{1102}, 7'000);
    EXPECT_THAT(Bought(tab), testing::ElementsAre(1102));
    tab.Refresh(std::vector{1101}, 7'000);
    EXPECT_THAT(Bought(tab), testing::ElementsAre(1101, 1102)) << "a pack that the list leaves out keeps its mark";
    // One frame takes a little off the 7,000 ms, and what is left, between 6 and 7 seconds, is cut
    // down to 6 and not rounded up to 7.
    RunFrame();
    EXPECT_EQ(TextOf("TabhoTroNgay/txtTime"), "00:00:06") << "whole seconds, counted down";
    // An empty list clears the marks and leaves the countdown running.
    tab.Refresh({}, 60'000);
    EXPECT_THAT(Bought(tab), testing::IsEmpty());
    // From just under 7,000 ms, another 1,100 leave about 5.9 seconds, shown as 5. Had the 60,000
    // of the empty list been taken, the label would stand near 58.
    Wait(1100ms);
    EXPECT_EQ(TextOf("TabhoTroNgay/txtTime"), "00:00:05");

    // A cell without a price in gems keeps its second button hidden when it is unmarked.
    const PackBuyItem& diamondPack = *tab.Cells().front();
    EXPECT_FALSE(diamondPack.Offer().Second().has_value());
    // Searches inside the given cell, because the cells share their button names and a search
    // through the window could find another pack's button.
    const auto shown = [](const PackBuyItem& cell, std::string_view name) {
        return cell.GetNode().FindByName(name)->GetComponent<Button>()->IsVisible();
    };
    EXPECT_TRUE(shown(diamondPack, "btnBuy"));
    EXPECT_FALSE(shown(diamondPack, "btnBuy2"));
    EXPECT_TRUE(shown(*tab.Cells()[1], "btnBuy2"));
}

TEST_F(PromotionJourney, APackHeldForGoodIsBoughtOnceAndOneForMoneyLeadsToThePaymentPage) {
    Give(Diamond, 500);
    Give(Gems, 500);
    // The promotions open on the soldier support packs.
    OpenEvents("Khuyến mãi");
    WaitFor("TabNapTanBinh");
    const TabPackList& tab = *Find<TabPackList>();
    const std::int64_t diamonds = Held(Diamond);

    TapOnPack("btnBuy", 0);
    WaitUntil([&] { return Bought(tab) == std::vector{SoldierDiamondPack}; }, "the pack marked");
    EXPECT_EQ(Held(Diamond), diamonds - 80);
    // The mark and the goods are waited for separately, since the mark alone does not show that
    // the pack's contents have reached the bag.
    WaitUntil([] { return Held(Silver) > 0; }, "the pack's silver");
    Tap("PopupReward/btnClose");

    // The money pack shows its money and gem buttons; the money one goes to the sandbox's page.
    TapOnPack("btnBuy", 0);
    WaitUntil([&] { return !opened.empty(); }, "the payment page");
    // Index 0 was the diamond pack a moment ago and now reaches 1402: the bought pack no longer
    // offers its button, so the count starts at the next one. The value 1 below is payment in
    // money.
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Key, SoldierMoneyPack);
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Value, 1);
    // The launcher only noted the address, so the test fetches the page itself to read what a
    // player would see there.
    HttpTransfer page({.url = opened.front()});
    WaitUntil([&] { return page.IsDone(); }, "the page");
    EXPECT_THAT(page.Response().body, testing::HasSubstr("không có khoản thanh toán nào được thu"));
    EXPECT_EQ(Bought(tab), std::vector{SoldierDiamondPack}) << "nothing given for nothing paid";

    TapOnPack("btnBuy2", 0);
    WaitUntil([&] { return Bought(tab).size() == 2; }, "the pack bought with gems");
    // The 500 given, plus 100 that come with the pack, less its price of 200, leaves 400.
    EXPECT_EQ(Held(Gems), 500 + 100 - 200);
}

TEST_F(PromotionJourney, EveryPacksMoneyButtonLeadsToPaymentInMoney) {
    // One route to payment: the promotion's tab, the buttons to tap in order, and the pack id that
    // the request must carry. The weekly top-up takes two taps because a choice of payment comes
    // between its button and the page.
    struct Row {
        const char* promotion;
        std::vector<const char*> taps;
        std::int32_t pack;
    };
    const Row rows[] = {{"Hoàn trả", {"btnbuy1"}, 1701},
                        {"Hoàn trả", {"btnbuy2"}, 1702},
                        {"Nạp tuần", {"btnBuy1", "popupChangeAtm/btnNap"}, 1801}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taps.front());
        OpenPromotions(row.promotion);
        // Addresses from earlier rows stay in the list, so each row waits for exactly one more
        // than it found.
        const std::size_t pages = opened.size();
        for (const char* button : row.taps) {
            Tap(button);
        }
        WaitUntil([&] { return opened.size() == pages + 1; }, "the payment page");
        EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Key, row.pack);
        EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Value, PackCurrency::Money);
        // The next row starts again from the HUD, which it can do only when the window has gone.
        PressKey(Key::Escape);
        WaitUntilGone("PopupSuKien");
    }
}

TEST_F(PromotionJourney, TheWeeklyTopUpTicksNoMoreDaysThanAPackHas) {
    OpenPromotions("Nạp tuần");
    WaitFor("TabNapTuan");
    TabNapTuan& tab = *Find<TabNapTuan>();
    // Each entry pairs a pack with its days. 3 stays 3, 99 is cut to the 7 that a pack has, and -2
    // is raised to 0. Pack 77 belongs to no row and must do no harm. Since 1801 now counts as
    // held, its buy button is hidden.
    tab.UpdateData({.Lists = {{1801, 3}, {1802, 99}, {1803, -2}, {77, 2}}});
    EXPECT_EQ(tab.Ticked(1801), 3);
    EXPECT_EQ(tab.Ticked(1802), 7);
    EXPECT_EQ(tab.Ticked(1803), 0);
    EXPECT_FALSE(Shows("btnBuy1"));
    // An empty record means that nothing is held: the ticks go back to zero and the buy button
    // returns.
    tab.UpdateData({});
    EXPECT_EQ(tab.Ticked(1801), 0);
    EXPECT_TRUE(Shows("btnBuy1"));

    // Bought through the choice of payment with gems, the first day is paid and ticked.
    Give(Gems, 200);
    Tap("btnBuy1");
    WaitFor("popupChangeAtm");
    Tap("popupChangeAtm/btnBuy");
    // This tick comes from the server's answer to a real purchase, unlike the counts above, which
    // were handed to the tab.
    WaitUntil([&] { return tab.Ticked(1801) == 1; }, "the first day");
}

TEST_F(PromotionJourney, TheCashbackMarksTheDaysReceivedUpToTheLastDay) {
    OpenPromotions("Hoàn trả");
    WaitFor("TabNapHoanTra");
    TabNapHoanTra& tab = *Find<TabNapHoanTra>();
    // Reads the three marks of one pack in tree order. Inactive nodes are included so that a
    // hidden mark counts as false instead of dropping out of the list, and the node's own flag is
    // read, whatever its parents' state.
    const auto marks = [](int pack) {
        std::vector<bool> shown;
        const std::string_view name = pack == 0 ? "ObjCollecctedPack1" : "ObjCollecctedPack2";
        for (const Image* mark : Ui().GetPopupLayer().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
            if (mark->GetNode().Name() == name) {
                shown.push_back(mark->GetNode().IsActiveSelf());
            }
        }
        return shown;
    };
    // The two numbers are the days left of the first and second pack, so the marks grow as the
    // number falls: 6 shows one mark and 0 shows all three. A pack not held shows none and keeps
    // its buy button.
    tab.UpdateData({6, TabNapHoanTra::NotHeld});
    EXPECT_THAT(marks(0), testing::ElementsAre(true, false, false));
    EXPECT_THAT(marks(1), testing::ElementsAre(false, false, false));
    EXPECT_TRUE(Shows("btnbuy2"));
    EXPECT_FALSE(Shows("btnbuy1"));
    tab.UpdateData({0, 29});
    EXPECT_THAT(marks(0), testing::ElementsAre(true, true, true));
    EXPECT_THAT(marks(1), testing::ElementsAre(true, false, false));
    // Takes the first pack back to a single mark. Otherwise its three marks from the step before
    // would satisfy the last check even if the server's record changed nothing.
    tab.UpdateData({6, TabNapHoanTra::NotHeld});
    // Both packs on their last day: the record travels empty, and is still a record.
    Server().Send(CMDClient::INFO_HOAN_TRA, {0, 0});
    WaitUntil([&] { return marks(1) == std::vector{true, true, true}; }, "the marks of the last day");
    EXPECT_THAT(marks(0), testing::ElementsAre(true, true, true));
    EXPECT_EQ(TextOf("TabNapHoanTra/txtTime2"), "0 Ngày");
}

TEST_F(PromotionJourney, ATopUpWithGemsRaisesTheVipLevelAndOneWithMoneyLeadsToThePaymentPage) {
    Give(Gems, 1000);
    OpenEvents("Nạp tiền");
    WaitFor("TabNapThe");
    WaitFor(Text("Vip 0"));
    const std::int64_t gems = Held(Gems);
    TapOnPack("btnNgocDo", 0);
    WaitUntil([] { return Game().Progress().MyVIP.Vip == 1; }, "the first level");
    WaitFor(Text("Vip 1"));
    EXPECT_EQ(Held(Gems), gems - 100);
    Tap("PopupReward/btnClose");

    TapOnPack("btnBuy", 2);
    WaitUntil([&] { return !opened.empty(); }, "the payment page");
    // The packs are numbered from 1 in the request, so the third button, index 2, asks for 3.
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Key, 3);
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).back().Value, 1);
    // The 100 is what the gem purchase above added; the visit to the payment page leaves it alone.
    EXPECT_EQ(Game().Progress().MyVIP.currentNap, 100) << "nothing topped up for nothing paid";
}

TEST_F(PromotionJourney, TheVipBarFillsInProportionAndTheBrowserStopsAtTheLastLevel) {
    // Set on the sandbox before the window opens, so the answer to the window's own question
    // carries it. 50 of the 100 needed for the first level fills half the bar.
    Server().Run([](sandbox::Game& game) { game.Players().front()->Me().vip.currentNap = 50; });
    OpenEvents("Nạp tiền");
    WaitFor(Text("50/100"));
    TabNapThe& tab = *Find<TabNapThe>();
    EXPECT_NEAR(tab.GetNode().FindByName("fillBarValue")->GetComponent<Image>()->FillAmount(), 0.5, 0.01);

    tab.HandleVip({.Vip = 2, .currentNap = 150});
    EXPECT_EQ(TextOf("TabNapThe/txtVip1"), "Vip 2");
    EXPECT_EQ(TextOf("TabNapThe/txtVip3"), "Vip 3");
    EXPECT_EQ(TextOf("TabNapThe/txtCurenKc"), "150/1500");
    // Entries count from 0, so entry 2 is the third level, the one a player at level 2 is working
    // towards. One press down shows entry 1, which is already reached and carries the received
    // mark.
    EXPECT_EQ(tab.ShownEntry(), 2);
    EXPECT_FALSE(Shows("TabNapThe/listCollectObj/colectedObj"));
    tab.OnClickDown();
    EXPECT_EQ(tab.ShownEntry(), 1);
    EXPECT_TRUE(Shows("TabNapThe/listCollectObj/colectedObj")) << "a level below the player's is received";

    // At the top level the bar is hidden, the last level shows, and up goes no further.
    constexpr int Levels = 8;
    tab.HandleVip({.Vip = Levels, .currentNap = 200'000});
    EXPECT_FALSE(Shows("TabNapThe/progress"));
    EXPECT_EQ(tab.ShownEntry(), Levels - 1);
    tab.OnClickUp();
    EXPECT_EQ(tab.ShownEntry(), Levels - 1);
    // The browser's counter can reach 8 while the last entry is 7. The first press down therefore
    // takes the counter to 7 and leaves the entry where it is; the second takes both to 6.
    EXPECT_EQ(tab.CurrentVipShow(), Levels);
    tab.OnClickDown();
    EXPECT_EQ(tab.ShownEntry(), Levels - 1);
    tab.OnClickDown();
    EXPECT_EQ(tab.ShownEntry(), Levels - 2);
    // Sixteen presses are more than the whole range of levels, so a missing upper limit would
    // show.
    for (int press = 0; press < 2 * Levels; ++press) {
        tab.OnClickUp();
    }
    EXPECT_EQ(tab.ShownEntry(), Levels - 1);
}

TEST_F(PromotionJourney, TheTopUpLeftBeforeItsAnswerStopsListening) {
    OpenEvents("Nạp tiền");
    NapTien& page = *Find<NapTien>();
    // Moves off the top-up first, so that the count read next holds the other listeners alone.
    page.Onclick_ShowTab(NapTien::GoiNapTetTab);
    const std::size_t others = Game().Hub().NotifyInfoVIP.Count();
    page.Onclick_ShowTab(NapTien::NapTheTab);
    EXPECT_EQ(Game().Hub().NotifyInfoVIP.Count(), others + 1);
    // No frame is run between showing the top-up and leaving it, so its question is still
    // unanswered when the tab is hidden. The count must drop at once, and the pause below gives
    // the late answer time to arrive.
    page.Onclick_ShowTab(NapTien::GoiNapTetTab);
    EXPECT_EQ(Game().Hub().NotifyInfoVIP.Count(), others);
    Wait(300ms);
    EXPECT_FALSE(Shows("TabNapThe")) << "the top-up's answer shows nothing over the new-year pack";
}

TEST_F(PromotionJourney, TheNewYearPackGivesTheDaysFreeGiftAndOnceBoughtItsPremiumGifts) {
    Give(Gems, 2000);
    OpenEvents("Nạp tiền");
    Tap(Text("Quà Tết"));
    WaitFor("TabGoiNapTet");
    WaitUntil([&] { return !Server().Requests(Request::GetInfoGoiNapTet).empty(); }, "the question");
    const std::int64_t silver = Held(Silver);
    Tap("claim/btnCollect");
    WaitUntil([&] { return Held(Silver) == silver + 10000; }, "the first day's free gift");
    Tap("PopupReward/btnClose");
    WaitFor(Text("Đã nhận"));
    // The day keeps its button under the mark, which asks again and is refused.
    Tap("claim/btnCollect");
    WaitFor(Text("Bạn đã nhận quà hôm nay rồi"));
    // Checked after the refusal has been shown, so the second request has been answered by then
    // and an extra gift would have been noticed.
    EXPECT_EQ(Held(Silver), silver + 10000);

    // The gem price asks first; no sends nothing.
    Tap("BtnBuyGem");
    WaitFor(Text("Bạn có muốn mua Gói quà tết với giá 1000 Ngọc không?"));
    Tap(Text("Từ chối"));
    // Counts the purchase requests of the whole test so far, which shows that the refusal stopped
    // the request and did not merely hide the dialog.
    EXPECT_EQ(Server().Requests(Request::RequestGoiNap).size(), 0u);
    const std::int64_t gems = Held(Gems);
    Tap("BtnBuyGem");
    Tap(Text("Đồng ý"));
    WaitUntil([&] { return Held(Gems) == gems - 1000; }, "the pack bought");
    WaitUntil([this] { return !Shows("lockObj"); }, "the premium gifts unlocked");
}

TEST_F(PromotionJourney, TheTopUpsOwnWindowShowsTheSameTopUpOnItsFirstTab) {
    // Nothing in the game opens it.
    Ui().Popups().ShowPopupMoney();
    WaitFor("PopupMoney/TabNapThe");
    WaitFor("PopupMoney/txtVip1");
    EXPECT_EQ(TextOf("PopupMoney/txtVip1"), "Vip 0");
    Tap(Text("Thẻ cào"));
    EXPECT_FALSE(Shows("PopupMoney/TabNapThe"));
    Tap("PopupMoney/btnCLose1");
    WaitUntilGone("PopupMoney");
}

} // namespace
} // namespace solvarin
