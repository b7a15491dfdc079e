#include "battlemodes/ranking/PopupRanking.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "social/players/PopupCommunicate.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace solvarin {
namespace {

/// The leaderboards, from the HUD's button, against the sandbox's boards.
class RankingJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("XepHang", 1); }

    static PopupRanking& Window() { return *Ui().Popups().GetPopupRanking(); }

    PBIntLong LastAsked() { return Server().Requests(Request::GetRankInfo).back(); }

    void Choose(std::string_view tab, RankingState board) {
        Tap(Text(std::string(tab)));
        WaitUntil([board] { return Window().Shown() == board && !Window().Store().Rows(board).empty(); },
                  "the board's rows");
        Wait(3 * FrameTime);
    }
};

TEST_F(RankingJourney, BoardsAreReadByTheirTabsAndARowLeadsToThePlayersMenu) {
    Tap(Text("Xếp hạng"));
    WaitFor("PopupRanking/Cell 3");
    // The Omega hunt's board first, asked for without a version; the champions and the player stand on it.
    EXPECT_EQ(LastAsked().Key, static_cast<std::int32_t>(RankingState::SAN_BOSS_OMEGA));
    EXPECT_EQ(LastAsked().Value, 0);
    EXPECT_GE(Window().Board().GetNumberOfCells(), 7u);
    EXPECT_FALSE(Shows("PopupRanking/Cell 2/txtIconRank"));
    EXPECT_EQ(TextOf("PopupRanking/Cell 3/txtIconRank"), "4");
    const std::int64_t omegaTime = Window().Store().Time(RankingState::SAN_BOSS_OMEGA);

    // A race's level board holds that race alone, strongest first.
    Choose("Cấp độ", RankingState::AllCapDo);
    Choose("Kha Vũ", RankingState::CapDoKHAVU);
    const auto gokus = Window().Store().Rows(RankingState::CapDoKHAVU);
    EXPECT_GE(gokus.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(gokus, [](const RankPB& row) { return row.Avatar == 1; }));
    EXPECT_TRUE(std::ranges::is_sorted(gokus, std::greater{}, &RankPB::Value));
    EXPECT_THAT(TextOf("PopupRanking/Cell 0/txtLevel"), testing::StartsWith("SM: "));

    Choose("Tháp Vô Cực", RankingState::ThapVoCuc);
    EXPECT_THAT(TextOf("PopupRanking/Cell 0/txtGiaToc"), testing::StartsWith("Tầng: "));

    // Guild rows take no taps.
    Choose("Đại chiến Bang", RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK);
    EXPECT_THAT(TextOf("PopupRanking/Cell 0/txtName"), testing::StartsWith("Bang Hội: "));
    Tap("PopupRanking/Cell 0/btnClick");
    Wait(5 * FrameTime);
    EXPECT_FALSE(Shows("PopupCommunicate"));

    // Back on the Omega board, the request names the version held.
    Choose("Săn Boss Omega", RankingState::SAN_BOSS_OMEGA);
    EXPECT_EQ(LastAsked().Value, omegaTime);
    const RankPB second = Window().Store().Rows(RankingState::SAN_BOSS_OMEGA)[1];
    Tap("PopupRanking/Cell 1/btnClick");
    WaitFor("PopupCommunicate");
    EXPECT_EQ(Ui().Popups().GetPopupCommunicate()->Context(), CommunicateContext::Rank);
    EXPECT_EQ(Ui().Popups().GetPopupCommunicate()->Id(), second.playerId);
    EXPECT_EQ(TextOf("PopupCommunicate/txtName"), second.Name);
}

} // namespace
} // namespace solvarin
