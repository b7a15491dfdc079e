#pragma once

#include "battlemodes/ranking/RankBadge.hpp"
#include "core/catalogues/RankingState.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

namespace solvarin {

struct ListPhoBanGif;

/// One position of a battle mode's board: the badge, the name and the score, and what the position earns. The kind of
/// board decides the score's caption and which of the reward row's lists is shown; a cell of a kind that no battle
/// mode shows is left as it was.
class ThapVoTanRankingItem final : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/PhoBan/ThapVoTanRankingItem";
    /// The rewards that the row has room for beside the name; a catalogue's further ones are left out.
    static constexpr std::size_t MostRewards = 3;

    /// `rewards` is null for a position that earns nothing.
    void LoadData(RankingState board, const RankPB& entry, const ListPhoBanGif* rewards);
    void SetupValue(const RankPB& entry, const ListPhoBanGif* rewards);

    /// The player of the entry shown.
    std::int64_t Id() const { return id; }
    RankingState Board() const { return CurentRankingState; }

private:
    Bound<RankBadge> badge{this, "badge"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtGiaToc{this, "txtGiaToc"};
    Bound<RewardStrip> GifSlot{this, "GifSlot"};
    std::int64_t id = 0;
    RankingState CurentRankingState = RankingState::None;
};

} // namespace solvarin
