/*
 * Checks the boss tabs of the hub: the info pages with their status, countdown and way in, and the
 * damage boards behind them. Each test opens the hub, clicks a header, compares the request and
 * then answers as the server would. The boards differ in one rule: an empty answer leaves the
 * Omega board alone but clears a Hakieu board. Reading the sent frames empties them, so tests drop
 * old ones before the step they look at.
 */
#include "battlemodes/bosses/BossTg.hpp"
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

constexpr int OmegaHeader = 7;
constexpr int HakieuHeader = 15;
constexpr int CogiapHeader = 16;
constexpr auto Omega = static_cast<std::int32_t>(TypeBattle::SAN_BOSS_OMEGA);

class WorldBossTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The ranks jump from 4 to 11 on purpose: the positions between them have no row of their
        // own, which is what the payment test needs.
        ProvideCatalogue("GifPhoBan/gift_top_dame_omega",
                         R"([{"rank": 1, "listGiftDay": [{"infoId": 867, "number": 1}]},
                             {"rank": 2, "listGiftDay": [{"infoId": 867, "number": 1}]},
                             {"rank": 3, "listGiftDay": [{"infoId": 868, "number": 2}]},
                             {"rank": 4, "listGiftDay": [{"infoId": 868, "number": 1}]},
                             {"rank": 11, "listGiftDay": [{"infoId": 2, "number": 5}]}])");
        Ui().Init();
        TakeRequests();
    }

    static PhoBanTab& TabOf(PopupPhoBan& hub, int header) { return *hub.GetTab(header); }

    // Rank i stands at index i - 1, and the damage falls from 49, so the rows arrive in order.
    static LeaderBoardPB Board(RankingState kind, std::int64_t time, std::int32_t rows) {
        LeaderBoardPB board{.timeCalRank = time, .typeRank = static_cast<std::int32_t>(kind)};
        for (std::int32_t i = 1; i <= rows; ++i) {
            board.listRanks.push_back({.Rank = i, .playerId = 100 + i, .Name = fmt::format("P{}", i), .Value = 50 - i});
        }
        return board;
    }
};

TEST_F(WorldBossTab, TheOmegaPageShowsTheBossAndItsCountdownAndTheWayInClosesTheHub) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    SentHex();
    hub.OnClickHeader(OmegaHeader);
    // (11, 19) {value 19}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 0813")));
    auto& info = *TabOf(hub, OmegaHeader).Pages().Find<BossTgThongTin>();
    EXPECT_FALSE(Shows(info, "btnJoin"));
    EXPECT_FALSE(Shows(info, "txtTimeRemain"));

    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Omega, .State = 4, .timeRemain = 125'900, .top1Damge = "<b>Mây"});
    EXPECT_EQ(Text(info, "txtStatus"), "Đã xuất hiện");
    // The message names no previous killer, and the page writes a question mark in place of the
    // empty name.
    EXPECT_EQ(Text(info, "txtLastKill"), "?");
    EXPECT_EQ(Text(info, "txtTopDamage"), "<b>Mây");
    EXPECT_TRUE(Shows(info, "btnJoin"));
    // 125,900 ms hold 125 whole seconds, or 2 minutes 5. After the first 40 ms the line already
    // reads one second less, 124 = 2 × 60 + 4.
    engine.Advance(std::chrono::milliseconds(40));
    EXPECT_EQ(Text(info, "txtTimeRemain"), "Thời gian còn: 2 Phút 4 Giây ");

    // Another state changes only the time and the names.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Omega, .State = 2, .timeRemain = 9'000, .killerPre = "Gió"});
    // State 2 is not one that the page has a text for, so the status of state 4 stays. The button
    // stays as well, which the click below needs.
    EXPECT_EQ(Text(info, "txtStatus"), "Đã xuất hiện");
    EXPECT_EQ(Text(info, "txtLastKill"), "Gió");

    // (11, 35) without a body.
    Find(info, "btnJoin").GetComponent<Button>()->Click();
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000023")));
    EXPECT_FALSE(hub.IsShown());

    // The info page outlives the closing of the hub, so the reference taken at the start is read
    // again here. State 0 hides the countdown although nine seconds were sent.
    Open<PopupPhoBan>();
    hub.OnClickHeader(OmegaHeader);
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = Omega, .State = 0, .timeRemain = 9'000});
    EXPECT_EQ(Text(info, "txtStatus"), "Chưa xuất hiện");
    EXPECT_FALSE(Shows(info, "btnJoin"));
    EXPECT_FALSE(Shows(info, "txtTimeRemain"));
}

