/*
 * Plays the welfare page by taps for its online gifts, achievements and referral tab, with claims
 * paid by the sandbox server and checked in the client's bag. OpenWelfare comes first in a test
 * that uses the page; In then sorts the cells on screen by claim state, which is how the tests see
 * what is offered, locked or taken. Progress made on the server shows after a tab is left and
 * chosen again, so tests switch away and back after changing it. Some tests feed data straight to
 * a page to check its drawing and sorting apart from the server.
 */
#include "core/text/TimeFormat.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "items/welfare/PhucLoiOnl.hpp"
#include "items/welfare/TabGioiThieu.hpp"
#include "items/welfare/ThanhTuu.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/world/Vitals.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Silver = 1, Diamond = 2, Gems = 4;

/// The welfare page from the HUD's referral button: achievements, online-time gifts and referral.
class WelfareJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("PhucLoi", 1); }

    void OpenWelfare() {
        Tap(Text("Mời bạn"));
        WaitFor("PhucLoi");
    }

    // The welfare page lives among the pages of the events window, so the lookup goes through that
    // popup and needs it to be open.
    PhucLoi& Welfare() { return *Ui().Popups().Find<PopupSuKien>()->Pages().Find<PhucLoi>(); }

    template <class Cell>
    static std::vector<Cell*> Cells() {
        // Search::ActiveOnly leaves out cells of hidden tabs, so an empty result can mean that the
        // tab is not shown.
        return Ui().GetPopupLayer().GetComponentsInChildren<Cell>(Search::ActiveOnly);
    }

    /// The shown cell whose claim is in that state, by its id or minutes.
    template <class Cell, class Key>
    static std::vector<std::int32_t> In(ClaimState state, Key key) {
        std::vector<std::int32_t> keys;
        for (const Cell* cell : Cells<Cell>()) {
            if (cell->Claim().State() == state) {
                // The key is a pointer to a member function, called on each matching cell. With
                // &ItemPhucLoiOnl::Time the result is a list of minutes, such as {5}, in the order
                // of the cells.
                keys.push_back((cell->*key)());
            }
        }
        return keys;
    }

    /// Taps the claim button of the first shown cell that offers one.
    void TapClaim() { Tap("claim/btnCollect"); }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    void CloseReward() {
        WaitFor("PopupReward");
        Tap("PopupReward/btnClose");
    }
};

TEST_F(WelfareJourney, AnOnlineGiftIsClaimedOnceItsMinutesArePassedOnTheServersClock) {
    OpenWelfare();
    Tap(Text("Quà online"));
    WaitFor(Text("0 / 5 Phút"));
    EXPECT_THAT((In<ItemPhucLoiOnl>(ClaimState::Claimable, &ItemPhucLoiOnl::Time)), testing::IsEmpty());

    // Six minutes on the sandbox's clock; the page counts what the server says when it is opened again.
    Server().Advance(std::chrono::minutes(6));
    Tap(Text("Thành tựu"));
    Tap(Text("Quà online"));
    // Comparing the whole list also proves that no later gift is offered: at six minutes the gift
    // for 5 is due and the one for 15 is not.
    WaitUntil([] { return In<ItemPhucLoiOnl>(ClaimState::Claimable, &ItemPhucLoiOnl::Time) == std::vector{5}; },
              "the five-minute gift offered");
    // Six minutes have passed, but the count stops at what the gift needs, so it reads 5 and not
    // 6.
    EXPECT_EQ(TextOf(Text("5 / 5 Phút")), "5 / 5 Phút");
    const std::int64_t silver = Held(Silver);

    TapClaim();
    WaitUntil([] { return In<ItemPhucLoiOnl>(ClaimState::Claimed, &ItemPhucLoiOnl::Time) == std::vector{5}; },
              "the gift taken");
    CloseReward();
    EXPECT_EQ(Held(Silver), silver + 5000);
    EXPECT_THAT((In<ItemPhucLoiOnl>(ClaimState::Locked, &ItemPhucLoiOnl::Time)),
                testing::ElementsAre(15, 30, 60, 90, 120, 180, 240));

    // The taken gift keeps its button under the mark, which asks again; for that and for a gift whose time has not
    // come, the server pays nothing.
    Tap("claim/btnCollect");
    WaitFor(Text("Bạn đã nhận quà này rồi"));
    // Sent without a tap, because the first claim button on the page is still that of the
    // five-minute gift and a tap would ask for that one again.
    SendMsgUtils::CollectPhucLoiOnl(15);
    WaitFor(Text("Chưa đủ thời gian online"));
    // Read after both refusals have come back, so a wrong payment for either one would show here.
    EXPECT_EQ(Held(Silver), silver + 5000);
}

