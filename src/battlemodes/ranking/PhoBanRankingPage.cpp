/*
 * Shows ranking boards out of a local store that server answers refresh. ShowBoard draws what is
 * stored and sends the request; SetupDataRank files the answer and redraws if its board is still
 * on show. Each cell then joins a stored entry to the reward for its position.
 */
#include "battlemodes/ranking/PhoBanRankingPage.hpp"

#include "net/SendMsgUtils.hpp"
#include "ui/manager/UiCatalogues.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <algorithm>

namespace solvarin {

void PhoBanRankingPage::Init(UiManager& ui) {
    PopupBase::Init(ui);
    _scroller->Bind<ThapVoTanRankingItem>(this, &PhoBanRankingPage::GetCellView);
}

void PhoBanRankingPage::OnOpen() {
    Listen(uiManager->Hub().CallUpdataUpgradeRanking, {this, &PhoBanRankingPage::SetupDataRank});
}

void PhoBanRankingPage::ShowBoard(RankingState board) {
    Show();
    GetNode().SetLocalPosition({});
    // Set before the reload, because the cell count and the cells are read for this board.
    currentRankingState = board;
    _scroller->Reload(GetNumberOfCells());
    SendMsgUtils::GetRankInfo(board, store.Time(board));
}

void PhoBanRankingPage::SetupDataRank(const LeaderBoardPB& answer) {
    const std::optional<RankingState> kind = RankingStore::KindOf(answer.typeRank);
    if (!kind || (boardRules.keepsOnEmpty && answer.listRanks.empty())) {
        return;
    }
    LeaderBoardPB kept = answer;
    if (boardRules.trimsToRewards) {
        const std::size_t paid = uiManager->Catalogues().GetListGifRank(boardRules.rewardBoard.value_or(*kind)).size();
        // The smaller size wins: 100 entries with 50 reward rows keep 50, while 30 entries stay 30
        // instead of being padded with blank ones.
        kept.listRanks.resize(std::min(kept.listRanks.size(), paid));
    }
    store.File(kept);
    // An answer for another board is kept in the store without touching the list.
    if (*kind == currentRankingState) {
        _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
    }
}

std::size_t PhoBanRankingPage::GetNumberOfCells() const {
    return store.Rows(currentRankingState).size();
}

const std::vector<ListPhoBanGif>& PhoBanRankingPage::RewardRows() const {
    return uiManager->Catalogues().GetListGifRank(boardRules.rewardBoard.value_or(currentRankingState));
}

const ListPhoBanGif* PhoBanRankingPage::RewardsOf(std::size_t index) const {
    const std::vector<ListPhoBanGif>& rows = RewardRows();
    if (boardRules.rewards == Rewards::ByPosition) {
        return index < rows.size() ? &rows[index] : nullptr;
    }
    // A row pays its own rank and every later position up to the next row's.
    const auto position = static_cast<std::int32_t>(index + 1);
    const ListPhoBanGif* found = nullptr;
    // The last match wins, so rows must be in ascending rank order. With ranks 1, 2 and 4, index 4
    // is position 5 and gets the row of rank 4; a position before the first rank gets null.
    for (const ListPhoBanGif& row : rows) {
        if (row.rank <= position) {
            found = &row;
        }
    }
    return found;
}

void PhoBanRankingPage::GetCellView(ThapVoTanRankingItem& row, int index) {
    const auto at = static_cast<std::size_t>(index);
    if (const RankPB* entry = store.Row(currentRankingState, at)) {
        row.LoadData(currentRankingState, *entry, RewardsOf(at));
    }
}

} // namespace solvarin
