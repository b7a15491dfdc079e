/*
 * Exercises the hub that holds the battle mode tabs: where an opening lands, which mode it keeps,
 * and which tab hears a state record. The mountain tab serves as the listener. The mode and the
 * shown tab are separate things, since a boss hunt shows its own tab without changing the mode,
 * and a record is shown only when its mode matches and the tab is visible.
 */
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/pk/SonThuyPK.hpp"
#include "characters/input/PlayerInput.hpp"
#include "protocol/Frames.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "world/GameManager.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

constexpr int BossHuntHeader = 5;
constexpr int MountainHeader = 11;
constexpr std::int32_t MountainMode = static_cast<std::int32_t>(TypeBattle::SON_THUY_PK);

class PhoBanHub : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        TakeRequests();
    }

    static SonThuyPK& Mountain(PopupPhoBan& hub) { return dynamic_cast<SonThuyPK&>(*hub.GetTab(MountainHeader)); }

    // Plays the server's state answer, which arrives by itself and not as the return of a request.
    void Hear(const InfoPhoBanPB& info) { Receive(INFO_PHO_BAN_PLAYER, info); }
};

TEST_F(PhoBanHub, EveryOpeningLandsOnTheTowerWithSeventeenHeadersAndTheToggleKeyKnowsIt) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    EXPECT_EQ(hub.Tabs().TabCount(), 17);
    EXPECT_EQ(hub.Tabs().Current(), PopupPhoBan::FirstHeader);
    EXPECT_EQ(hub.ActionState(), TypeBattle::THAP_THU_THACH);
    EXPECT_TRUE(Game().Input().IsOpenPhoBan);

    // Leaves the first header on purpose, so that the reopening below has something to reset.
    hub.OnClickHeader(MountainHeader);
    EXPECT_EQ(hub.ActionState(), TypeBattle::SON_THUY_PK);
    hub.Close();
    EXPECT_FALSE(Game().Input().IsOpenPhoBan);

    Open<PopupPhoBan>();
    // The reference from the first opening is read again: the second opening shows the same hub,
    // with its header and mode set back.
    EXPECT_EQ(hub.Tabs().Current(), PopupPhoBan::FirstHeader);
    EXPECT_EQ(hub.ActionState(), TypeBattle::THAP_THU_THACH);
    EXPECT_FALSE(Mountain(hub).IsShown());
}

TEST_F(PhoBanHub, TheMountainAsksForItsStateAndShowsItWithTheWayIn) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    // Opening the hub has already sent frames of its own, and these are cleared to leave the
    // mountain's request alone in the check.
    SentHex();
    hub.OnClickHeader(MountainHeader);
    // (11, 19) {value 22}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 0816")));
    SonThuyPK& tab = Mountain(hub);
    // Nothing is offered before the state is known, neither the button nor the time.
    EXPECT_FALSE(Shows(tab, "btnJoin"));
    EXPECT_FALSE(Shows(tab, "txtTime"));

    Hear({.battleType = MountainMode, .State = 1, .timeRemain = 61'000});
    EXPECT_EQ(Text(tab, "txtStatus"), "Đã mở");
    EXPECT_TRUE(Shows(tab, "btnJoin"));
    // 61 s less this one leaves exactly a minute, and the line then has no part for seconds.
    engine.Advance(std::chrono::seconds(1));
    EXPECT_EQ(Text(tab, "txtTime"), "Thời gian còn: 1 Phút ");
    // Only 60 s were left, so this step runs past the end and the line is hidden. The join button
    // still works in the next step, as it hangs on State and not on the time.
    engine.Advance(std::chrono::seconds(61));
    EXPECT_FALSE(Shows(tab, "txtTime"));

    // The way in: (11, 64) without a body, and the hub stays.
    Find(tab, "btnJoin").GetComponent<Button>()->Click();
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000040")));
    EXPECT_TRUE(hub.IsShown());

    Hear({.battleType = MountainMode, .State = 0, .timeRemain = 5'000});
    // State 0 closes the mode even though the record still brings 5 s of time.
    EXPECT_EQ(Text(tab, "txtStatus"), "Chưa mở");
    EXPECT_FALSE(Shows(tab, "btnJoin"));
}

TEST_F(PhoBanHub, AStateGoesToTheCurrentModeOnlyAndOneForAnotherModeIsDropped) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    hub.OnClickHeader(MountainHeader);
    SonThuyPK& tab = Mountain(hub);
    // Opened first, so that any of the stray closing records below would be visible as a change of
    // the status text.
    Hear({.battleType = MountainMode, .State = 1, .timeRemain = 60'000});

    // The tower's answer to the opening, late: it names its own mode and is not the mountain's.
    Hear({.battleType = static_cast<std::int32_t>(TypeBattle::THAP_THU_THACH), .State = 0, .timeRemain = 9'000});
    EXPECT_EQ(Text(tab, "txtStatus"), "Đã mở");
    // The challenge tower's two numbers are for no tab.
    Receive(INFO_DT_THU_THACH_PLAYER, PBIntInt{0, 3});
    // These two numbers come by another message, and the status must survive them too.
    EXPECT_EQ(Text(tab, "txtStatus"), "Đã mở");
    // A record that names no mode goes by the hub's.
    Hear({.State = 0, .timeRemain = 9'000});
    // Without a battleType the record counts as the mountain's, because that is the mode the hub
    // holds, and its State 0 is taken.
    EXPECT_EQ(Text(tab, "txtStatus"), "Chưa mở");

    // A boss hunt keeps the mode, but the mountain's tab is hidden now and hears nothing.
    hub.OnClickHeader(BossHuntHeader);
    EXPECT_EQ(hub.ActionState(), TypeBattle::SON_THUY_PK);
    // Mode and record agree here, so only the hidden tab can be what stops it. The text stays at
    // the closed state set before.
    Hear({.battleType = MountainMode, .State = 1, .timeRemain = 60'000});
    EXPECT_EQ(Text(tab, "txtStatus"), "Chưa mở");
}

// Every header has its tab now; a page that the client lacks is the tab host's to show (TabHostTest).
TEST_F(PhoBanHub, EveryHeaderOpensItsOwnTabAndNoOther) {
    // Created before the hub so that lines logged during the opening are caught as well.
    LogCapture log;
    PopupPhoBan& hub = Open<PopupPhoBan>();
    for (int header = 0; header < hub.Tabs().TabCount(); ++header) {
        hub.OnClickHeader(header);
        PhoBanTab* tab = hub.GetTab(header);
        ASSERT_NE(tab, nullptr) << header;
        EXPECT_TRUE(tab->IsShown()) << header;
        // Looks back only at headers already visited: their tabs were asserted to exist in earlier
        // rounds, so the pointer can be followed here.
        for (int other = 0; other < header; ++other) {
            EXPECT_FALSE(hub.GetTab(other)->IsShown()) << header << " left " << other << " open";
        }
    }
    EXPECT_NE(hub.GetTab(0), hub.GetTab(9)) << "the tower and the event map are two tabs";
    // A line counts only if it holds both texts, so a missing screen that belongs to something
    // else does not fail this test.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                        return line.find("no screen") != std::string::npos &&
                                               line.find("PhoBan") != std::string::npos;
                                    }),
              0);
}

} // namespace
} // namespace solvarin
