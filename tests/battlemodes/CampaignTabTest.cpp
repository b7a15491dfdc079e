/*
 * Drives the two campaign pages of the hub from both sides: server records go in through Receive,
 * and the widgets and outgoing frames are read back. The player's level decides which bracket is
 * marked, while the record's level, state and points decide the level line and the join button.
 * SentHex hands over the frames gathered so far and empties the list, so it is called once before
 * an action whose own frames are to be checked.
 */
#include "battlemodes/campaign/ChienDich.hpp"
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "core/catalogues/GameTables.hpp"
#include "protocol/Frames.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

constexpr int CampaignHeader = 4;
constexpr int NightmareHeader = 12;
constexpr auto Camp = static_cast<std::int32_t>(TypeBattle::DOANH_TRAI);
constexpr auto Nightmare = static_cast<std::int32_t>(TypeBattle::DOANH_TRAI_AC_MONG);

class CampaignTabTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        TakeRequests();
    }

    void SetLevel(std::int32_t level) { Game().Me().Init({.Id = MyId, .Name = "Mây", .Type = 1, .Level = level}); }

    // The reference casts throw if the header holds another kind of tab, so a wrong header number
    // fails at once instead of testing the wrong page.
    static CampaignTab& TabOf(PopupPhoBan& hub, int header) { return dynamic_cast<CampaignTab&>(*hub.GetTab(header)); }
    static ChienDichInfo& InfoOf(CampaignTab& tab) {
        return *dynamic_cast<ChienDichInfo*>(tab.Pages().GetNode().GetComponentInChildren<ChienDichInfo>());
    }
};

TEST_F(CampaignTabTest, TheCampMarksTheBracketOfTheLevelAndOffersTheWayInFromThirty) {
    SetLevel(29);
    PopupPhoBan& hub = Open<PopupPhoBan>();
    SentHex();
    hub.OnClickHeader(CampaignHeader);
    // (11, 19) {value 4}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 0804")));
    CampaignTab& tab = TabOf(hub, CampaignHeader);
    ChienDichInfo& info = InfoOf(tab);
    // -1 stands for no mark at all, which is what level 29 gets.
    EXPECT_EQ(tab.Marked(), -1);
    // State 1 alone does not open the way in: the button stays hidden for this record at level 29,
    // while the count of runs is still written.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Camp, .Point = 0, .State = 1, .Level = 20, .numberPlayed = 1});
    EXPECT_FALSE(Shows(info, "btnJoin"));
    EXPECT_EQ(Text(info, "txtSolanThamGia"), "1");

    SetLevel(57);
    // The level changed after the page was shown, so the header is clicked again before the mark
    // is read.
    hub.OnClickHeader(CampaignHeader);
    EXPECT_EQ(tab.Marked(), 4);
    // Points 0 and 1 still leave a way in and 2 takes it away. The level and the state stay the
    // same through the loop, so Point alone makes the difference.
    const std::pair<std::int32_t, bool> points[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& [point, shown] : points) {
        Receive(INFO_PHO_BAN_PLAYER, {.battleType = Camp, .Point = point, .State = 1, .Level = 50});
        EXPECT_EQ(Shows(info, "btnJoin"), shown) << point;
    }
    tab.OnClick_Header_Btn(95);
    EXPECT_EQ(tab.Marked(), 7) << "the last bracket holds every level above";

    // (11, 2) without a body, and the hub closes.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Camp, .State = 1, .Level = 50});
    // The loop ended on point 2 with the button hidden. The record just received leaves Point at
    // 0, which brings the button back for the click below.
    SentHex();
    Find(info, "btnJoin").GetComponent<Button>()->Click();
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000002")));
    EXPECT_FALSE(hub.IsShown());
}

TEST_F(CampaignTabTest, TheLevelLineNamesTheBracketOrFallsBack) {
    const CampaignRow& camp = *ChienDichInfo::RowOf(TypeBattle::DOANH_TRAI);
    const CampaignRow& nightmare = *ChienDichInfo::RowOf(TypeBattle::DOANH_TRAI_AC_MONG);
    // A bracket spans ten levels and is named by its first and last: 30 gives the titles of 30 and
    // 39.
    EXPECT_EQ(ChienDichInfo::LevelLine(camp, 30), UtilityCode::LevelTitle(30) + "-" + UtilityCode::LevelTitle(39));
    // The fallback belongs to the row, not to the level alone: the camp and the nightmare each
    // have a text of their own.
    EXPECT_EQ(ChienDichInfo::LevelLine(camp, 10), "Chiến binh 11");
    EXPECT_EQ(ChienDichInfo::LevelLine(nightmare, 40), "Siêu cấp 11");
    // Mended: a bracket beyond the catalogue was read unchecked; it is named by its numbers.
    EXPECT_EQ(ChienDichInfo::LevelLine(camp, 990), "990-999");

    SetLevel(50);
    PopupPhoBan& hub = Open<PopupPhoBan>();
    hub.OnClickHeader(NightmareHeader);
    ChienDichInfo& info = InfoOf(TabOf(hub, NightmareHeader));
    // Level 0 means that no bracket is named, so the requirement line is hidden, yet the join
    // button is still offered.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Nightmare, .State = 1, .timeRemain = 2'500, .Level = 0});
    EXPECT_FALSE(Shows(info, "txtLevelReq"));
    EXPECT_TRUE(Shows(info, "btnJoin"));
    // The time line is read only after the clock has moved a step past the record's arrival.
    engine.Advance(std::chrono::milliseconds(40));
    EXPECT_EQ(Text(info, "txtTime"), "Thời gian còn: 1 Giây ");
    SentHex();
    Find(info, "btnJoin").GetComponent<Button>()->Click();
    // (11, 37)
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000025")));
}

} // namespace
} // namespace solvarin
