/*
 * Plays the daily check-in from the welfare page to the claimed mark, against the sandbox server's
 * answers. The tests read each day through its claim's state, which DaysIn gathers from the items
 * active in the popup layer, so the page has to be open before there are days to read. Some tests
 * press the claim button; others hand DiemDanh a state through Setupdate and run a frame before
 * they look. Throughout, a day may count as taken on the server's word alone.
 */
#include "engine/widgets/controls/Button.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/welfare/DiemDanh.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

// The item id under which the inventory counts silver.
constexpr std::int32_t Silver = 1;

/// The welfare page from the HUD's referral button, and its daily check-in.
class CheckInJourney : public Journey {
protected:
    void SetUp() override {
        AllowInLog("TabGioiThieu");
        AllowInLog("ThanhTuu");
        EnterWorld("DiemDanh", 1);
    }

    void OpenCheckIn() {
        Tap(Text("Mời bạn"));
        WaitFor("PhucLoi");
        Tap(Text("Điểm danh"));
        // The spaces belong to the label's text. Waiting for it keeps the tests from reading the
        // days before the page shows them.
        WaitFor(Text("Điểm danh ngày  1 "));
    }

    // Searches afresh at each call and skips inactive items, so the list is empty while the
    // check-in tab is not on show.
    static std::vector<ItemDiemDanh*> Days() {
        return Ui().GetPopupLayer().GetComponentsInChildren<ItemDiemDanh>(Search::ActiveOnly);
    }

    /// The days whose claim is in that state.
    static std::vector<std::int32_t> DaysIn(ClaimState state) {
        // Keeps the order of the items in the layer; the tests compare in that order, as in 1, 2,
        // 3.
        std::vector<std::int32_t> days;
        for (const ItemDiemDanh* day : Days()) {
            if (day->Claim().State() == state) {
                days.push_back(day->Day());
            }
        }
        return days;
    }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }
};

TEST_F(CheckInJourney, TodaysGiftIsClaimedOnceAndShowsAsTakenOnTheServersAnswer) {
    OpenCheckIn();
    EXPECT_THAT(DaysIn(ClaimState::Claimable), testing::ElementsAre(1));
    EXPECT_THAT(DaysIn(ClaimState::Claimed), testing::IsEmpty());
    // Read before the claim, so the gift is checked as a difference of 20000 whatever the player
    // starts with.
    const std::int64_t silver = Held(Silver);

    Tap("claim/btnCollect");
    WaitUntil([] { return DaysIn(ClaimState::Claimed) == std::vector<std::int32_t>{1}; }, "the day taken");
    EXPECT_EQ(Server().Requests(Request::PlayerGetGiftDiemDanh).size(), 1u);
    EXPECT_THAT(DaysIn(ClaimState::Claimable), testing::IsEmpty());
    // Waited for apart from the mark, so the test does not depend on which of the two comes first.
    WaitUntil([&] { return Held(Silver) == silver + 20000; }, "the first day's silver");
    Tap("PopupReward/btnClose");

    // Asked again, the server refuses the same day, and the mark stays.
    SendMsgUtils::PlayerGetGiftDiemDanh();
    // The request above went out without the button, so this refusal is the server's own and not
    // the page's.
    WaitFor(Text("Hôm nay bạn đã điểm danh rồi"));
    EXPECT_EQ(Held(Silver), silver + 20000);
    EXPECT_THAT(DaysIn(ClaimState::Claimed), testing::ElementsAre(1));
}

TEST_F(CheckInJourney, ARefusedClaimNeverShowsAsTaken) {
    OpenCheckIn();
    Tap("claim/btnCollect");
    WaitUntil([] { return DaysIn(ClaimState::Claimed) == std::vector<std::int32_t>{1}; }, "the day taken");
    // The reward popup has to be gone before the claim button is tapped again.
    Tap("PopupReward/btnClose");

    // A state that is out of date offers the day again; the server refuses it, and the day is not marked.
    DiemDanh& checkIn = *Ui().Popups().Find<PopupSuKien>()->Pages().Find<PhucLoi>()->Pages().Find<DiemDanh>();
    // Value1 is the day and Value2 tells whether it is taken. The page now offers day 1, which the
    // server has already given.
    checkIn.Setupdate({.Value1 = 1, .Value2 = false});
    RunFrame();
    Tap("claim/btnCollect");
    WaitFor(Text("Hôm nay bạn đã điểm danh rồi"));
    // The accepted claim and the refused one both reached the server.
    EXPECT_EQ(Server().Requests(Request::PlayerGetGiftDiemDanh).size(), 2u);
    EXPECT_THAT(DaysIn(ClaimState::Claimed), testing::IsEmpty());
}