// Achievements 1 and 2 need levels 2 and 5, so one rise to level 5 earns both. Claiming the first
// must leave the second on offer, which shows that claims are kept for each achievement by itself.
TEST_F(WelfareJourney, AnAchievementFillsAsThePlayerRisesAndIsClaimedOnce) {
    OpenWelfare();
    Tap(Text("Thành tựu"));
    WaitUntil([] { return !Cells<ItemThanhTuu>().empty(); }, "the achievements");
    const ThanhTuu& achievements = *Welfare().Pages().Find<ThanhTuu>();
    // By group, then by what each needs.
    ASSERT_GE(achievements.Data().size(), 3u);
    EXPECT_EQ(achievements.Data()[0].id, 1);
    EXPECT_THAT((In<ItemThanhTuu>(ClaimState::Claimable, &ItemThanhTuu::Id)), testing::IsEmpty());

    Server().Run([](sandbox::Game& game) { sandbox::RaiseToLevel(game, game.Players().front()->Me(), 5); });
    // The page does not refresh while it stays open here; leaving the tab and coming back brings
    // the new progress.
    Tap(Text("Quà online"));
    Tap(Text("Thành tựu"));
    WaitUntil([] { return In<ItemThanhTuu>(ClaimState::Claimable, &ItemThanhTuu::Id) == std::vector{1, 2}; },
              "levels 2 and 5 reached");
    const std::int64_t silver = Held(Silver);

    TapClaim();
    WaitUntil([] { return In<ItemThanhTuu>(ClaimState::Claimed, &ItemThanhTuu::Id) == std::vector{1}; },
              "the first taken");
    CloseReward();
    EXPECT_EQ(Held(Silver), silver + 10000);
    EXPECT_THAT((In<ItemThanhTuu>(ClaimState::Claimable, &ItemThanhTuu::Id)), testing::ElementsAre(2));

    // The first keeps its button under the mark, which asks again and is refused.
    TapClaim();
    WaitFor(Text("Bạn đã nhận thưởng thành tựu này"));
    // The third achievement is not yet earned, and its id is sent directly because TapClaim would
    // reach the button of the first cell again.
    SendMsgUtils::NhanThanhTuu(3);
    WaitFor(Text("Chưa hoàn thành thành tựu"));
    EXPECT_EQ(Held(Silver), silver + 10000);
}

TEST_F(WelfareJourney, AnAchievementPastTheFirstEightShowsItsProgress) {
    OpenWelfare();
    Tap(Text("Thành tựu"));
    WaitUntil([] { return !Cells<ItemThanhTuu>().empty(); }, "the achievements");
    ThanhTuu& achievements = *Welfare().Pages().Find<ThanhTuu>();
    // Opening the tab asks the server for the real progress. The test waits for that question, and
    // then a little for its answer, so that the answer does not land on top of the state made by
    // hand below.
    WaitUntil([&] { return !Server().Requests(Request::ThanhTuuData).empty(); }, "the question");
    Wait(200ms);
    ThanhTuuPB state;
    // Maps goes from an achievement's id to its progress, so the ninth gets 3, which turns up as
    // its numberValue.
    state.Maps[9] = 3;
    state.Maps[1] = 1;
    achievements.LoadDataThanhTuu(state);
    // This iterator is read again after two more loads at the end of the test, so LoadDataThanhTuu
    // has to update the list in place; rebuilding it would leave the iterator dangling.
    const auto kills = std::ranges::find(achievements.Data(), 9, &ThanhTuuItem_Json::id);
    ASSERT_NE(kills, achievements.Data().end());
    EXPECT_EQ(kills->numberValue, 3);

    // Drawn, the ninth shows its figure and bar; the fifth shows its gifts alone.
    ItemThanhTuu& cell = Templates::Instantiate<ItemThanhTuu>("UI/Popup/PhucLoi/ItemThanhTuu", &achievements.GetNode());
    cell.SetData(*kills);
    RunFrame();
    const Node& bar = *cell.GetNode().FindByName("objBarTT");
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_EQ(cell.GetNode().FindByName("valueContent")->GetComponent<Label>()->Text(), "3/10");
    // The fill is progress over need: 3 / 10 = 0.3.
    EXPECT_FLOAT_EQ(cell.GetNode().FindByName("fillImg")->GetComponent<Image>()->FillAmount(), 0.3f);
    // The same 3 of 10 under id 5 hides the bar, so the id decides whether the bar shows and not
    // the progress.
    cell.SetData({.id = 5, .iconId = 1, .numberValue = 3, .numberRequire = 10, .gift = {{.infoId = 2, .number = 5}}});
    EXPECT_FALSE(bar.IsActiveSelf());
    EXPECT_EQ(cell.Claim().State(), ClaimState::Locked);
    // The need is met here as well, yet a gift already taken must read as Claimed and not as
    // Claimable.
    cell.SetData({.id = 5, .iconId = 1, .numberValue = 10, .numberRequire = 10, .isColected = true});
    EXPECT_EQ(cell.Claim().State(), ClaimState::Claimed);

    // A list of claims marks exactly those; an empty one leaves the marks as they were.
    state.listGiftReceiveds = {9};
    achievements.LoadDataThanhTuu(state);
    achievements.LoadDataThanhTuu({});
    EXPECT_TRUE(kills->isColected);
    // Achievement 1 had progress in the same state but was not in the list of claims, so it must
    // stay unmarked.
    EXPECT_FALSE(achievements.Data().front().isColected);
}

