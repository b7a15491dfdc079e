/*
 * Feeds a recycling list from a store that it only points to: Show remembers the store, the kind
 * and the UI manager, and the list has its cells filled by GetCellView. The store must outlive
 * that use.
 */
#include "battlemodes/ranking/RankingBoard.hpp"

namespace solvarin {

void RankingBoard::OnCreate() {
    _scroller->Bind<RankingItem>(this, &RankingBoard::GetCellView);
}

void RankingBoard::Show(const RankingStore& rows, RankingState kind, UiManager& ui) {
    store = &rows;
    rankingState = kind;
    uiManager = &ui;
    _scroller->Reload(GetNumberOfCells());
}

void RankingBoard::Redraw() {
    _scroller->Reload(GetNumberOfCells(), ListView::Scroll::Keep);
}

std::size_t RankingBoard::GetNumberOfCells() const {
    return store ? store->Rows(rankingState).size() : 0;
}

RankingItem* RankingBoard::CellAt(int index) const {
    Node* cell = _scroller->CellAt(index);
    return cell ? cell->GetComponentInChildren<RankingItem>() : nullptr;
}

void RankingBoard::GetCellView(RankingItem& row, int index) {
    // Show sets the store and uiManager together, so a row found means that uiManager is set too.
    if (const RankPB* record = store ? store->Row(rankingState, static_cast<std::size_t>(index)) : nullptr) {
        row.LoadData(*record, rankingState, *uiManager);
    }
}

} // namespace solvarin