TEST_F(CheckInJourney, TwoPressesBeforeTheAnswerClaimOnceAndMarkNothingUntilItComes) {
    OpenCheckIn();
    // On a new player's page the first item is day 1, the one that can be claimed.
    ItemDiemDanh& today = *Days().front();
    Button* claim = nullptr;
    for (Button* button : today.GetNode().GetComponentsInChildren<Button>(Search::ActiveOnly)) {
        // Picks the claim button by name from the item's active buttons.
        if (button->GetNode().Name() == "btnCollect") {
            claim = button;
        }
    }
    ASSERT_NE(claim, nullptr);
    // Invoked directly, twice in a row with no frame run between, so the second press comes before
    // any answer.
    claim->Clicked.Invoke();
    claim->Clicked.Invoke();
    EXPECT_EQ(today.Claim().State(), ClaimState::Claimable) << "not taken before the server says so";
    // Waiting is kept apart from the state: the press sets it while the day is still Claimable.
    EXPECT_TRUE(today.Claim().IsWaiting());
    WaitUntil([] { return DaysIn(ClaimState::Claimed) == std::vector<std::int32_t>{1}; }, "the day taken");
    EXPECT_EQ(Server().Requests(Request::PlayerGetGiftDiemDanh).size(), 1u);
}

TEST_F(CheckInJourney, TheDaysFollowTheStateThatTheServerSends) {
    OpenCheckIn();
    DiemDanh& checkIn = *Ui().Popups().Find<PopupSuKien>()->Pages().Find<PhucLoi>()->Pages().Find<DiemDanh>();
    // Both lambdas gather the days anew, so each check sees the state set just before it.
    const auto claimed = [] { return DaysIn(ClaimState::Claimed); };
    const auto claimable = [] { return DaysIn(ClaimState::Claimable); };

    // Day 3 not yet taken: 3 is claimable, and days 1 and 2 do not show as claimed either.
    checkIn.Setupdate({.Value1 = 3, .Value2 = false});
    RunFrame();
    EXPECT_THAT(claimable(), testing::ElementsAre(3));
    EXPECT_THAT(claimed(), testing::IsEmpty());

    // The same day, now taken, marks every day up to it: 1, 2 and 3.
    checkIn.Setupdate({.Value1 = 3, .Value2 = true});
    RunFrame();
    EXPECT_THAT(claimable(), testing::IsEmpty());
    EXPECT_THAT(claimed(), testing::ElementsAre(1, 2, 3));

    // A state without a day keeps the last one.
    checkIn.Setupdate({});
    RunFrame();
    EXPECT_THAT(claimed(), testing::ElementsAre(1, 2, 3));
    // The stored day is checked too, since the marks alone could be left over from the earlier
    // state.
    EXPECT_EQ(checkIn.DayLogin(), 3);
}

TEST_F(CheckInJourney, ATabLeftBeforeItsAnswerStopsListening) {
    Tap(Text("Mời bạn"));
    WaitFor("PhucLoi");
    PhucLoi& welfare = *Ui().Popups().Find<PopupSuKien>()->Pages().Find<PhucLoi>();
    // The tab is left at once, while its request is still unanswered.
    welfare.Onclick_ShowTab(PhucLoi::CheckInTab);
    welfare.Onclick_ShowTab(PhucLoi::AchievementsTab);
    // Leaving must clear the callback straight away; the wait below then gives the late answer
    // time to arrive.
    EXPECT_TRUE(Ui().Hub().CallDataInfodiemdanh.Empty());
    Wait(300ms);
    EXPECT_TRUE(Days().empty()) << "the check-in's answer shows nothing over the tab that was chosen";
}

} // namespace
} // namespace solvarin