TEST_F(WorldBossTab, TheHakieuAndCogiapPagesAskForTheirModesShowTheirBossesAndLeadInByTheirOwnRequests) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    // The last byte of each body is the mode: 1a is 26 and 1b is 27, the same numbers that the
    // answers below carry as their battle type.
    const std::pair<int, const char*> bosses[] = {{HakieuHeader, "081a"}, {CogiapHeader, "081b"}};
    const char* joins[] = {"00000000 0000000b 00000026", "00000000 0000000b 00000027"};
    for (int i = 0; i < 2; ++i) {
        const auto [header, body] = bosses[i];
        SentHex();
        hub.OnClickHeader(header);
        EXPECT_THAT(SentHex(), ElementsAre(Hex(std::string("00000002 0000000b 00000013 ") + body)));
        // The two pages are different classes, so they are looked up by row and handled through
        // the base that they share.
        auto& info = dynamic_cast<PopupBase&>(
            *TabOf(hub, header).Pages().Get(i == 0 ? BossTgHakieuThongTin::Row : BossTgCgpThongTin::Row));
        const RigWidget& portrait = *Find(info, "portrait").GetComponent<RigWidget>();
        EXPECT_EQ(portrait.CurrentClip(), "idle");
        EXPECT_TRUE(portrait.IsPlaying());
        Receive(INFO_PHO_BAN_PLAYER, {.battleType = i == 0 ? 26 : 27, .State = 4, .timeRemain = 60'000});
        Find(info, "btnJoin").GetComponent<Button>()->Click();
        EXPECT_THAT(SentHex(), ElementsAre(Hex(joins[i])));
        // The way in closed the hub, so it is opened again for the next boss.
        Open<PopupPhoBan>();
    }
}

TEST_F(WorldBossTab, APositionIsPaidByTheLastRewardRowWhoseRankItHasReached) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    PhoBanTab& tab = TabOf(hub, OmegaHeader);
    hub.OnClickHeader(OmegaHeader);
    SentHex();
    tab.Pages().Open("Bảng xếp hạng");
    // (14, 2) {key 18}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 0812")));
    auto& board = *tab.Pages().Find<BossTgXh>();
    Receive(RABK_INFO, Board(RankingState::SAN_BOSS_OMEGA, 300'000, 14));
    EXPECT_EQ(board.GetNumberOfCells(), 14u) << "every position shows, paid or not";
    // Pairs of index and expected row. Index 9 is position 10: the last row whose rank is not
    // above 10 is rank 4. Index 10 is position 11 and gets row 11, and so does position 14, beyond
    // the last row.
    const std::pair<std::size_t, std::int32_t> paid[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {9, 4}, {10, 11}, {13, 11}};
    for (const auto& [index, rank] : paid) {
        ASSERT_NE(board.RewardsOf(index), nullptr) << index;
        EXPECT_EQ(board.RewardsOf(index)->rank, rank) << index;
    }
    // An empty answer leaves the Omega board as it was.
    Receive(RABK_INFO, LeaderBoardPB{.timeCalRank = 600'000, .typeRank = 18});
    EXPECT_EQ(board.GetNumberOfCells(), 14u);
}

TEST_F(WorldBossTab, EachHakieuBoardShowsWhatItHoldsAtOnceAndAsksWithItsOwnVersion) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    hub.OnClickHeader(HakieuHeader);
    PhoBanTab& tab = TabOf(hub, HakieuHeader);
    tab.Pages().Open("Hình thái 1");
    auto& board = *tab.Pages().Find<BossTgHakieuXh>();
    Receive(RABK_INFO, Board(RankingState::TOP_DAMGE_HAKIEU_1, 300'000, 3));
    EXPECT_EQ(board.GetNumberOfCells(), 3u);

    SentHex();
    tab.Pages().Open("Hình thái 2");
    // The first board's three rows go at once, before any answer for the second has come. The
    // request carries no version, since nothing is held for this board.
    EXPECT_EQ(board.GetNumberOfCells(), 0u);
    // (14, 2) {key 46}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 082e")));
    // A late answer for the first board is filed under it, not shown on the second.
    Receive(RABK_INFO, Board(RankingState::TOP_DAMGE_HAKIEU_1, 600'000, 5));
    EXPECT_EQ(board.GetNumberOfCells(), 0u);
    Receive(RABK_INFO, Board(RankingState::TOP_DAMGE_HAKIEU_2, 300'000, 2));
    EXPECT_EQ(board.GetNumberOfCells(), 2u);
    // The Hakieu boards take an empty answer as an empty board.
    Receive(RABK_INFO, LeaderBoardPB{.timeCalRank = 900'000, .typeRank = 46});
    EXPECT_EQ(board.GetNumberOfCells(), 0u);

    SentHex();
    tab.Pages().Open("Hình thái 1");
    // The late answer was kept: five rows in place of three, with its own version. The bytes c0 cf
    // 24 give 64 + 79 × 128 + 36 × 16384 = 600000.
    EXPECT_EQ(board.GetNumberOfCells(), 5u);
    // {key 45, value 600000}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000006 0000000e 00000002 082d 10c0cf24")));
}

} // namespace
} // namespace solvarin
