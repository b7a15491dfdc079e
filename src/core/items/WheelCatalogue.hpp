#pragma once

#include "core/items/PackCatalogue.hpp"
#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// What a lucky wheel is: it decides what a spin costs and which prizes the wheel shows.
enum class TypeVongQuay : std::int32_t {
    NONE = 0,
    VONG_QUAY_KC_SC_RONG_THAN = 1, ///< paid with diamonds
    VONG_QUAY_VANG_SC = 2,         ///< paid with gold
    PHI_LOI_THAN_THUAT = 3,
    BI_THUAT_HOA_THU_GIOI_GIANG_LAM = 50,
    BI_THUAT_HO_THUA_KHOI_BOC_PHAT = 51,
    BI_THUAT_HAO_HOA_DIET_NUOC = 52,
    BI_THUAT_VUA_CA_MAP = 53,
    VONG_QUAY_QUAI_VAT = 1001, ///< the monster wheel, free, whose prize the server names
};

/// The prizes of one wheel in the order of its slots, "VongQuay/vongquay_info": row k − 1 is wheel kind k's, and
/// the monster wheel shows row 3.
struct GiffVongQuay {
    std::int32_t itemType = 0;
    std::vector<giftJson> listGiftRandom;

    JSON_FIELDS(itemType, listGiftRandom)
};

/// The five gifts of a wheel's spin counts, "VongQuay/vongquay_gift_by_number": row k − 1 is wheel kind k's.
struct GiffNumberVongQuay {
    std::int32_t typeVongQuay = 0;
    std::vector<giftJson> giftByNumbers;

    JSON_FIELDS(typeVongQuay, giftByNumbers)
};

/// One prize of the monster wheel.
struct Gift {
    /// Its place on the wheel, from 1: prize n sits in slot n − 1.
    std::int32_t id = 0;
    std::int32_t infoId = 0;
    std::int32_t number = 0;
    /// Its weight in the draw, which only the server reads.
    std::int32_t rate = 0;

    JSON_FIELDS(id, infoId, number, rate)
};

/// A monster wheel, "VongQuay/vq_dac_biet"; the client reads the prizes of the first.
struct GiftsVongQuay {
    std::int32_t id = 0;
    std::string name;
    std::string typeVongQuay;
    std::string nameVongQuay;
    std::int32_t levelRequire = 0;
    std::int32_t itemSub = 0;
    std::int32_t type = 0;
    std::int32_t numberSub = 0;
    std::vector<Gift> listGiftRandom;

    JSON_FIELDS(id, name, typeVongQuay, nameVongQuay, levelRequire, itemSub, type, numberSub, listGiftRandom)
};

/// A treasure of the secret-art rolls, "VongQuay/KhoBauBiThuat": what it may give and the ticket it takes.
struct KhoBauBiThuatInfoJson {
    std::int32_t id = 0;
    std::int32_t iconBtn = 0;
    std::int32_t typeVeQuay = 0;
    std::vector<std::int32_t> itemId;
    std::vector<std::int32_t> itemValue;

    JSON_FIELDS(id, iconBtn, typeVeQuay, itemId, itemValue)
};

/// A treasure of the treasure shop, "VongQuay/CuaHangKhoBau"; the same fields.
struct CuaHangKhoBauInfoJson {
    std::int32_t id = 0;
    std::int32_t iconBtn = 0;
    std::int32_t typeVeQuay = 0;
    std::vector<std::int32_t> itemId;
    std::vector<std::int32_t> itemValue;

    JSON_FIELDS(id, iconBtn, typeVeQuay, itemId, itemValue)
};

/// The spin counts whose gifts a wheel pays, in order.
inline constexpr std::int32_t WheelMilestones[] = {100, 200, 500, 1000, 2000};

} // namespace solvarin
