#pragma once

#include "engine/assets/Json.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// What a wish gives: an item and how many.
struct ListGift {
    std::int32_t infoId = 0;
    std::int32_t number = 0;

    JSON_FIELDS(infoId, number)
};

/// One wish, with the text on its button.
struct GiftDieuUoc {
    std::int32_t id = 0;
    std::string des;
    std::vector<ListGift> listGift;

    JSON_FIELDS(id, des, listGift)
};

/// The wishes that one kind of dragon grants, in the order they are offered.
struct ListDieuUoc {
    static constexpr std::string_view Catalogue = "gift_rong_than";

    std::int32_t type = 0;
    std::vector<GiftDieuUoc> listGifts;

    JSON_FIELDS(type, listGifts)
};

/// The wishes of a dragon type: those of the last entry of that type, or none.
inline std::vector<GiftDieuUoc> WishesOf(const std::vector<ListDieuUoc>& catalogue, std::int32_t type) {
    std::vector<GiftDieuUoc> wishes;
    for (const ListDieuUoc& entry : catalogue) {
        if (entry.type == type) {
            wishes = entry.listGifts;
        }
    }
    return wishes;
}

} // namespace solvarin