// Checks the arithmetic of NextMidnight on fixed times first, then the countdown on screen against
// the wall clock.
TEST_F(WelfareJourney, TheResetCountsDownToTheNextLocalMidnightWithoutLeadingZeros) {
    const std::int64_t midnight = PhucLoiOnl::NextMidnight(sandbox::Sandbox::TestEpochMs);
    EXPECT_GT(midnight, sandbox::Sandbox::TestEpochMs);
    // The limit is 25 hours and not 24, since a local day can be an hour longer when the clocks go
    // back.
    EXPECT_LE(midnight - sandbox::Sandbox::TestEpochMs, 25 * 3600 * 1000);
    // A time that is exactly midnight counts as the start of its day, so it gives the midnight
    // after it, while one millisecond earlier gives midnight itself. The two answers are therefore
    // a day apart.
    EXPECT_EQ(PhucLoiOnl::NextMidnight(midnight), PhucLoiOnl::NextMidnight(midnight - 1) + 24 * 3600 * 1000);

    // The page counts down by the wall clock, as hours, minutes and seconds without leading zeros.
    OpenWelfare();
    Tap(Text("Quà online"));
    Node& label = WaitFor("PhucLoiOnl/txtTime");
    const std::int64_t left = (PhucLoiOnl::NextMidnight(Time::WallMs()) - Time::WallMs()) / 1000;
    const std::string shown = TextOf("PhucLoiOnl/txtTime");
    EXPECT_THAT(shown, testing::MatchesRegex(R"( [0-9]+:[0-9]{1,2}:[0-9]{1,2})"));
    // The clock may pass a second between working out what is left and reading the label, so one
    // second either way is accepted. The label starts with a space, which the pattern above and
    // these strings carry too.
    EXPECT_THAT(shown, testing::AnyOf(" " + UtilityCode::ConvertTime_Plain(left - 1),
                                      " " + UtilityCode::ConvertTime_Plain(left),
                                      " " + UtilityCode::ConvertTime_Plain(left + 1)));
    // The whole seconds of what is left, as a span of time tells them.
    label.GetComponent<CountdownLabel>()->Start(1500);
    EXPECT_EQ(TextOf("PhucLoiOnl/txtTime"), " 0:0:1");
}

