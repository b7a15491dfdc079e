#pragma once

#include "battlemodes/ranking/RankingStore.hpp"
#include "battlemodes/ranking/ThapVoTanRankingItem.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"

#include <optional>

namespace solvarin {

/// A board page of a battle mode's tab: the positions of the board chosen, each with what it earns. Every answer is
/// filed under the board that it names, so an answer for a board that is not on show never lands on this one, and
/// the next request says which version of its own board is held.
class PhoBanRankingPage : public PopupBase {
public:
    /// How a position finds its row of the reward catalogue.
    enum class Rewards {
        ByPosition, ///< row i for the i-th position
        FromRank,   ///< the last row whose `rank` the position has reached
    };

    struct Rules {
        Rewards rewards = Rewards::ByPosition;
        /// An answer without rows leaves the board as it was, instead of emptying it.
        bool keepsOnEmpty = false;
        /// Only the positions that earn something are kept.
        bool trimsToRewards = false;
        /// The board whose catalogue pays every board of the page; the board shown when none.
        std::optional<RankingState> rewardBoard = {};
    };

    void Init(UiManager& ui) override;

    /// Shows what is held of the board at once, and asks for what is newer.
    void ShowBoard(RankingState board);
    void SetupDataRank(const LeaderBoardPB& answer);

    RankingState Board() const { return currentRankingState; }
    const RankingStore& Store() const { return store; }
    std::size_t GetNumberOfCells() const;
    /// The reward row of an entry, by its index on the board; null when the position earns nothing.
    const ListPhoBanGif* RewardsOf(std::size_t index) const;

protected:
    explicit PhoBanRankingPage(Rules rules) : boardRules(rules) {}

    void OnOpen() override;

private:
    void GetCellView(ThapVoTanRankingItem& row, int index);
    const std::vector<ListPhoBanGif>& RewardRows() const;

    Bound<ListView> _scroller{this, "_scroller"};
    Rules boardRules;
    RankingStore store;
    RankingState currentRankingState = RankingState::None;
};

} // namespace solvarin
