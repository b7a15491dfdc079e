#pragma once

#include "battlemodes/ranking/RankingItem.hpp"
#include "battlemodes/ranking/RankingStore.hpp"
#include "engine/widgets/layout/ListView.hpp"

namespace solvarin {

/// One board of a ranking store in a recycling list, one row for each position. The leaderboards and the battle
/// modes' boards show theirs on it.
class RankingBoard final : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/Ranking/RankingBoard";
    static constexpr float RowHeight = 140;

    /// Shows the rows that `store` holds of `kind`, from the top.
    void Show(const RankingStore& store, RankingState kind, UiManager& ui);
    /// Draws the rows again where they stand, after the store has changed.
    void Redraw();

    RankingState Kind() const { return rankingState; }
    std::size_t GetNumberOfCells() const;
    /// The row view of a position while it shows, for taps.
    RankingItem* CellAt(int index) const;

private:
    void OnCreate() override;
    void GetCellView(RankingItem& row, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    const RankingStore* store = nullptr;
    RankingState rankingState = RankingState::None;
    UiManager* uiManager = nullptr;
};

} // namespace solvarin