TEST_F(WelfareJourney, AReferralCodeIsEnteredOnceAndItsCommissionWithdrawnInGems) {
    sandbox::Bot friendOfMine(Server(), "BanToi");
    sandbox::Bot referrer(Server(), "NguoiMoi");
    friendOfMine.Send(Request::SendJoinRoom, {0, 0, 1});
    referrer.Send(Request::SendJoinRoom, {0, 0, 1});
    const std::int64_t myCode = Game().Me().GetMyFakeId();
    // The referrer's code is read from the server's own record of that character, because the
    // player has to type it below as if told by a friend.
    const std::int64_t theirCode =
        Server().Run([&](sandbox::Game& game) { return game.Characters().at(referrer.Id()).main.idShow; });
    // A friend names this player, who earns a commission.
    friendOfMine.Send(Request::NhapMaGioiThieu, {myCode});

    // The referral button lands on the referral tab.
    OpenWelfare();
    WaitFor("TabGioiThieu");
    WaitUntil([] { return Cells<ItemHoaHongGioiThieu>().size() == 1; }, "the friend referred");
    EXPECT_EQ(TextOf("TabGioiThieu/fakeIDPlayer"), std::to_string(myCode));
    EXPECT_EQ(TextOf("TabGioiThieu/soduHienTai"), "5");
    EXPECT_EQ(TextOf("TabGioiThieu/tongHoaHong"), "5 Ngọc đỏ");
    WaitFor(Text("BanToi"));

    // An empty code is refused here and sends nothing.
    Tap("TabGioiThieu/btnGift");
    WaitFor(Text("Mã giới thiệu lỗi"));
    // The bot sent this same request earlier, so the check relies on Requests holding what the
    // player's client sent and not what bots send.
    EXPECT_TRUE(Server().Requests(Request::NhapMaGioiThieu).empty());

    const std::int64_t diamonds = Held(Diamond);
    Type("TabGioiThieu/codeInput", std::to_string(theirCode));
    Tap("TabGioiThieu/btnGift");
    WaitFor("TabGioiThieu/daNhapMa");
    EXPECT_EQ(TextOf("TabGioiThieu/maDaNhap"), std::to_string(theirCode));
    CloseReward();
    EXPECT_EQ(Held(Diamond), diamonds + 20);

    const std::int64_t gems = Held(Gems);
    Tap("TabGioiThieu/rutKC");
    // The whole balance of 5 is paid out one for one in gems, which leaves 0 and makes the second
    // withdrawal fail.
    WaitUntil([&] { return Held(Gems) == gems + 5; }, "the commission in gems");
    CloseReward();
    WaitUntil([&] { return TextOf("TabGioiThieu/soduHienTai") == "0"; }, "the balance withdrawn");
    Tap("TabGioiThieu/rutKC");
    WaitFor(Text("Chưa có hoa hồng để rút"));
    EXPECT_EQ(Held(Gems), gems + 5);
}

TEST_F(WelfareJourney, ReferredPlayersAreListedByWhatTheyBroughtMostFirst) {
    OpenWelfare();
    WaitFor("TabGioiThieu");
    TabGioiThieu& referral = *Welfare().Pages().Find<TabGioiThieu>();
    // Sums arrive in hundredths: 1234 reads as 12.34 and 50000 as 500. The players are given out
    // of order, 30, 500, 200, so that the sorting has work to do.
    referral.SetUpListHoaHong(
        {.currentValue = 1234, .allValue = 50000, .listDatas = {{1, "Ba", 30}, {2, "Nam", 500}, {3, "Hai", 200}}});
    std::vector<std::int64_t> values;
    for (const HoaHongChildPB& child : referral.Referred()) {
        values.push_back(child.Value);
    }
    EXPECT_THAT(values, testing::ElementsAre(500, 200, 30));
    EXPECT_EQ(TextOf("TabGioiThieu/soduHienTai"), "12.34");
    EXPECT_EQ(TextOf("TabGioiThieu/tongHoaHong"), "500 Ngọc đỏ");
    WaitFor(Text("Nam"));
    EXPECT_TRUE(Shows("TabGioiThieu/chuaNhapMa"));
}

TEST_F(WelfareJourney, ATabLeftBeforeItsAnswerStopsListening) {
    OpenWelfare();
    // The tabs are switched by direct calls with no wait between them, so each is left before its
    // answer can come.
    Welfare().Onclick_ShowTab(PhucLoi::OnlineGiftsTab);
    Welfare().Onclick_ShowTab(PhucLoi::ReferralTab);
    Welfare().Onclick_ShowTab(PhucLoi::CheckInTab);
    // A tab that is left must take its handler off the hub; one left behind would let a late
    // answer draw its cells over the check-in tab.
    EXPECT_TRUE(Ui().Hub().CallDataPhucLoiOnl.Empty());
    EXPECT_TRUE(Ui().Hub().CallDataThanhTuuData.Empty());
    EXPECT_TRUE(Game().Hub().Call_UpdateHoaHongData.Empty());
    // Gives late answers time to arrive, since without the pause the empty lists below would prove
    // nothing.
    Wait(300ms);
    EXPECT_TRUE(Cells<ItemPhucLoiOnl>().empty()) << "no answer shows over the tab that was chosen";
    EXPECT_TRUE(Cells<ItemThanhTuu>().empty());
}

} // namespace
} // namespace solvarin
