#pragma once

#include "core/catalogues/RankingState.hpp"
#include "protocol/records/BattleModeRecords.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace solvarin {

/// The boards that a screen has heard, each with the server's calculation time, so that the next request can say
/// which version is held. A board is filed under the kind that it names itself, whatever the screen shows: filed
/// under the board on show, the answer to a board that the player has since left would take the place of the new
/// board's rows and time, and the next request would claim a version of it that was never received.
class RankingStore {
public:
    /// The kind of a board's number, or none for a number that names no board (and for `None`).
    static std::optional<RankingState> KindOf(std::int32_t typeRank);

    /// Replaces the rows and the time of the board's own kind. False, and nothing kept, for a board of no kind.
    bool File(const LeaderBoardPB& board);

    /// The rows of a kind in position order, empty when it was never heard.
    std::span<const RankPB> Rows(RankingState kind) const;
    /// The calculation time of the rows held, 0 when none are.
    std::int64_t Time(RankingState kind) const;

    /// The row at `index` of a kind, or null.
    const RankPB* Row(RankingState kind, std::size_t index) const;

private:
    std::map<RankingState, std::vector<RankPB>> DataAlls;
    std::map<RankingState, std::int64_t> DataTimes;
};

} // namespace solvarin
