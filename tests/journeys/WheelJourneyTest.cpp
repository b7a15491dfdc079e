/*
 * Plays the lucky wheels of the events window and checks their requests, locks, costs and gifts.
 * Own sets an exact count on the server and waits for the client, OpenWheel gives the wheel on
 * screen, and CloseReward counts the prizes and clears the popup for the next spin. On the diamond
 * and ticket wheels the request leaves when the highlight stops, so a test that expects no request
 * has to wait out the run first. The monster wheel asks at the tap and runs once the prize is
 * known.
 */
#include "core/bundles/BundleUtility.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "items/shop/events/PopupSuKien.hpp"
#include "items/shop/events/VongQuay.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace std::string_literals;

constexpr std::int32_t Diamond = 2, Ticket = 65;

/// The lucky wheels of the events window, played by taps against the sandbox's draws.
class WheelJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("VongQuay", 1); }

    /// Sets the count of an item in the bag, as the server would tell it.
    void Own(std::int32_t item, std::int64_t count) {
        // Moves the count by the difference alone: with 30 held and 9 wanted, 21 are taken. When
        // the two are equal nothing is sent and the wait below ends at once.
        Server().Run([item, count](sandbox::Game& game) {
            sandbox::Character& me = game.Players().front()->Me();
            const std::int64_t held = sandbox::Bag::Count(me, item);
            if (count > held) {
                sandbox::Bag::Give(game, me, {{.infoId = item, .Number = count - held}}, Enum_AddNewItems::OTHER);
            } else if (count < held) {
                sandbox::Bag::Take(game, me, item, held - count);
            }
        });
        WaitUntil([&] { return Held(item) == count; }, "the bag's new count");
    }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }

    VongQuay& OpenWheel(const std::string& tab) {
        if (!Shows("PopupSuKien")) {
            Tap(Text("Sự kiện"));
            WaitFor("PopupSuKien");
        }
        Tap(Text(tab));
        WaitUntil([] { return Shown() != nullptr; }, "the wheel");
        return *Shown();
    }

    static VongQuay* Shown() {
        const auto* events = Ui().Popups().Find<PopupSuKien>();
        // Returns in its first pass, so the loop gives the first active wheel, or falls through to
        // null when none is shown.
        for (VongQuay* wheel : events->GetNode().GetComponentsInChildren<VongQuay>(Search::ActiveOnly)) {
            return wheel;
        }
        return nullptr;
    }

    std::vector<std::string> Bodies(RequestPair pair) { return Server().RequestBodies(pair); }

    /// Closes the prizes' popup; gives how many prizes it showed.
    std::size_t CloseReward() {
        const Node& content = WaitFor("PopupReward/content");
        // Counted before the tap, while the popup still shows its prizes.
        const std::size_t shown = content.GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly).size();
        Tap("PopupReward/btnClose");
        // Without this wait, the next WaitFor on the popup could find the one that is closing and
        // count the old prizes again.
        WaitUntilGone("PopupReward");
        return shown;
    }
};

TEST_F(WheelJourney, ASpinIsPaidLandsAndPaysAndTenSpinsPayTen) {
    Own(Diamond, 500);
    VongQuay& wheel = OpenWheel("Thiên phú");
    // Joining says the kind as a bare number, and asks for the wheel's counts.
    WaitUntil([&] { return !Bodies(Request::GetDataVongQuayQuaiVat).empty(); }, "the wheel's data");
    EXPECT_EQ(Bodies(Request::SendJoinVongQuay).back(), "\x08\x01"s);
    EXPECT_EQ(Bodies(Request::GetDataVongQuayQuaiVat).back(), "\x08\x01"s);

    Tap("buttonRoll1");
    EXPECT_TRUE(wheel.Runner().IsRunning());
    EXPECT_TRUE(Bodies(Request::SendStartVongQuay).empty()) << "the spin leaves when the highlight stops";
    EXPECT_EQ(CloseReward(), 1u);
    ASSERT_EQ(Bodies(Request::SendStartVongQuay).size(), 1u);
    EXPECT_EQ(Bodies(Request::SendStartVongQuay)[0], "\x08\x01\x10\x01"s);
    // The prizes can show before the run has ended, and the buttons stay locked until then, so the
    // next tap has to wait.
    WaitUntil([&] { return !wheel.Runner().IsRunning(); }, "the end of the run");

    const std::int64_t before = Held(Diamond);
    Tap("buttonRoll10");
    EXPECT_EQ(CloseReward(), 10u);
    // The first number is the wheel's kind, 1, as in the join message; the second is the number of
    // spins, 0x0a for ten.
    EXPECT_EQ(Bodies(Request::SendStartVongQuay).back(), "\x08\x01\x10\x0a"s);
    WaitUntil([&] { return wheel.Runner().IsRunning() == false; }, "the end of the run");
    // Prizes can be diamonds themselves, so the balance has an upper limit and no exact value.
    // Starting from 490, for example, it may be at most 490 - 100 + 500 = 890.
    EXPECT_LE(Held(Diamond), before - 100 + 10 * 50) << "ten spins took a hundred diamonds";
    // One spin and then ten make 11 on the way to the first gift at 100.
    EXPECT_EQ(TextOf("txtNumberRoll"), "11/100");
    EXPECT_THAT(TextOf("txtJactPot"), testing::Not("0"));
}

