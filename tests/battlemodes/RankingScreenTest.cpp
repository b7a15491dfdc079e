/*
 * Follows a ranking board from request to row. Choosing a tab or sub-tab picks a board, shows
 * whatever rows the store already holds for it, and asks the server with the time of the held
 * version. The answer is filed under the board it names, not the one on show, so boards can be
 * filled in any order and reopened from the store. The remaining tests check how each board words
 * its rows and where a click on a row leads.
 */
#include "battlemodes/ranking/PopupRanking.hpp"
#include "protocol/Frames.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"

#include <gmock/gmock.h>

#include <ranges>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

// A name that closes and opens markup. If it were read as rich text, the row's own formatting
// would break and the tags would vanish from the text.
constexpr const char* HostileName = "</color><b>Gió";

class RankingScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Ui().Init();
        TakeRequests();
    }

    // Row i gets playerId 100 + i, Value 1000 - i and idShow 5000 + i. The two ids never coincide,
    // so a test can tell which one was used, and the values fall as the rank grows.
    static LeaderBoardPB Board(RankingState kind, std::int64_t time, std::int32_t rows) {
        LeaderBoardPB board{.timeCalRank = time, .typeRank = static_cast<std::int32_t>(kind)};
        for (std::int32_t i = 1; i <= rows; ++i) {
            board.listRanks.push_back({.Rank = i,
                                       .playerId = 100 + i,
                                       .Avatar = 1,
                                       .Name = fmt::format("P{}", i),
                                       .Value = 1000 - i,
                                       .idShow = 5000 + i});
        }
        return board;
    }
};

