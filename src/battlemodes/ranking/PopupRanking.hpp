#pragma once

#include "battlemodes/ranking/RankingBoard.hpp"
#include "ui/PopupBase.hpp"

#include <span>

namespace solvarin {

/// The leaderboards: main tabs, some with a row of sub-tabs, choose one board, which shows what the window last
/// heard of it at once and is asked for again with the time of that version. Rows lead to the player's action menu.
class PopupRanking final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupRanking", "UI/Popup/Ranking/PopupRanking"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// Files a board under its own kind and redraws the board shown, which may be another.
    void SetupDataRank(const LeaderBoardPB& pb);

    /// A main tab: its sub-tab 0 when it has sub-tabs, else its one board.
    void OnClickTab(int index);
    /// Sub-tab `index` of main tab `tab`; an index outside the row keeps the board shown.
    void OnClickSubTab(int tab, int index);

    RankingState Shown() const { return rankingState; }
    const RankingStore& Store() const { return store; }
    RankingBoard& Board() { return *board; }

protected:
    void OnOpen() override;

private:
    void Choose(int tab, int subTab, RankingState kind);
    void MarkTabs(int tab, int subTab);
    BoundList<Button>* SubTabsOf(int tab);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    BoundList<Button> btnTab{this, "btnTab"};
    BoundList<Button> btnTabCapDo{this, "btnTabCapDo"};
    BoundList<Button> btnTabGiaToc{this, "btnTabGiaToc"};
    BoundList<Button> btnTabDauTruong{this, "btnTabDauTruong"};
    BoundList<Button> btnTabSanBoss{this, "btnTabSanBoss"};
    BoundList<Button> btnTabTanBinh{this, "btnTabTanBinh"};
    BoundList<Button> btnTabNhiDong{this, "btnTabNhiDong"};
    BoundList<Button> btnTabNgoaiHang{this, "btnTabNgoaiHang"};
    Bound<Node> subTabs{this, "subTabs"};
    Bound<RankingBoard> board{this, "board"};
    RankingStore store;
    RankingState rankingState = RankingState::None;
};

} // namespace solvarin
