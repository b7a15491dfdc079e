#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// One row of "upgrade_equip_info": the enhancement that reaches `level`.
struct CUONG_HOA_INFO_JSON {
    std::int32_t level = 0;
    std::int32_t numberKimlang = 0; ///< The price, whichever currency pays it.
    std::int32_t numberXu = 0;
    std::int32_t numberPhaLe = 0; ///< Crystals, the item 9.
    std::int32_t numberKimCuong = 0;
    std::int32_t loseLevel = 0;  ///< Levels lost on failure; -1 destroys the piece.
    std::int32_t rate = 0;       ///< Thousandths of a percent.
    std::int32_t daCuongHoa = 0; ///< Enhancement stones, the item 11.

    JSON_FIELDS(level, numberKimlang, numberXu, numberPhaLe, numberKimCuong, loseLevel, rate, daCuongHoa)
};

/// One row of "upgrade_BST": the enhancement that raises a costume collection to `level`.
struct CUONG_HOA_BST {
    std::int32_t level = 0;
    std::int32_t numberKimlang = 0; ///< The price, whichever currency pays it.
    std::int32_t numberXu = 0;
    std::int32_t numberPhaLe = 0; ///< Crystals, the item 9.
    std::int32_t numberKimCuong = 0;
    std::int32_t loseLevel = 0; ///< Levels lost on failure.
    std::int32_t rate = 0;      ///< Thousandths of a percent.
    std::vector<std::int32_t> daCuongHoa;

    JSON_FIELDS(level, numberKimlang, numberXu, numberPhaLe, numberKimCuong, loseLevel, rate, daCuongHoa)
};

/// One row of "equip_upStar": the star that reaches `star`.
struct DUC_LO_INFO_JSON {
    std::int64_t star = 0;
    std::int64_t rate = 0; ///< Thousandths of a percent.
    std::int64_t VangReq = 0;
    std::int64_t BacReq = 0;
    std::int64_t xuReq = 0;
    std::int64_t PhaLeReq = 0;
    std::int64_t diaReq = 0;

    JSON_FIELDS(star, rate, VangReq, BacReq, xuReq, PhaLeReq, diaReq)
};

/// One row of "equip_dot_pha_info": the breakthrough of a piece whose level is `level` - 1.
struct DotPhaJson {
    std::int32_t level = 0;
    std::int32_t numberKimlang = 0;
    std::int32_t numberXu = 0;
    std::int32_t numberDaThanThanh = 0; ///< Divine stones, the item 12.
    std::int32_t numberKimCuong = 0;
    std::int32_t loseLevel = 0;
    std::int32_t rate = 0; ///< Thousandths of a percent.

    JSON_FIELDS(level, numberKimlang, numberXu, numberDaThanThanh, numberKimCuong, loseLevel, rate)
};

/// One row of "tai_che_info": an item that may be recycled.
struct TaiCheInfoJson {
    std::int64_t itemType = 0;
    std::int32_t targetType = 0;
    std::int32_t number = 0;

    JSON_FIELDS(itemType, targetType, number)
};

/// One row of the accessory catalogues ("upgrade_ao_choang_info" and its kin): the upgrade that reaches `level`.
struct NangCapUiDataJson {
    std::int32_t level = 0;
    std::int32_t numberTinhThach = 0;
    std::int64_t numberKimCuong = 0;
    std::int64_t numberKimlang = 0;
    std::int64_t numberXu = 0;
    float rate = 0; ///< Thousandths of a percent.
    std::int32_t increase = 0;

    JSON_FIELDS(level, numberTinhThach, numberKimCuong, numberKimlang, numberXu, rate, increase)
};

/// One record of "nangcapngockham_info", addressed by position: what raising gems of the level before it costs.
struct NangCapNgocKhamUiDataJson {
    std::int32_t level = 0;
    std::int64_t numberMoney = 0;
    std::int32_t nguyenlieu = 0; ///< Crystals, the item 9.
    float rate = 0;              ///< A fraction: 0.25 is 25 %.

    JSON_FIELDS(level, numberMoney, nguyenlieu, rate)
};

} // namespace solvarin
