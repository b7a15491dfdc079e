#pragma once

#include "core/items/EquipInfo.hpp"
#include "engine/assets/Json.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace solvarin {

/// One row of "de_tu_thuc_tinh": what raising a disciple of the row's tier by one costs. Rows go by position.
struct ThucTinhReqData {
    std::int32_t level = 0;
    std::int64_t numberPhaLe = 0; ///< Crystals, the item 9.
    std::int64_t numberKimCuong = 0;
    std::int64_t numberKimlang = 0; ///< Gold.
    std::int64_t numberXu = 0;      ///< Silver.
    std::int64_t rate = 0;          ///< Thousandths of a percent.
    std::int64_t isUseLuckySeeds = 0;

    JSON_FIELDS(level, numberPhaLe, numberKimCuong, numberKimlang, numberXu, rate, isUseLuckySeeds)
};

/// One row of "de_tu_chi_so_thuc_tinh": the bonuses of each tier, for one kind of disciple.
struct ThucTinhChiSo {
    void ReadJson(const Json& json);

    /// Element i is the bonus list of tier i, as "kind-value;kind-value-extra".
    void SetListBuffByLevelString(std::vector<std::string> texts);
    const std::vector<std::string>& listBuffByLevelString() const { return _listBuffByLevelString; }

    std::int32_t infoId = 0;
    std::map<float, std::vector<InfoBuff>> mapBuffByLevel; ///< By tier.

private:
    std::vector<std::string> _listBuffByLevelString;
};

/// One row of "chi_so_len_sao": what a star adds, in percent. Rows go by position, from star 0.
struct ChiSoLenSao {
    std::int32_t star = 0;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t ki = 0;

    JSON_FIELDS(star, hp, atk, ki)
};

/// One row of "list_tay_noi_tai_de_tu": the wording of the innate ability whose id is the row's position.
struct TayNoiTai {
    std::int32_t id = 0;
    std::string des;

    JSON_FIELDS(id, des)
};

} // namespace solvarin
