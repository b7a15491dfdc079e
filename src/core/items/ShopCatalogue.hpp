#pragma once

#include "core/items/TypeShop.hpp"
#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

/// One offer of a shop's catalogue.
struct ItemShopJson {
    std::int32_t id = 0;        ///< what a purchase names
    std::int32_t infoId = 0;    ///< the item sold
    std::int64_t price = 0;     ///< of one purchase
    std::int32_t priceType = 0; ///< the currency's item id: 1 silver, 2 diamonds, 5 gold, 72 activity points
    std::int32_t number = 0;    ///< items that one purchase gives
    std::int32_t maxNumber = 0;

    JSON_FIELDS(id, infoId, price, priceType, number, maxNumber)
};

/// The catalogue of a shop's offers; empty for a value that names no shop.
constexpr std::string_view ShopCatalogueName(TypeShop shop) {
    switch (shop) {
        case TypeShop::VATPHAMMOI:
            return "Shop/shop_vat_pham_info";
        case TypeShop::TRANGBI:
            return "Shop/Shop_TrangBi";
        case TypeShop::BUA:
            return "Shop/Shop_Bua";
        case TypeShop::SKIN:
            return "Shop/shop_trang_phuc";
        case TypeShop::SUKIEN:
            return "Shop/shop_su_kien_info";
        case TypeShop::THUOCHA:
            return "Shop/shop_thuoc_ha_info";
        case TypeShop::DIEMNANGDONG:
            return "Shop/shop_doi_diem";
    }
    return {};
}

} // namespace solvarin
