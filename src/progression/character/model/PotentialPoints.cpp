/*
 * Maps the four potential attributes to their titles, to the stat rows that points would raise,
 * and to the allocation that spends them. A type outside the four gives an empty title, no rows
 * and no allocation, so callers can test for it without a separate check.
 */
#include "progression/character/model/PotentialPoints.hpp"

#include "core/Config.hpp"

#include <algorithm>
#include <charconv>

namespace solvarin::PotentialPoints {

std::string_view Title(int type) {
    switch (type) {
        case Strength:
            return "SỨC MẠNH";
        case Agility:
            return "NHANH NHẸN";
        case Vitality:
            return "THỂ LỰC";
        case Intelligence:
            return "NỘI LỰC";
        default:
            return {};
    }
}

std::vector<PreviewRow> Preview(int type, std::int64_t n) {
    switch (type) {
        case Strength:
            return {{Row::Damage, n * Config::RateTiemNangDame}};
        case Agility:
            return {{Row::Evasion, n}, {Row::Accuracy, n}};
        case Vitality:
            return {{Row::Hp, n * Config::RateTiemNangHp}, {Row::DamageReduction, n}};
        case Intelligence:
            // Damage appears here as well as under Strength, but at one per point and without
            // Strength's rate.
            return {{Row::Mp, n * Config::RateTiemNangMp}, {Row::CritDamage, n}, {Row::CritRate, n}, {Row::Damage, n}};
        default:
            return {};
    }
}

std::int64_t Amount(std::string_view text, std::int64_t available) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Text must be a number to its very end, so "12x", empty text and a value too large for 64
    // bits all fall back to 1, or to 0 when nothing is available. A readable "12" with 5 available
    // gives 5.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::min<std::int64_t>(1, available);
    }
    return n < 1 ? 1 : std::min(n, available);
}

std::optional<Allocation> Allocate(int type, std::int32_t points) {
    switch (type) {
        case Strength:
            // Naming one field leaves the others at their defaults, so an allocation puts points
            // into a single attribute.
            return Allocation{.attack = points};
        case Agility:
            return Allocation{.thanPhap = points};
        case Vitality:
            return Allocation{.hp = points};
        case Intelligence:
            return Allocation{.chakra = points};
        default:
            return std::nullopt;
    }
}

} // namespace solvarin::PotentialPoints
