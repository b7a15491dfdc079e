/*
 * Walks the great war from its hub page through the area chooser to the join request, and tries
 * the blessing popup apart from it. The hub page shows what the state record says. Its join button
 * only asks for the areas, and picking one in the chooser is what sends the join and closes both
 * windows. As the chooser is filled by a later answer, the tests look at it before and after that
 * answer arrives.
 */
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/war/DaiChien.hpp"
#include "protocol/Frames.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/hud/popups/PopupKhuVucItem.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/PopupRegistry.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

constexpr int GreatWarHeader = 1;
constexpr auto GreatWar = static_cast<std::int32_t>(TypeBattle::DAI_CHIEN_MORVATH);

class GreatWarTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        TakeRequests();
    }

    // Builds an answer that the chooser takes for the war's. Area ids count from 1, and area n
    // holds 3n players of 20, so the five areas used here run from 3 to 15 and none is full.
    static ListAreaInfoPB Areas(std::int32_t count) {
        ListAreaInfoPB list{.mapId = 2000, .typeMap = GreatWar};
        for (std::int32_t area = 1; area <= count; ++area) {
            list.listInfoes.push_back({.idArea = area, .numberPlayer = area * 3, .maxPlayer = 20});
        }
        return list;
    }
};

TEST_F(GreatWarTab, TheWarShowsWhetherItIsOpenAndLeadsToTheAreas) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    // Drops the frames that opening the hub sent, so that the next check sees the header's request
    // alone.
    SentHex();
    hub.OnClickHeader(GreatWarHeader);
    // (11, 19) {value 5}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 0805")));
    PhoBanTab& tab = *hub.GetTab(GreatWarHeader);
    auto& info = *tab.Pages().Find<DaiChienThongTin>();
    // Until the first state record arrives the page offers neither a way in nor a time.
    EXPECT_FALSE(Shows(info, "btnJoin"));
    EXPECT_FALSE(Shows(info, "txtTime"));

    Receive(INFO_PHO_BAN_PLAYER, {.battleType = GreatWar, .State = 1, .timeRemain = 90'500});
    EXPECT_EQ(Text(info, "txtStatus"), "Đã mở");
    EXPECT_TRUE(Shows(info, "btnJoin"));
    // After this step 90,460 ms remain. The part below a second is dropped, leaving 90 s, which
    // reads as 1 minute 30.
    engine.Advance(std::chrono::milliseconds(40));
    EXPECT_EQ(Text(info, "txtTime"), "Thời gian còn: 1 Phút 30 Giây ");
    // The remaining time is the same as before, so State alone turns the text and takes the button
    // away.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = GreatWar, .State = 0, .timeRemain = 90'500});
    EXPECT_EQ(Text(info, "txtStatus"), "Chưa mở");
    EXPECT_FALSE(Shows(info, "btnJoin"));

    // The two board headers show the one page.
    tab.Pages().Open("Xếp hạng tuần");
    auto* board = tab.Pages().Find<DaiChienBxh>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->IsShown());
    tab.Pages().Open("Xếp hạng tháng");
    // The pointer is compared, not just the type: the second header must show the very page that
    // the first one opened.
    EXPECT_EQ(tab.Pages().Find<DaiChienBxh>(), board);
    EXPECT_TRUE(board->IsShown());
}

TEST_F(GreatWarTab, TheChooserStartsEmptyEachTimeAndAnAreaJoinsTheWarAndClosesEverything) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    hub.OnClickHeader(GreatWarHeader);
    auto& info = *hub.GetTab(GreatWarHeader)->Pages().Find<DaiChienThongTin>();
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = GreatWar, .State = 1, .timeRemain = 60'000});
    SentHex();
    Click(info, "btnJoin");
    // (11, 9) without a body.
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000009")));
    // The chooser is fetched after the click and the reference is kept through its closing and
    // reopening below.
    auto& chooser = *Ui().Popups().GetPopupKhuVucDaiChien<PopupKhuVucDaiChien>();
    // Mended: the areas of the map the player stands on, for the area popup, were taken for the war's.
    Receive(PLAYER_GET_INFO_AREA, ListAreaInfoPB{.mapId = 0, .typeMap = 1, .listInfoes = {{.idArea = 1}}});
    // The list just received names another map and type, so its one area must not show up as a
    // cell.
    EXPECT_EQ(chooser.GetNumberOfCells(), 0u);
    Receive(PLAYER_GET_INFO_AREA, Areas(5));
    EXPECT_EQ(chooser.GetNumberOfCells(), 5u);
    engine.Advance(std::chrono::milliseconds(40));
    // Five areas at two to a line need three lines with six places. Searching active items only
    // leaves the unused sixth place out of the count.
    const auto cells = chooser.GetNode().GetComponentsInChildren<PopupKhuVucItem>(Search::ActiveOnly);
    EXPECT_EQ(cells.size(), 5u) << "two to a line: three lines, the last with one";

    chooser.Close();
    Click(info, "btnJoin");
    // The five areas of the first visit are gone as soon as the chooser is opened again, before
    // any new answer, so an old area cannot be picked while the request is under way.
    EXPECT_EQ(chooser.GetNumberOfCells(), 0u);
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000009")));
    Receive(PLAYER_GET_INFO_AREA, Areas(5));
    engine.Advance(std::chrono::milliseconds(40));
    // Position 2 is the third item, whose area id is 3. That id, not the position, is the value
    // expected in the frame.
    chooser.GetNode().GetComponentsInChildren<PopupKhuVucItem>(Search::ActiveOnly).at(2)->OnclickItem(3);
    // (11, 10) {value 3}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 0000000a 0803")));
    EXPECT_FALSE(chooser.IsShown());
    EXPECT_FALSE(hub.IsShown());
}

TEST_F(GreatWarTab, ABlessingIsSentByItsButtonAndTheCloseSendsNothing) {
    Ui().Popups().ShowPopupChonPhuPhep();
    auto& blessing = *Ui().Popups().GetPopupPhuPhepSaoDen<PopupPhuPhepSaoDen>();
    // Emptied here so that the frame checked next can only come from the button.
    SentHex();
    Click(blessing, "btnPPKi");
    // (11, 33) {value 2}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000021 0802")));
    EXPECT_FALSE(blessing.IsShown());
    Ui().Popups().ShowPopupChonPhuPhep();
    Click(blessing, "btnClose");
    // Closing is not a choice: the popup goes away, as it does after a blessing, but no frame
    // leaves.
    EXPECT_TRUE(SentHex().empty());
    EXPECT_FALSE(blessing.IsShown());
}

} // namespace
} // namespace solvarin
