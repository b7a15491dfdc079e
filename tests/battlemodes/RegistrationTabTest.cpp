/*
 * Plays both ends of the hub's registration tabs: a header is clicked, the bytes that leave are
 * compared, a server message is fed in, and the tab's texts and visible widgets are read back. The
 * fixture opens the hub on demand and builds the messages. Reading the sent frames also empties
 * their list, so a test reads it once before a step to drop older requests and once after it to
 * see that step's alone.
 */
#include "battlemodes/events/Dautruong.hpp"
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "protocol/Frames.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

// Positions in the hub's header row. The same number goes to OnClickHeader and to GetTab, so a tab
// that moves in the hub has to move here too.
constexpr int ClanWarHeader = 2;
constexpr int ArenaHeader = 3;
constexpr int SquadWarHeader = 6;
constexpr int JuniorHeader = 13;
constexpr int PremierHeader = 14;

// Page positions inside one tab. The squad war tab has three pages, so MonthBoardTab has no page
// there.
constexpr int InfoTab = 0;
constexpr int GuideTab = 1;
constexpr int FirstBoardTab = 2;
constexpr int MonthBoardTab = 3;

class RegistrationTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        TakeRequests();
    }

    // Opens the hub again when it is missing or hidden. Tests depend on this because a click on
    // the join button closes it.
    PopupPhoBan& Hub() {
        if (!Ui().Popups().GetPopupPhoban() || !Ui().Popups().GetPopupPhoban()->IsShown()) {
            Ui().Popups().showPopupPhoBan();
        }
        return *Ui().Popups().GetPopupPhoban();
    }

    // The qualified name is needed: the fixture has the same name as the tab class and would hide
    // it. A header that belongs to another kind of tab makes the reference cast throw, which fails
    // the test at once.
    solvarin::RegistrationTab& OpenTab(int header) {
        Hub().OnClickHeader(header);
        return dynamic_cast<solvarin::RegistrationTab&>(*Hub().GetTab(header));
    }

    void Hear(const InfoPhoBanPB& info) { Receive(INFO_PHO_BAN_PLAYER, info); }

    // Ranks run from 1 to rows and values fall from 999, so the list arrives in order. The time
    // serves as the board's version, which the page sends back when it asks again.
    static LeaderBoardPB Board(RankingState kind, std::int64_t time, std::int32_t rows) {
        LeaderBoardPB board{.timeCalRank = time, .typeRank = static_cast<std::int32_t>(kind)};
        for (std::int32_t i = 1; i <= rows; ++i) {
            board.listRanks.push_back(
                {.Rank = i, .playerId = 100 + i, .Avatar = 1, .Name = fmt::format("P{}", i), .Value = 1000 - i});
        }
        return board;
    }
};

