#pragma once

#include "battlemodes/ranking/RankBadge.hpp"
#include "core/catalogues/RankingState.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "ui/widgets/cells/PlayerCard.hpp"

namespace solvarin {

class UiManager;

/// One position of a board on the player card: the badge, the lines that the board's kind gives, and the shown ID
/// with a copy button. A tap opens the player's action menu, except on the clan-war boards, whose rows are guilds.
class RankingItem final : public PlayerCard {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/Ranking/RankingItem";

    /// The name, second and score lines of a row of `board`.
    static Lines LinesOf(const RankPB& record, RankingState board);
    /// "ID: " and the shown ID.
    static std::string IdLine(const RankPB& record);
    /// True for the boards whose rows are guilds.
    static bool IsGuildBoard(RankingState board);

    void LoadData(const RankPB& record, RankingState board, UiManager& ui);
    void SetupValue(const RankPB& record, RankingState board);

    void OnClickCopyID();
    void OnClickShow();

private:
    void OnCreate() override;

    Bound<RankBadge> badge{this, "badge"};
    Bound<Label> txtSucManh{this, "txtSucManh"};
    Bound<Button> btnCopyID{this, "btnCopyID"};
    std::int64_t id = -1;
    RankPB rank;
    RankingState rankingState = RankingState::None;
    UiManager* uiManager = nullptr;
};

} // namespace solvarin
