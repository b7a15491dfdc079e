#include "battlemodes/ranking/RankingStore.hpp"

#include "engine/base/Log.hpp"

#include <algorithm>
#include <array>

namespace solvarin {
namespace {

// Every kind of board; the numbers between are no board's.
constexpr std::array AllKinds{
    RankingState::AllCapDo,
    RankingState::CapDoGOKU,
    RankingState::CapDoVEGETA,
    RankingState::CapDoGOHAN,
    RankingState::CapDoBROLY,
    RankingState::CapDoPICOLO,
    RankingState::GiaToc,
    RankingState::ThapVoCuc,
    RankingState::TOP_DAU_TRUONG_MV_WEEK,
    RankingState::TOP_DAU_TRUONG_MV_MONTH,
    RankingState::TOP_DAU_TRUONG,
    RankingState::TOP_DAI_CHIEN_GIA_TOC_WEEK,
    RankingState::TOP_DAI_CHIEN_GIA_TOC_MONTH,
    RankingState::TOP_SK_KKS,
    RankingState::TOP_TIEU_DOI_CHIEN,
    RankingState::SAN_BOSS_OMEGA,
    RankingState::SAN_BOSS_Rong7Sao,
    RankingState::THAP_SU_KIEN,
    RankingState::TOP_KILL_BOSS,
    RankingState::TOP_MO_HOP,
    RankingState::TOP_KILL_BOSS_GOKU,
    RankingState::TOP_KILL_BOSS_VEGETA,
    RankingState::TOP_KILL_BOSS_BROLY,
    RankingState::TOP_KILL_BOSS_PICOLO,
    RankingState::TOP_KILL_BOSS_GOHAN,
    RankingState::SIEU_TAN_BINH_GOKU,
    RankingState::SIEU_TAN_BINH_VEGETA,
    RankingState::SIEU_TAN_BINH_BROLY,
    RankingState::SIEU_TAN_BINH_PICOLO,
    RankingState::SIEU_TAN_BINH_GOHAN,
    RankingState::TOP_DE_TU,
    RankingState::TOP_SAN_BOSS_SUPERBROLY,
    RankingState::TOP_SAN_BOSS_SUPERBROLY_DAILY,
    RankingState::TOP_KILL_BOSS_SUPER_CUMBER,
    RankingState::TOP_KILL_BOSS_SUPER_CUMBER_NGAY,
    RankingState::TOP_NHI_DONG_WEEK,
    RankingState::TOP_NHI_DONG_MONTH,
    RankingState::TOP_NHI_DONG_SU_KIEN,
    RankingState::TOP_NGOAI_HANG_WEEK,
    RankingState::TOP_NGOAI_HANG_MONTH,
    RankingState::TOP_NGOAI_HANG_SU_KIEN,
    RankingState::TOP_DAMGE_FIDE_1,
    RankingState::TOP_DAMGE_FIDE_2,
    RankingState::TOP_DAMGE_FIDE_3,
    RankingState::TOP_DAMGE_ANDROID_19,
    RankingState::TOP_DAMGE_ANDROID_20,
    RankingState::SIEU_TAN_BINH_BABY,
    RankingState::TOP_KILL_BOSS_BABY,
    RankingState::CapDoBABY,
    RankingState::TOP_MISSION,
};

static_assert(AllKinds.size() == 50, "fifty boards and None");

} // namespace

std::optional<RankingState> RankingStore::KindOf(std::int32_t typeRank) {
    const auto kind = static_cast<RankingState>(typeRank);
    if (std::ranges::find(AllKinds, kind) == AllKinds.end()) {
        return std::nullopt;
    }
    return kind;
}

bool RankingStore::File(const LeaderBoardPB& board) {
    const std::optional<RankingState> kind = KindOf(board.typeRank);
    if (!kind) {
        Log::Warning("A ranking board of kind {} names no board; it is not kept", board.typeRank);
        return false;
    }
    DataAlls[*kind] = board.listRanks;
    DataTimes[*kind] = board.timeCalRank;
    return true;
}

std::span<const RankPB> RankingStore::Rows(RankingState kind) const {
    const auto found = DataAlls.find(kind);
    if (found == DataAlls.end()) {
        return {};
    }
    return found->second;
}

std::int64_t RankingStore::Time(RankingState kind) const {
    const auto found = DataTimes.find(kind);
    return found == DataTimes.end() ? 0 : found->second;
}

const RankPB* RankingStore::Row(RankingState kind, std::size_t index) const {
    const std::span<const RankPB> rows = Rows(kind);
    return index < rows.size() ? &rows[index] : nullptr;
}

} // namespace solvarin
