/*
 * Keeps the last rows and calculation time received for each kind of board, in two maps that File
 * writes together. KindOf guards the way in, so only kinds listed in AllKinds become keys. The
 * readers look up without adding an entry, and answer a kind never filed with no rows, a time of 0
 * or null.
 */
#include "battlemodes/ranking/RankingStore.hpp"

#include "engine/base/Log.hpp"

#include <algorithm>
#include <array>

namespace solvarin {
namespace {

// Every kind of board; the numbers between are no board's.
constexpr std::array AllKinds{
    RankingState::AllCapDo,
    RankingState::CapDoKHAVU,
    RankingState::CapDoHANDUC,
    RankingState::CapDoTHACHBANG,
    RankingState::CapDoLACKHE,
    RankingState::CapDoXICHDIEM,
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
    RankingState::TOP_KILL_BOSS_KHAVU,
    RankingState::TOP_KILL_BOSS_HANDUC,
    RankingState::TOP_KILL_BOSS_LACKHE,
    RankingState::TOP_KILL_BOSS_XICHDIEM,
    RankingState::TOP_KILL_BOSS_THACHBANG,
    RankingState::SIEU_TAN_BINH_KHAVU,
    RankingState::SIEU_TAN_BINH_HANDUC,
    RankingState::SIEU_TAN_BINH_LACKHE,
    RankingState::SIEU_TAN_BINH_XICHDIEM,
    RankingState::SIEU_TAN_BINH_THACHBANG,
    RankingState::TOP_DE_TU,
    RankingState::TOP_SAN_BOSS_SUPERLACKHE,
    RankingState::TOP_SAN_BOSS_SUPERLACKHE_DAILY,
    RankingState::TOP_KILL_BOSS_SUPER_HACMA,
    RankingState::TOP_KILL_BOSS_SUPER_HACMA_NGAY,
    RankingState::TOP_NHI_DONG_WEEK,
    RankingState::TOP_NHI_DONG_MONTH,
    RankingState::TOP_NHI_DONG_SU_KIEN,
    RankingState::TOP_NGOAI_HANG_WEEK,
    RankingState::TOP_NGOAI_HANG_MONTH,
    RankingState::TOP_NGOAI_HANG_SU_KIEN,
    RankingState::TOP_DAMGE_HAKIEU_1,
    RankingState::TOP_DAMGE_HAKIEU_2,
    RankingState::TOP_DAMGE_HAKIEU_3,
    RankingState::TOP_DAMGE_COGIAP_19,
    RankingState::TOP_DAMGE_COGIAP_20,
    RankingState::SIEU_TAN_BINH_TUDIEP,
    RankingState::TOP_KILL_BOSS_TUDIEP,
    RankingState::CapDoTUDIEP,
    RankingState::TOP_MISSION,
};

// The array takes its length from the list, so adding a kind means changing this number too. A
// kind missing from the list would have its answers turned away by File.
static_assert(AllKinds.size() == 50, "fifty boards and None");

} // namespace

std::optional<RankingState> RankingStore::KindOf(std::int32_t typeRank) {
    const auto kind = static_cast<RankingState>(typeRank);
    // The cast alone does not tell whether a number names a board, so the list decides; `None` is
    // not in it.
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
    // Rows and time change together, or the next request would claim a version other than the rows
    // held. An answer without rows still replaces those held.
    DataAlls[*kind] = board.listRanks;
    DataTimes[*kind] = board.timeCalRank;
    return true;
}

std::span<const RankPB> RankingStore::Rows(RankingState kind) const {
    const auto found = DataAlls.find(kind);
    if (found == DataAlls.end()) {
        return {};
    }
    // The span looks into the stored vector, so it holds only until File next replaces that kind.
    return found->second;
}

std::int64_t RankingStore::Time(RankingState kind) const {
    const auto found = DataTimes.find(kind);
    return found == DataTimes.end() ? 0 : found->second;
}

const RankPB* RankingStore::Row(RankingState kind, std::size_t index) const {
    const std::span<const RankPB> rows = Rows(kind);
    // With three rows, index 2 gives the last and index 3 gives null. A negative int cast to
    // std::size_t becomes a huge index and gives null as well.
    return index < rows.size() ? &rows[index] : nullptr;
}

} // namespace solvarin
