/*
 * Checks the tower tab and the event map tab, which are two objects of one class with different
 * texts, rewards and requests. Server messages are fed to the open hub, and the tests then read
 * the info page, the daily board and the rows of that board. A board's answer is stored under the
 * kind it names, and its time goes back with the next request as the version held. Sent frames are
 * emptied on reading, so the order of the SentHex calls matters.
 */
#include "battlemodes/hub/PopupPhoBan.hpp"
#include "battlemodes/ranking/ThapVoTanRankingItem.hpp"
#include "battlemodes/tower/ThapVoTan.hpp"
#include "core/items/ItemInfo.hpp"
#include "engine/templates/Templates.hpp"
#include "protocol/Frames.hpp"
#include "tests/support/ScreenTest.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using namespace CMDClient;
using testing::ElementsAre;

constexpr int TowerHeader = 0;
constexpr int CampaignHeader = 4;
constexpr int EventMapHeader = 9;
constexpr auto TowerMode = static_cast<std::int32_t>(TypeBattle::THAP_THU_THACH);

class TowerTab : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Two paid positions, so that a longer board is cut.
        ProvideCatalogue("GifPhoBan/gift_dt_thu_thach",
                         R"([{"rank": 1, "listGiftDay": [{"infoId": 71, "number": 50}, {"infoId": 206, "number": 1}]},
                             {"rank": 2, "listGiftDay": [{"infoId": 71, "number": 40}]}])");
        Ui().Init();
        // Level 12 is above the limit of ten, so in tests that do not change the level a missing
        // button has another cause.
        Game().Me().Init({.Id = MyId, .Name = "Mây", .Type = 1, .Level = 12});
        TakeRequests();
    }

    static ThapVoTan& TabOf(PopupPhoBan& hub, int header) { return dynamic_cast<ThapVoTan&>(*hub.GetTab(header)); }

    // Reads the active slots and skips one whose item is not known. An id missing from the
    // catalogue therefore shows up as a shorter list, not as a zero.
    static std::vector<std::int32_t> RewardsShown(const ThapVoTanThongTin& page) {
        std::vector<std::int32_t> items;
        for (const ItemSlotUI* slot : page.GetNode().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (const ItemInfo* item = slot->Record().ItemInfo) {
                items.push_back(item->id);
            }
        }
        return items;
    }

    // Every row gets the same name, and the values fall from 19. The name test reads that 19 back
    // from the first row.
    static LeaderBoardPB Board(RankingState kind, std::int64_t time, std::int32_t rows, std::string name = "P") {
        LeaderBoardPB board{.timeCalRank = time, .typeRank = static_cast<std::int32_t>(kind)};
        for (std::int32_t i = 1; i <= rows; ++i) {
            board.listRanks.push_back({.Rank = i, .playerId = 100 + i, .Name = name, .Value = 20 - i});
        }
        return board;
    }

    static ThapVoTanPhanThuongNgay& DailyBoard(ThapVoTan& tab) { return *tab.Pages().Find<ThapVoTanPhanThuongNgay>(); }
};

TEST_F(TowerTab, TheTowerAndTheEventMapAskForTheirOwnStateAndLeadInByTheirOwnRequests) {
    // The tower's tab is the one the hub opens on, so opening the hub is enough to send its state
    // request.
    PopupPhoBan& hub = Open<PopupPhoBan>();
    // (11, 19) {value 11}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 080b")));
    ThapVoTan& tower = TabOf(hub, TowerHeader);
    auto& info = *tower.Pages().Find<ThapVoTanThongTin>();
    EXPECT_EQ(Text(info, "txtName"), "Phòng Thời gian");
    EXPECT_EQ(Text(info, "txtTime"), "6:00-22:00");
    EXPECT_THAT(RewardsShown(info), ElementsAre(209));

    Receive(INFO_PHO_BAN_PLAYER, {.battleType = TowerMode, .Point = 7, .State = 1, .numberPlayed = 2});
    EXPECT_EQ(Text(info, "txtTang"), "7");
    EXPECT_EQ(Text(info, "txtSolanThamGia"), "2");
    EXPECT_TRUE(Shows(info, "btnJoin"));
    // (11, 31) {value 0}: the default is not written. The hub closes.
    Click(info, "btnJoin");
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 0000001f")));
    EXPECT_FALSE(hub.IsShown());

    // Joining closed the hub. Opening it again asks for the tower's state once more, and that
    // request is dropped here so that the event map's stands alone.
    Open<PopupPhoBan>();
    SentHex();
    hub.OnClickHeader(EventMapHeader);
    // (11, 19) {value 21}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000b 00000013 0815")));
    ThapVoTan& event = TabOf(hub, EventMapHeader);
    // Both tabs have the same class, so a wrong lookup would still pass the cast. This makes sure
    // that they are two objects.
    EXPECT_NE(&event, &tower);
    auto& eventInfo = *event.Pages().Find<ThapVoTanThongTin>();
    EXPECT_EQ(Text(eventInfo, "txtName"), "Map Sự Kiện");
    EXPECT_EQ(Text(eventInfo, "txtTime"), "6:00-22:30");
    EXPECT_THAT(RewardsShown(eventInfo), ElementsAre(15001, 15002, 15003, 15004));
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = 21, .State = 1});
    // (11, 71) without a body.
    Click(eventInfo, "btnJoin");
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000000 0000000b 00000047")));
}