TEST_F(RankingScreen, TheFirstOpeningAsksForTheOmegaBoardAndTheNextSaysWhichVersionIsHeld) {
    PopupRanking& window = Open<PopupRanking>();
    // (14, 2) {key 18}: a board never heard has no time.
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 0812")));
    EXPECT_EQ(window.Board().GetNumberOfCells(), 0u);

    // The time given here is what the next opening must send back, and the rows are what it must
    // show without waiting.
    Receive(RABK_INFO, Board(RankingState::SAN_BOSS_OMEGA, 300'000, 5));
    EXPECT_EQ(window.Board().GetNumberOfCells(), 5u);
    window.Close();

    // Field 2 holds 300000 as a varint: the bytes e0 a7 12 give 96 + 39 * 128 + 18 * 16384.
    Open<PopupRanking>();
    // {key 18, value 300000}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000006 0000000e 00000002 0812 10e0a712")));
    EXPECT_EQ(window.Board().GetNumberOfCells(), 5u);
}

TEST_F(RankingScreen, AnAnswerIsFiledUnderTheBoardThatItNamesWhicheverBoardShows) {
    PopupRanking& window = Open<PopupRanking>();
    window.OnClickTab(2); // the arena, its weekly board
    EXPECT_EQ(window.Shown(), RankingState::TOP_DAU_TRUONG_MV_WEEK);
    SentHex();

    Receive(RABK_INFO, Board(RankingState::AllCapDo, 7, 3));
    // The level board's three rows went to the store while the arena stayed empty on screen and in
    // the store.
    EXPECT_EQ(window.Board().GetNumberOfCells(), 0u);
    EXPECT_EQ(window.Store().Rows(RankingState::AllCapDo).size(), 3u);
    EXPECT_TRUE(window.Store().Rows(RankingState::TOP_DAU_TRUONG_MV_WEEK).empty());

    // A record of no board, None included, changes nothing.
    for (const std::int32_t kind : {99, 6, -1}) {
        // The stray has one row and time 9, unlike the three rows and time 7 held, so filing it by
        // mistake would show in either check below.
        LeaderBoardPB stray = Board(RankingState::AllCapDo, 9, 1);
        stray.typeRank = kind;
        Receive(RABK_INFO, stray);
    }
    EXPECT_EQ(window.Store().Rows(RankingState::AllCapDo).size(), 3u);
    EXPECT_EQ(window.Store().Time(RankingState::AllCapDo), 7);

    // The cached level board shows at once, and is still asked for with its time ({key 0, value 7}: 0 is not written).
    window.OnClickTab(0);
    // No second answer came for this board: the three rows are those filed while the arena was
    // showing.
    EXPECT_EQ(window.Board().GetNumberOfCells(), 3u);
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 1007")));
}

TEST_F(RankingScreen, SubTabsChooseTheirBoardsAndOneOutsideTheRowKeepsTheBoardShown) {
    PopupRanking& window = Open<PopupRanking>();
    // The first number is the tab and the second the place in its row of sub-tabs, both counted
    // from 0.
    window.OnClickSubTab(0, 6);
    EXPECT_EQ(window.Shown(), RankingState::CapDoTUDIEP);
    window.OnClickSubTab(4, 5);
    EXPECT_EQ(window.Shown(), RankingState::TOP_KILL_BOSS_TUDIEP);
    // Tab 4 has no place 9. The board chosen by the call before must stay, not fall back to the
    // tab's first.
    window.OnClickSubTab(4, 9);
    EXPECT_EQ(window.Shown(), RankingState::TOP_KILL_BOSS_TUDIEP);
    window.OnClickTab(15);
    EXPECT_EQ(window.Shown(), RankingState::TOP_MISSION);
}

TEST_F(RankingScreen, RowsShowTheLinesOfTheirBoardWithNamesAsTyped) {
    // playerId and idShow differ so that the ID line proves which one is printed. subName is empty
    // on purpose: the boards below word that in different ways, as no guild, as a question mark or
    // as nothing.
    const RankPB player{.Rank = 4,
                        .playerId = 7,
                        .Name = HostileName,
                        .subName = "",
                        .Value = 1'500'000,
                        .subValue = 3'725'000,
                        .idShow = 88};
    const RankPB guild{.Rank = 1, .playerId = 7, .Name = "<b>Rồng", .subName = "", .Value = 42, .idShow = 88};
    // The same player record reads differently by board. Value 1,500,000 is power in millions, a
    // floor or plain points, and only the tower uses subValue, where 3,725,000 ms becomes
    // 01:02:05.
    struct Case {
        RankingState board;
        RankPB row;
        std::string second;
        std::string score;
    } cases[] = {
        {RankingState::AllCapDo, player, "Bang Hội: Chưa tham gia ", "SM: 1.500 Triệu "},
        {RankingState::TOP_DE_TU, player, "", "SM: 1.500 Triệu "},
        {RankingState::ThapVoCuc, player, "Tầng: 1500000 ", "01:02:05"},
        {RankingState::SAN_BOSS_OMEGA, player, "Bang Hội: Chưa tham gia ", "Điểm: 1500000 "},
        {RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK, guild, "Chủ Bang Hội: ? ", "Điểm: 42 "},
    };
    PopupRanking& window = Open<PopupRanking>();
    for (const Case& c : cases) {
        // Every case starts from the first tab, which shows the level board. That is why AllCapDo
        // needs no branch below.
        window.OnClickTab(0);
        LeaderBoardPB board{.listRanks = {c.row}, .timeCalRank = 1, .typeRank = static_cast<std::int32_t>(c.board)};
        Receive(RABK_INFO, board);
        // The answer came before its tab was opened, so the row is drawn from the store when the
        // click brings the board up.
        if (c.board == RankingState::ThapVoCuc) {
            window.OnClickTab(3);
        } else if (c.board == RankingState::TOP_DE_TU) {
            window.OnClickTab(7);
        } else if (c.board == RankingState::SAN_BOSS_OMEGA) {
            window.OnClickTab(5);
        } else if (c.board == RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK) {
            window.OnClickTab(1);
        }
        // The checks are shared by all cases, and a failure would not say which board it came from
        // without this.
        SCOPED_TRACE(static_cast<int>(c.board));
        const bool isGuild = c.board == RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK;
        EXPECT_EQ(Text(window, "Cell 0/txtName"),
                  isGuild ? "Bang Hội: <b>Rồng " : std::string("Tên: ") + HostileName + " ");
        EXPECT_EQ(Text(window, "Cell 0/txtGiaToc"), c.second);
        EXPECT_EQ(Text(window, "Cell 0/txtLevel"), c.score);
        EXPECT_EQ(Text(window, "Cell 0/txtSucManh"), "ID: 88 ");
    }
}

TEST_F(RankingScreen, TheBadgeShowsMedalsForTheFirstThreeAndTheNumberAfter) {
    PopupRanking& window = Open<PopupRanking>();
    Receive(RABK_INFO, Board(RankingState::SAN_BOSS_OMEGA, 1, 4));
    // Cells count from 0, so cell 2 is rank 3, the last with a medal in place of the number, and
    // cell 3 is rank 4.
    EXPECT_FALSE(Find(window, "Cell 2/txtIconRank").IsActiveSelf());
    EXPECT_TRUE(Find(window, "Cell 3/txtIconRank").IsActiveSelf());
    EXPECT_EQ(Text(window, "Cell 3/txtIconRank"), "4");
}

TEST_F(RankingScreen, ARowOpensThePlayersMenuExceptOnTheClanWarBoards) {
    PopupRanking& window = Open<PopupRanking>();
    Receive(RABK_INFO, Board(RankingState::SAN_BOSS_OMEGA, 1, 2));
    Find(window, "Cell 1/btnClick").GetComponent<Button>()->Click();
    PopupCommunicate& menu = *Ui().Popups().GetPopupCommunicate();
    EXPECT_TRUE(menu.GetNode().IsActiveSelf());
    EXPECT_EQ(menu.Context(), CommunicateContext::Rank);
    // Cell 1 is the second row, player 102. The menu gets the playerId and not the shown id 5002.
    EXPECT_EQ(menu.Id(), 102);
    // Closed before the clan war case, otherwise the menu would still be open and the last check
    // could not tell whether the click opened it.
    menu.Close();

    window.OnClickTab(1);
    Receive(RABK_INFO, Board(RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK, 1, 2));
    // The row and its button exist on this board as well, but the click must leave the menu
    // closed: these rows stand for guilds, not players.
    Find(window, "Cell 0/btnClick").GetComponent<Button>()->Click();
    EXPECT_FALSE(menu.GetNode().IsActiveSelf());
}

} // namespace
} // namespace solvarin