TEST_F(WheelJourney, TheButtonsStayLockedUntilTheHighlightHasStoppedSoOnePressSendsOneSpin) {
    Own(Ticket, 30);
    VongQuay& wheel = OpenWheel("Phi lợi");
    Tap("buttonRoll1");
    Wait(1500ms);
    // The button's lock means something only during the run, so the test stops here if the
    // highlight has already come to rest.
    ASSERT_TRUE(wheel.Runner().IsRunning());
    EXPECT_FALSE(Ui().Popups()
                     .Find<PopupSuKien>()
                     ->GetNode()
                     .FindByName("buttonRoll1")
                     ->GetComponent<Button>()
                     ->IsInteractable());
    WaitUntil([&] { return !wheel.Runner().IsRunning(); }, "the end of the run");
    EXPECT_EQ(Bodies(Request::SendStartVongQuay).size(), 1u);
}

TEST_F(WheelJourney, TooFewTicketsOrDiamondsRefuseTheSpinAndSendNothing) {
    Own(Ticket, 9);
    OpenWheel("Phi lợi");
    Tap("buttonRoll10");
    WaitFor(Text("Trong hành trang không đủ vé quay"));
    // A spin's request leaves only when the highlight stops, so checking straight after the tap
    // would pass even if a run had started.
    Wait(5000ms);
    EXPECT_TRUE(Bodies(Request::SendStartVongQuay).empty());

    Own(Diamond, 10);
    VongQuay& diamonds = OpenWheel("Thiên phú");
    Tap("buttonRoll1");
    WaitFor(Text("Không đủ kim cương để quay"));
    EXPECT_FALSE(diamonds.Runner().IsRunning());
    // Ten diamonds were refused above and eleven start the run, which fixes where the limit lies.
    Own(Diamond, 11);
    Tap("buttonRoll1");
    EXPECT_TRUE(diamonds.Runner().IsRunning());
}

TEST_F(WheelJourney, LeavingTheWheelBeforeTheHighlightStopsSendsNoSpinAndTellsTheServer) {
    Own(Ticket, 5);
    OpenWheel("Phi lợi");
    Tap("buttonRoll1");
    Tap(Text("Thiên phú"));
    // Longer than the run would have taken, so a spin that outlived its page would have been sent
    // by now.
    Wait(6000ms);
    EXPECT_TRUE(Bodies(Request::SendStartVongQuay).empty());
    // The exit names the wheel that was left, kind 3; the ticket count below shows that an
    // abandoned spin costs nothing.
    EXPECT_EQ(Bodies(Request::SendPlayerExitVongQuay).front(), "\x08\x03"s);
    EXPECT_EQ(Held(Ticket), 5);

    // Closing the window leaves the page as it is; opening it again lands on the top-up page and leaves the wheel.
    Tap("PopupSuKien/btnCLose1");
    WaitUntilGone("PopupSuKien");
    EXPECT_EQ(Bodies(Request::SendPlayerExitVongQuay).size(), 1u);
    Tap(Text("Sự kiện"));
    WaitFor("PopupSuKien");
    EXPECT_EQ(Bodies(Request::SendPlayerExitVongQuay).back(), "\x08\x01"s);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(WheelJourney, TheMonsterWheelThatIsStillOnItsWayIsShownWhenItComesAndNotBefore) {
    Tap(Text("Sự kiện"));
    WaitFor("PopupSuKien");
    PopupSuKien& events = *Ui().Popups().Find<PopupSuKien>();
    // Starts as true so that the check below fails if the callback never runs; only a callback
    // that finds no wheel yet can make it false.
    bool wasMade = true;
    // While another load runs, the wheel's own waits behind it.
    BundleUtility::LoadGameObjInBundle("@Json/Other", {&events, [&] {
                                                           // The wheel is asked for twice while its load is
                                                           // waiting, by the tab and by the direct call. Both
                                                           // must end in one wheel and a single join request.
                                                           events.Onclick_ShowTab(PopupSuKien::VongQuayQuaiVatTab);
                                                           events.ShowVongQuayQuaiVat();
                                                           wasMade = events.GetVongQuayQuaiVat() != nullptr;
                                                       }});
    EXPECT_FALSE(wasMade);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Kind(), TypeVongQuay::VONG_QUAY_QUAI_VAT);
    Wait(200ms);
    EXPECT_EQ(Bodies(Request::SendJoinVongQuay).size(), 1u) << "shown once";
}