// Takes both conditions apart: first a sufficient level with a closed state, then an open state
// with level 9, and last the lowest level that passes, 10.
TEST_F(TowerTab, TheWayInNeedsLevelTenAndAnOpenState) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    auto& info = *TabOf(hub, TowerHeader).Pages().Find<ThapVoTanThongTin>();
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = TowerMode, .State = 2});
    EXPECT_FALSE(Shows(info, "btnJoin"));
    // Where the button would stand, the page says why the way in is shut.
    EXPECT_EQ(Text(info, "txtJoinNote"), "Đang đóng cửa");
    Game().Me().Init({.Id = MyId, .Name = "Mây", .Type = 1, .Level = 9});
    // The message is sent again after each change of level, because the button is read as the page
    // left it on its last message.
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = TowerMode, .State = 1});
    EXPECT_FALSE(Shows(info, "btnJoin"));
    EXPECT_EQ(Text(info, "txtJoinNote"), "Mở cho nhân vật từ cấp 10");
    Game().Me().Init({.Id = MyId, .Name = "Mây", .Type = 1, .Level = 10});
    Receive(INFO_PHO_BAN_PLAYER, {.battleType = TowerMode, .State = 1});
    EXPECT_TRUE(Shows(info, "btnJoin"));
    EXPECT_EQ(Text(info, "txtJoinNote"), "");
}

