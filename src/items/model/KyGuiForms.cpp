/*
 * Parses a typed price or count and clamps it, passing a failed read through as none.
 */
#include "items/model/KyGuiForms.hpp"

#include "core/text/TextFormat.hpp"

#include <algorithm>

namespace solvarin {

std::optional<std::int64_t> ReadKyGuiPrice(std::string_view typed) {
    const std::optional<std::int64_t> price = UtilityCode::ReadWholeNumber<std::int64_t>(typed);
    return price ? std::optional(std::max<std::int64_t>(*price, 1)) : std::nullopt;
}

std::optional<std::int32_t> ReadKyGuiCount(std::string_view typed, std::int32_t most) {
    const std::optional<std::int32_t> count = UtilityCode::ReadWholeNumber<std::int32_t>(typed);
    // The lower bound is applied last, so a most of 0 still gives 1. With most 20, a typed 50
    // gives 20.
    return count ? std::optional(std::max(std::min(*count, most), 1)) : std::nullopt;
}

} // namespace solvarin