// A frame is three four-byte words and a body: the body's length, the two numbers of the request,
// then the fields. In "00000002 0000000b 00000013 080c" the length is 2, the request is (11, 19),
// and 08 0c is field 1 with the value 12.
TEST_F(RegistrationTab, EachEventAsksForItsStateAndItsButtonSendsItsRequestAndClosesTheHub) {
    struct Case {
        int header;
        std::string asked;
        std::string joined;
        std::string status;
    } cases[] = {
        // (11, 19) {value 12}; (11, 20) {value 0}, which has no bytes
        {ArenaHeader, "00000002 0000000b 00000013 080c", "00000000 0000000b 00000014", "Chưa báo danh"},
        // {value 24}; (11, 40)
        {JuniorHeader, "00000002 0000000b 00000013 0818", "00000000 0000000b 00000028", "Chưa báo danh"},
        // {value 25}; (11, 41)
        {PremierHeader, "00000002 0000000b 00000013 0819", "00000000 0000000b 00000029", "Chưa báo danh"},
        // {value 6}; (11, 24) {value 0}
        {ClanWarHeader, "00000002 0000000b 00000013 0806", "00000000 0000000b 00000018", "Bang chủ chưa báo danh"},
        // {value 18}; (11, 25)
        {SquadWarHeader, "00000002 0000000b 00000013 0812", "00000000 0000000b 00000019", "Chưa báo danh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // The join of the round before closed the hub. Opening it sends a request of its own,
        // which has to be dropped before the tab's request can be compared alone.
        Hub();
        SentHex();
        solvarin::RegistrationTab& tab = OpenTab(c.header);
        EXPECT_THAT(SentHex(), ElementsAre(Hex(c.asked)));
        EXPECT_FALSE(Shows(tab, "btnJoin"));

        Hear({.battleType = static_cast<std::int32_t>(tab.Mode()), .Point = 7, .State = 1, .timeRemain = 90'000});
        EXPECT_EQ(Text(tab, "txtBaoDanh"), c.status);
        EXPECT_EQ(Text(tab, "txtDiem"), "7");
        EXPECT_TRUE(Shows(tab, "txtTime"));
        Find(tab, "btnJoin").GetComponent<Button>()->Click();
        EXPECT_THAT(SentHex(), ElementsAre(Hex(c.joined)));
        EXPECT_FALSE(Ui().Popups().GetPopupPhoban()->IsShown());
    }
}

TEST_F(RegistrationTab, TheStateTableDrivesTheLinesAndAnUnknownStateOnlyThePoints) {
    solvarin::RegistrationTab& tab = OpenTab(ArenaHeader);
    // Leaves the battle type at its default. The open tab takes the message all the same.
    const auto hear = [&](std::int32_t state, std::int32_t points, std::int64_t ms) {
        Hear({.Point = points, .State = state, .timeRemain = ms});
    };
    hear(0, 1, 50'000);
    EXPECT_EQ(Text(tab, "txtBaoDanh"), "Chưa mở");
    EXPECT_FALSE(Shows(tab, "btnJoin"));
    EXPECT_FALSE(Shows(tab, "txtTime"));
    EXPECT_EQ(Text(tab, "txtbtn"), "Chưa thể đăng ký");

    // The label beside the button keeps what it said.
    hear(1, 2, 61'500);
    EXPECT_TRUE(Shows(tab, "btnJoin"));
    EXPECT_EQ(Text(tab, "txtbtn"), "Chưa thể đăng ký");
    // A whole minute is written without a seconds part, and the text ends in a space that belongs
    // to it.
    engine.Advance(std::chrono::milliseconds(600));
    EXPECT_EQ(Text(tab, "txtTime"), "Thời gian còn: 1 Phút ");

    // State 3 is not in the table: the points go from 2 to 9, while the status and the button stay
    // as state 1 left them.
    hear(3, 9, 10'000);
    EXPECT_EQ(Text(tab, "txtDiem"), "9");
    EXPECT_EQ(Text(tab, "txtBaoDanh"), "Chưa báo danh");
    EXPECT_TRUE(Shows(tab, "btnJoin"));

    hear(2, 9, 999);
    EXPECT_EQ(Text(tab, "txtBaoDanh"), "Đã báo danh");
    EXPECT_EQ(Text(tab, "txtbtn"), "Đã báo danh");
    EXPECT_FALSE(Shows(tab, "btnJoin"));
    // Less than a second is no time: the line goes at the next step.
    engine.Advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(Shows(tab, "txtTime"));

    // There are 100 seconds left, yet no time shows: the state decides whether the line appears,
    // not the remaining time alone.
    hear(4, 9, 100'000);
    EXPECT_EQ(Text(tab, "txtBaoDanh"), "Đang diễn ra");
    EXPECT_EQ(Text(tab, "txtbtn"), "Đang diễn ra");
    EXPECT_FALSE(Shows(tab, "txtTime"));
}

TEST_F(RegistrationTab, TheCountOfEntrantsFollowsTheStateAndTheClanWarCountsClans) {
    solvarin::RegistrationTab& arena = OpenTab(ArenaHeader);
    // A count that comes before any state leaves the status line empty. Once state 1 has been
    // heard, the next count replaces the status text.
    Receive(NUMBER_DK_VO_DAI, PBInt{30});
    EXPECT_EQ(Text(arena, "txtBaoDanh"), "");
    Hear({.State = 1, .timeRemain = 60'000});
    Receive(NUMBER_DK_VO_DAI, PBInt{31});
    EXPECT_EQ(Text(arena, "txtBaoDanh"), "31 Người chơi tham gia");
    // Each tab follows its own counter. The arena ignores the clan war's 4 here, and the clan war
    // ignores the arena's 31 below.
    Receive(NUMBER_DANG_KI_BHC, PBInt{4});
    EXPECT_EQ(Text(arena, "txtBaoDanh"), "31 Người chơi tham gia");

    solvarin::RegistrationTab& clans = OpenTab(ClanWarHeader);
    Hear({.State = 1, .timeRemain = 60'000});
    Receive(NUMBER_DK_VO_DAI, PBInt{31});
    EXPECT_EQ(Text(clans, "txtBaoDanh"), "Bang chủ chưa báo danh");
    Receive(NUMBER_DANG_KI_BHC, PBInt{4});
    EXPECT_EQ(Text(clans, "txtBaoDanh"), "4 Bang hội tham gia");
}

TEST_F(RegistrationTab, BoardsAreFiledByTheKindTheyNameAndShowNoMorePositionsThanRewards) {
    solvarin::RegistrationTab& tab = OpenTab(ArenaHeader);
    SentHex();
    tab.Pages().Open(FirstBoardTab);
    // The same page object serves the weekly and the monthly board, so this reference stays good
    // while the tabs change.
    auto& page = *tab.Pages().Find<DauTruongBxh>();
    // (14, 2) {key 10}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 080a")));
    EXPECT_EQ(Text(page, "TextTitle"), "Phần thưởng Tuần");

    Receive(RABK_INFO, Board(RankingState::TOP_DAU_TRUONG_MV_WEEK, 700, 120));
    // The limit is read from the catalogue, not written down here. The check holds as long as the
    // catalogue has no more than the 120 rows sent.
    const std::size_t rewardRows = Ui().Catalogues().GetListGifRank(RankingState::TOP_DAU_TRUONG_MV_WEEK).size();
    ASSERT_GT(rewardRows, 0u);
    EXPECT_EQ(page.GetNumberOfCells(), rewardRows);
    // The first position shows its weekly rewards.
    const auto& firstRow = Ui().Catalogues().GetListGifRank(RankingState::TOP_DAU_TRUONG_MV_WEEK)[0];
    ASSERT_FALSE(firstRow.listGiftWeek.empty());
    EXPECT_EQ(Find(page, "Cell 0").GetComponentInChildren<ItemSlotUI>()->idInfoItem, firstRow.listGiftWeek[0].infoId);

    // The monthly board: none kept yet, asked for without a version ({key 11}).
    tab.Pages().Open(MonthBoardTab);
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 080b")));
    EXPECT_EQ(Text(page, "TextTitle"), "Phần thưởng Tháng");
    EXPECT_EQ(page.GetNumberOfCells(), 0u);

    // A weekly answer heard on the monthly board is the week's.
    Receive(RABK_INFO, Board(RankingState::TOP_DAU_TRUONG_MV_WEEK, 800, 3));
    EXPECT_EQ(page.GetNumberOfCells(), 0u);
    tab.Pages().Open(FirstBoardTab);
    // The version 800 answer has replaced the 120 rows of version 700. Its bytes are a0 06: 32
    // from the first, without its high bit, plus 6 × 128.
    EXPECT_EQ(page.GetNumberOfCells(), 3u);
    // {key 10, value 800}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000005 0000000e 00000002 080a 10a006")));
}

TEST_F(RegistrationTab, ABoardStopsListeningWhenItsTabOrTheHubCloses) {
    solvarin::RegistrationTab& tab = OpenTab(JuniorHeader);
    tab.Pages().Open(FirstBoardTab);
    // The page is hidden on closing, not destroyed, so the reference can still be read after the
    // tab and the hub have closed.
    auto& page = *tab.Pages().Find<DauTruongBxh>();
    EXPECT_TRUE(page.IsShown());
    Hub().OnClickHeader(ArenaHeader);
    EXPECT_FALSE(page.IsShown());

    OpenTab(JuniorHeader).Pages().Open(MonthBoardTab);
    EXPECT_TRUE(page.IsShown());
    Hub().Close();
    EXPECT_FALSE(page.IsShown());
}

TEST_F(RegistrationTab, TheSquadWarHasOneDailyBoardAndShowsItsChestWithoutACount) {
    solvarin::RegistrationTab& tab = OpenTab(SquadWarHeader);
    // (11, 19) {value 18}
    EXPECT_EQ(SentHex().back(), Hex("00000002 0000000b 00000013 0812"));
    // Info, guide and one board. Position 2 is the daily board here, where the arena has its
    // weekly one.
    EXPECT_EQ(tab.Pages().TabCount(), 3);
    const auto slots = Find(tab, "itemSlotUI").GetComponent<RewardStrip>()->Slots();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots[0]->idInfoItem, 866);
    EXPECT_EQ(Text(*slots[0], "Number"), "");

    tab.Pages().Open(FirstBoardTab);
    // (14, 2) {key 17}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 0811")));
    EXPECT_EQ(Text(*tab.Pages().Find<DauTruongBxh>(), "TextTitle"), "Phần thưởng Ngày");
    tab.Pages().Open(GuideTab);
    EXPECT_TRUE(Shows(tab, "huongDan"));
    tab.Pages().Open(InfoTab);
    EXPECT_FALSE(Shows(tab, "huongDan"));
}

} // namespace
} // namespace solvarin
