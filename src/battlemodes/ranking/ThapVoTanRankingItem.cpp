/*
 * Fills a cell of a battle mode's board, with the differences between boards held in a table
 * rather than in branches. LoadData notes the board; SetupValue looks up its variant and takes
 * from it the score's pattern and which reward list of the catalogue row to show.
 */
#include "battlemodes/ranking/ThapVoTanRankingItem.hpp"

#include "engine/text/Markup.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace solvarin {
namespace {

using enum RankingState;
using RewardList = std::vector<PhoBanGif> ListPhoBanGif::*;

/// What a kind of board shows in its cells.
struct Variant {
    std::initializer_list<RankingState> boards;
    std::string_view scorePrefix;
    // A pointer to member: it names one of the lists of ListPhoBanGif, and SetupValue applies it
    // to the row at hand.
    RewardList rewards;
    /// The damage boards leave a reward without an item out.
    bool clearsEmptyRewards = false;
};

// Whole patterns, each with one place for the score, whatever the name scorePrefix suggests.
constexpr std::string_view Floors = "Tầng: <color=$partyGuild>{} </color>";
constexpr std::string_view Points = "Điểm: <color=$partyGuild>{} </color>";

// Each board stands in one variant only, so the order of the rows does not matter to VariantOf.
const std::array<Variant, 7> Variants{{
    {{ThapVoCuc, THAP_SU_KIEN}, Floors, &ListPhoBanGif::listGiftDay},
    {{TOP_DAU_TRUONG_MV_WEEK, TOP_NHI_DONG_WEEK, TOP_NGOAI_HANG_WEEK}, Points, &ListPhoBanGif::listGiftWeek},
    {{TOP_DAU_TRUONG_MV_MONTH, TOP_NHI_DONG_MONTH, TOP_NGOAI_HANG_MONTH}, Points, &ListPhoBanGif::listGiftMonth},
    {{TOP_DAI_CHIEN_GIA_TOC_WEEK, TOP_DAI_CHIEN_GIA_TOC_MONTH}, Points, &ListPhoBanGif::listGiftDay},
    {{TOP_TIEU_DOI_CHIEN}, Points, &ListPhoBanGif::listGiftDay},
    {{SAN_BOSS_OMEGA, SAN_BOSS_Rong7Sao}, Points, &ListPhoBanGif::listGiftDay},
    {{TOP_DAMGE_HAKIEU_1, TOP_DAMGE_HAKIEU_2, TOP_DAMGE_HAKIEU_3, TOP_DAMGE_COGIAP_19, TOP_DAMGE_COGIAP_20},
     Points,
     &ListPhoBanGif::listGiftDay,
     true},
}};

const Variant* VariantOf(RankingState board) {
    for (const Variant& variant : Variants) {
        if (std::ranges::find(variant.boards, board) != variant.boards.end()) {
            return &variant;
        }
    }
    return nullptr;
}

} // namespace

void ThapVoTanRankingItem::LoadData(RankingState board, const RankPB& entry, const ListPhoBanGif* rewards) {
    // Set before SetupValue, which picks the variant by it.
    CurentRankingState = board;
    id = entry.playerId;
    SetupValue(entry, rewards);
}

void ThapVoTanRankingItem::SetupValue(const RankPB& entry, const ListPhoBanGif* rewards) {
    const Variant* variant = VariantOf(CurentRankingState);
    if (!variant) {
        return;
    }
    // Names are the players' own text, never markup.
    txtName->SetText(Markup::Format("Tên: <color=$partyName>{} </color>", entry.Name));
    txtGiaToc->SetText(Markup::Format(variant->scorePrefix, entry.Value));
    badge->Show(entry.Rank);

    // Stands in when `rewards` is null, and must live as long as the reference below.
    const std::vector<PhoBanGif> none;
    const std::vector<PhoBanGif>& gifts = rewards ? rewards->*variant->rewards : none;
    GifSlot->Clear();
    // The limit counts places in the catalogue's list, not rewards shown: on a damage board the
    // infoIds 5, 0, 7, 9 give 5 and 7, and 9 is not reached.
    for (std::size_t index = 0; index < std::min(gifts.size(), MostRewards); ++index) {
        if (!(variant->clearsEmptyRewards && gifts[index].infoId == 0)) {
            GifSlot->Add(gifts[index].infoId, gifts[index].number);
        }
    }
}

} // namespace solvarin
