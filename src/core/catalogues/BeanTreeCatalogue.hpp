#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace solvarin {

/// One row of the bean tree's catalogue: the row at position L - 1 describes level L, and the last row is the
/// highest level, from which there is no upgrade.
struct DauThanReqData {
    static constexpr std::string_view Catalogue = "nang_cap_cay_dau_than";

    std::int32_t level = 0;
    std::int64_t numberKimCuong = 0; ///< diamonds for the next level
    std::int64_t numberVang = 0;     ///< gold for the next level
    std::int64_t numberBac = 0;      ///< silver for the next level
    std::int64_t rate = 0;           ///< the upgrade's chance, in thousandths of a percent
    std::int64_t isUseLuckySeeds = 0;
    std::int64_t LvValue = 0;      ///< HP and KI that a bean gives back each second
    std::int64_t vangThuHoach = 0; ///< a quick harvest, in gold or in silver
    std::int32_t kcThuHoach = 0;   ///< a quick harvest, in diamonds

    JSON_FIELDS(level, numberKimCuong, numberVang, numberBac, rate, isUseLuckySeeds, LvValue, vangThuHoach, kcThuHoach)
};

/// The row of a tree level, or none for a level that the catalogue lacks (0 before the first report).
inline const DauThanReqData* RowOfLevel(const std::vector<DauThanReqData>& rows, std::int64_t level) {
    return level >= 1 && level <= std::ssize(rows) ? &rows[level - 1] : nullptr;
}

} // namespace solvarin