TEST_F(TowerTab, TheDailyBoardKeepsThePaidPositionsAndSaysWhichVersionItHolds) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    ThapVoTan& tower = TabOf(hub, TowerHeader);
    SentHex();
    tower.Pages().Open("Thưởng ngày");
    // (14, 2) {key 9}
    EXPECT_THAT(SentHex(), ElementsAre(Hex("00000002 0000000e 00000002 0809")));

    ThapVoTanPhanThuongNgay& board = DailyBoard(tower);
    Receive(RABK_INFO, Board(RankingState::ThapVoCuc, 300'000, 5));
    // Five rows came, but the catalogue pays two positions, so two are shown. RewardsOf counts
    // from 0 while ranks count from 1: index 1 is rank 2.
    EXPECT_EQ(board.GetNumberOfCells(), 2u);
    ASSERT_NE(board.RewardsOf(1), nullptr);
    EXPECT_EQ(board.RewardsOf(1)->rank, 2);
    // An empty answer leaves the board as it was.
    Receive(RABK_INFO, LeaderBoardPB{.timeCalRank = 600'000, .typeRank = 9});
    EXPECT_EQ(board.GetNumberOfCells(), 2u);

    // Leaving the board and coming back makes it ask again. The version in that request is still
    // 300000, so the empty answer did not store its 600000 either. The bytes e0 a7 12 give 96 + 39
    // × 128 + 18 × 16384 = 300000.
    tower.Pages().Open("Thông tin");
    tower.Pages().Open("Thưởng ngày");
    // The info page asks again, then the board: {key 9, value 300000}.
    EXPECT_THAT(SentHex(),
                ElementsAre(Hex("00000002 0000000b 00000013 080b"), Hex("00000006 0000000e 00000002 0809 10e0a712")));
}

// Mended: an answer was taken for whatever board the page showed, and a board's page kept hearing answers after
// its tab had closed.
TEST_F(TowerTab, AnAnswerIsFiledUnderTheBoardThatItNamesAndAClosedTabHearsNone) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    ThapVoTan& tower = TabOf(hub, TowerHeader);
    tower.Pages().Open("Thưởng ngày");
    ThapVoTanPhanThuongNgay& board = DailyBoard(tower);

    // This answer names another board. The page shows nothing of it, and the time of its own board
    // stays 0, so a later request would claim no version.
    Receive(RABK_INFO, Board(RankingState::SAN_BOSS_OMEGA, 300'000, 2));
    EXPECT_EQ(board.GetNumberOfCells(), 0u);
    EXPECT_EQ(board.Store().Time(RankingState::ThapVoCuc), 0);

    // Another header closes the tower's tab. The answer that follows names the right board, but it
    // reaches neither the page nor the store.
    hub.OnClickHeader(CampaignHeader);
    Receive(RABK_INFO, Board(RankingState::ThapVoCuc, 300'000, 2));
    EXPECT_TRUE(board.Store().Rows(RankingState::ThapVoCuc).empty());
}

// Mended: a position drew three sockets whatever it earned, the last empty beside two rewards.
TEST_F(TowerTab, APositionShowsASlotForEachOfItsRewardsAndNoEmptyOne) {
    using enum RankingState;
    // One cell is loaded for every case in turn. Going from two rewards to one and then to none
    // also shows that slots of an earlier load disappear.
    auto& cell =
        Templates::Instantiate<ThapVoTanRankingItem>(ThapVoTanRankingItem::TemplatePath, &Ui().GetPopupLayer());
    const auto row = [](std::vector<PhoBanGif> gifts) { return ListPhoBanGif{.rank = 1, .listGiftDay = gifts}; };
    // The cases keep pointers to these rows, so the rows have to live until the loop ends. A null
    // pointer stands for a position without rewards.
    const ListPhoBanGif two = row({{71, 50}, {206, 1}}), one = row({{71, 40}});
    const ListPhoBanGif withAHole = row({{71, 50}, {0, 0}, {206, 1}});
    const ListPhoBanGif five = row({{71, 5}, {72, 4}, {73, 3}, {74, 2}, {75, 1}});
    const std::tuple<RankingState, const ListPhoBanGif*, std::vector<std::int32_t>> cases[] = {
        {ThapVoCuc, &two, {71, 206}},
        {ThapVoCuc, &one, {71}},
        {ThapVoCuc, nullptr, {}},
        // The damage boards leave out a reward without an item; the others keep it.
        {TOP_DAMGE_HAKIEU_1, &withAHole, {71, 206}},
        {ThapVoCuc, &withAHole, {71, 0, 206}},
        {ThapVoCuc, &five, {71, 72, 73}},
    };
    for (const auto& [board, rewards, shown] : cases) {
        cell.LoadData(board, RankPB{.Rank = 1, .playerId = 7, .Name = "Gió", .Value = 19}, rewards);
        std::vector<std::int32_t> slots;
        for (const ItemSlotUI* slot : cell.GetNode().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            // Takes the id as the slot holds it, without asking for a known item. That is how the
            // 0 of the row with a hole can be seen. The row of five shows that a cell stops at
            // three slots.
            slots.push_back(slot->idInfoItem);
        }
        EXPECT_EQ(slots, shown) << static_cast<int>(board) << " with " << (rewards ? rewards->listGiftDay.size() : 0);
    }
}

// Mended: a player's name in a row was read as markup.
TEST_F(TowerTab, ANameOnTheBoardIsShownAsItIsWritten) {
    PopupPhoBan& hub = Open<PopupPhoBan>();
    ThapVoTan& tower = TabOf(hub, TowerHeader);
    tower.Pages().Open("Thưởng ngày");
    // The name starts with a closing colour tag. Read as markup, it would end the row's own colour
    // and the tag would vanish from the text.
    Receive(RABK_INFO, Board(RankingState::ThapVoCuc, 300'000, 1, "</color><b>Gió"));
    engine.Advance(std::chrono::milliseconds(100));
    // Searches active nodes only, so the cell found is one in use on the board.
    auto* cell = DailyBoard(tower).GetNode().GetComponentInChildren<ThapVoTanRankingItem>(Search::ActiveOnly);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(*cell, "txtName"), "Tên: </color><b>Gió ");
    // The floor is the row's value: 20 - 1 for the first position.
    EXPECT_EQ(Text(*cell, "txtGiaToc"), "Tầng: 19 ");
}

} // namespace
} // namespace solvarin
