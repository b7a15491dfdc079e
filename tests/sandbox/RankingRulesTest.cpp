/*
 * Asks the server for leaderboards by number and checks that the rows are complete, ordered and
 * limited to the right characters. Ask turns silence into a board of type -1, so a missing answer
 * can be compared like any other value.
 */
#include "core/catalogues/RankingState.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace solvarin::sandbox {
namespace {

class RankingRules : public testing::Test {
protected:
    LeaderBoardPB Ask(std::int32_t kind, std::int64_t held = 0) {
        me.Send(Request::GetRankInfo, {.Key = kind, .Value = held});
        const std::vector<LeaderBoardPB> answers = me.Take(CMDClient::RABK_INFO);
        return answers.empty() ? LeaderBoardPB{.typeRank = -1} : answers.back();
    }

    Sandbox server{{.manualClock = true}};
    Bot me{server, "MayTrang", 2};
};

TEST_F(RankingRules, EveryBoardComesWholeWithRowsInPositionOrder) {
    // The numbers of the kinds: 0 to 55 without 6, 7, 13, 20, 53 and 54.
    int boards = 0;
    // Of the 56 numbers from 0 to 55, six are skipped, leaving the 50 counted at the end; that
    // count guards the skip list itself.
    for (std::int32_t kind = 0; kind <= 55; ++kind) {
        if (kind == 6 || kind == 7 || kind == 13 || kind == 20 || kind == 53 || kind == 54) {
            continue;
        }
        ++boards;
        SCOPED_TRACE(kind);
        const LeaderBoardPB board = Ask(kind);
        EXPECT_EQ(board.typeRank, kind);
        ASSERT_FALSE(board.listRanks.empty());
        for (std::size_t i = 0; i < board.listRanks.size(); ++i) {
            EXPECT_EQ(board.listRanks[i].Rank, static_cast<std::int32_t>(i + 1));
        }
        // Highest first; equal values may stand side by side.
        EXPECT_TRUE(std::ranges::is_sorted(board.listRanks, std::greater{}, &RankPB::Value));
    }
    EXPECT_EQ(boards, 50);
}

TEST_F(RankingRules, ARaceBoardHoldsThatRaceAndTheAskersVersionChangesNothing) {
    const LeaderBoardPB vegetas = Ask(static_cast<std::int32_t>(RankingState::CapDoHANDUC));
    EXPECT_TRUE(std::ranges::all_of(vegetas.listRanks, [](const RankPB& row) { return row.Avatar == 2; }));
    EXPECT_TRUE(std::ranges::any_of(vegetas.listRanks, [this](const RankPB& row) { return row.playerId == me.Id(); }));

    // Hands back the time of the board already held. The server must still send the rows in full,
    // not a shortened reply.
    const LeaderBoardPB again = Ask(static_cast<std::int32_t>(RankingState::CapDoHANDUC), vegetas.timeCalRank);
    EXPECT_EQ(again.listRanks.size(), vegetas.listRanks.size());
    EXPECT_EQ(again.timeCalRank, vegetas.timeCalRank);
}

TEST_F(RankingRules, AKindThatIsNoBoardHasNoAnswer) {
    // Beyond the end, below the start, just past the last board, and two of the gaps in the
    // numbering.
    for (const std::int32_t kind : {99, -1, 56, 6, 54}) {
        EXPECT_EQ(Ask(kind).typeRank, -1) << kind;
    }
}

} // namespace
} // namespace solvarin::sandbox