TEST_F(WheelJourney, AHundredSpinsEarnTheirGiftWhichIsMarkedOnceTaken) {
    // Room for every kind of prize.
    Server().Run([](sandbox::Game& game) {
        sandbox::Session& me = *game.Players().front();
        BagPB& bag = me.Me().bag;
        bag.maxSlotHanhTrang += 100;
        // The server's record was changed directly, so the client has to be told the new sizes as
        // well, or the two would disagree about the room left.
        me.Send(CMDClient::UPDATE_MAX_SLOT_RESOURCE, {bag.maxSlotHanhTrang, bag.maxSlotRuongDo});
    });
    Own(Ticket, 100);
    VongQuay& wheel = OpenWheel("Phi lợi");
    // Ten rounds of ten use up exactly the 100 tickets and reach the first gift. Each round waits
    // for the end of its run, since the buttons are locked until then.
    for (int tens = 0; tens < 10; ++tens) {
        SCOPED_TRACE(tens);
        Tap("buttonRoll10");
        CloseReward();
        WaitUntil([&] { return !wheel.Runner().IsRunning(); }, "the end of the run");
    }
    WaitUntil([&] { return wheel.Claim(0).State() == ClaimState::Claimable; }, "the first gift to be earned");
    // With the first gift earned, the label already counts towards the next one at 200.
    EXPECT_EQ(TextOf("txtNumberRoll"), "100/200");
    EXPECT_EQ(wheel.Claim(1).State(), ClaimState::Locked);

    const std::int64_t books = Held(104);
    Tap("claims/btnCollect");
    CloseReward();
    // The gift is named by the wheel's kind, 3, and by the spins it needs, 0x64, which is 100.
    EXPECT_EQ(Bodies(Request::SendReciveGifVonghQuayByNumber).back(), "\x08\x03\x10\x64"s);
    WaitUntil([&] { return wheel.Claim(0).State() == ClaimState::Claimed; }, "the gift marked as taken");
    EXPECT_GE(Held(104), books + 2);
    // The button stays under the mark, and asking again is refused.
    const std::int64_t claimed = Held(104);
    Tap("claims/btnCollect");
    WaitFor(Text("Bạn đã nhận quà này rồi"));
    EXPECT_EQ(Held(104), claimed);
}

TEST_F(WheelJourney, TheMonsterWheelRunsOntoTheServersPrizeAndWaitsBetweenSpins) {
    VongQuay& wheel = OpenWheel("Quái vật");
    WaitFor(Text("X5"));
    EXPECT_EQ(TextOf("txtJactPot"), "0");
    EXPECT_EQ(TextOf("txtWonCount"), "0/12");
    WaitFor(Text("Chưa trúng quà nào"));
    Tap("buttonRoll1");
    EXPECT_EQ(Bodies(Request::StartVongQuayQuaiVat).back(), "\x08\xe9\x07"s);
    // The request has already left at the tap; the run starts only when the server has named the
    // prize, so that it can stop on it.
    WaitUntil([&] { return wheel.Runner().IsRunning(); }, "the run onto the prize");
    Tap("buttonRoll1");
    WaitFor(Text("Vui lòng chờ trước khi quay tiếp"));
    EXPECT_EQ(Bodies(Request::StartVongQuayQuaiVat).size(), 1u);

    // Taken before the prize shows, so that the one further question that comes with it can be
    // told from the earlier ones.
    const std::size_t asked = Bodies(Request::GetDataVongQuayQuaiVat).size();
    WaitFor("PopupReward");
    EXPECT_EQ(Bodies(Request::GetDataVongQuayQuaiVat).size(), asked + 1) << "the wheel asks for its news again";
    WaitUntil([&] { return !wheel.Runner().IsRunning(); }, "the end of the run");
    // Read only after the run has ended, because the current slot moves with the highlight.
    const int landed = wheel.Runner().CurrentSlot();
    WaitFor(Text("X4"));
    EXPECT_EQ(TextOf("txtJactPot"), "1") << "the centre counts the spins as the free ones go";
    Tap("PopupReward/btnClose");
    // The slot that it landed on is marked as won.
    Node* marks = nullptr;
    int slot = 0;
    for (const auto& child : wheel.Runner().GetNode().Children()) {
        // The wheel has other children too, so just those named ListSlot are counted: the && keeps
        // slot from rising on the rest. If landed is 3, the fourth ListSlot is taken.
        if (child->Name() == "ListSlot" && slot++ == landed) {
            marks = child->FindByName("_collected");
        }
    }
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->IsActiveSelf());

    // And it is the first of the prizes won, listed beside the wheel.
    EXPECT_EQ(TextOf("txtWonCount"), "1/12");
    WaitUntilGone(Text("Chưa trúng quà nào"));
    std::vector<std::int64_t> listed;
    for (const ItemSlotUI* won : wheel.GetNode().FindByName("wonPrizes")->GetComponentsInChildren<ItemSlotUI>()) {
        listed.push_back(won->IdItem);
    }
    const ItemSlotUI* landedSlot = nullptr;
    slot = 0;
    for (const auto& child : wheel.Runner().GetNode().Children()) {
        if (child->Name() == "ListSlot" && slot++ == landed) {
            landedSlot = child->GetComponent<ItemSlotUI>();
        }
    }
    ASSERT_NE(landedSlot, nullptr);
    // The list keeps twelve places however many prizes are won, and those not yet filled hold 0,
    // as the second does here.
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed[0], landedSlot->IdItem);
    EXPECT_EQ(listed[1], 0);
}

} // namespace
} // namespace solvarin
