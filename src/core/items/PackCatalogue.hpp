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

/// An online-time gift of "PhucLoi/PhucLoiOnl_Data": `valueItem` of `idItem` after `time` minutes online in a day.
struct PhucLoiOnl_Json {
    std::int32_t time = 0; ///< minutes; also the gift's id in its claim
    std::int32_t idItem = 0;
    std::int32_t valueItem = 0;

    JSON_FIELDS(time, idItem, valueItem)
};

/// An achievement of "PhucLoi/thanh_tuu_info". The server's state replaces the progress and the claimed mark.
struct ThanhTuuItem_Json {
    std::int32_t id = 0;
    std::int32_t iconId = 0;
    std::string des;
    std::int32_t numberValue = 0;
    std::int32_t typeThanhTuu = 0; ///< the group that it is listed in
    std::int32_t numberRequire = 0;
    std::vector<giftJson> gift;
    bool isColected = false;

    JSON_FIELDS(id, iconId, des, numberValue, typeThanhTuu, numberRequire, gift, isColected)
};

/// One day of a pack that pays over several days.
struct listGiftByDay {
    std::int32_t day = 0;
    std::vector<giftJson> gifts;

    JSON_FIELDS(day, gifts)
};

/// A promotion pack: sold for money (and then also for gems) or for diamonds; a price of 0 is no price.
struct GoiSieuKmJson {
    std::int32_t id = 0;
    std::int64_t money = 0; ///< in VND
    std::int64_t diamond = 0;
    std::int64_t gem = 0; ///< the price in gems beside a money price
    std::vector<giftJson> listGift;

    JSON_FIELDS(id, money, diamond, gem, listGift)
};

/// An activity pack, always sold for diamonds.
struct GoiNangDongNgayJson {
    std::int32_t id = 0;
    std::int64_t diamond = 0;
    std::vector<giftJson> listGift;

    JSON_FIELDS(id, diamond, listGift)
};

/// A pack that pays a gift on each of its days: the cashback and the weekly top-up.
struct HoanTraJson {
    std::int32_t id = 0;
    std::int64_t money = 0; ///< in VND
    std::int64_t gem = 0;
    std::vector<solvarin::listGiftByDay> listGiftByDay;

    JSON_FIELDS(id, money, gem, listGiftByDay)
};

using NapTuanJson = HoanTraJson;

/// A top-up pack of "goi_nap_info": its first gift is what it gives.
struct PackNapJson {
    std::int32_t id = 0;
    std::int64_t money = 0; ///< in VND
    std::int64_t diamond = 0;
    std::int32_t km = 0; ///< the bonus shown on the pack, in percent
    std::int32_t veTang = 0;
    std::int64_t gem = 0;
    std::vector<giftJson> listGift;

    JSON_FIELDS(id, money, diamond, km, veTang, gem, listGift)
};

/// A VIP level of "vip_info": the entry at index i is the level that a player at level i reaches next.
struct QuaVipJson {
    std::int32_t vip = 0;
    std::int64_t diamond = 0; ///< the diamonds topped up in all that it takes
    std::vector<giftJson> gifts;

    JSON_FIELDS(vip, diamond, gifts)
};

/// The new-year pack: a free gift each day, and the premium gifts once it is bought.
struct GoiNapTetJson {
    std::int32_t id = 0;
    std::int64_t money = 0; ///< in VND
    std::int64_t gem = 0;
    std::vector<solvarin::listGiftByDay> listGiftByDay;
    std::vector<solvarin::listGiftByDay> listGiftByDayFree;

    JSON_FIELDS(id, money, gem, listGiftByDay, listGiftByDayFree)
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
