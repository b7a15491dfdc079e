#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// One reward of a pack or a gift.
struct giftJson {
    std::int32_t infoId = 0;
    std::int64_t number = 0;
    /// The enhancement level shown with a piece of equipment; -1 for none.
    std::int32_t level = -1;
    std::string descript;

    JSON_FIELDS(infoId, number, level, descript)
};

/// A newbie pack of "nap_tan_thu_gift_info", sold for money or for gems.
struct QuaTanThuJson {
    std::int32_t id = 0;
    std::int64_t money = 0; ///< in VND
    std::int64_t gem = 0;
    std::vector<std::int32_t> quality;
    std::vector<giftJson> listGift;

    JSON_FIELDS(id, money, gem, quality, listGift)
};

/// One day of the daily check-in's cycle, "PhucLoi/diem_danh", from day 1.
struct DiemDanhJson {
    std::int32_t id = 0;
    std::vector<giftJson> gift;

    JSON_FIELDS(id, gift)
};

/// What a pack is paid with, as the purchase names it.
namespace PackCurrency {
constexpr std::int32_t Money = 1, Diamond = 2, Gem = 4;
}

/// Where a purchase that is paid with money was chosen.
enum class PAY_MENT_TYPE : std::int32_t {
    GOI_NAP = 1,
    QUA_TANG_CAP_PREMIUM = 2,
    VIP_TUAN = 3,
    NAP_TAN_THU = 4,
    GOI_HO_TRO_NGAY = 5,
    QUA_NANG_DONG = 6,
    GOI_NAP_QUA_TET = 9,
    SALE_WEEK = 10,
};

} // namespace solvarin
