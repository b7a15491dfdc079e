#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// The four stats that potential points go into, by the number that the screens use.
namespace PotentialPoints {

enum Stat : int { Strength = 1, Agility = 2, Vitality = 3, Intelligence = 4 };

/// The rows of the allocation popup's preview.
enum class Row { Damage, Hp, Mp, CritDamage, CritRate, DamageReduction, Evasion, Accuracy };
inline constexpr int RowCount = 8;

struct PreviewRow {
    bool operator==(const PreviewRow&) const = default;

    Row row;
    std::int64_t value = 0;
};

/// Empty for a number that is no stat.
std::string_view Title(int type);

/// What `points` points give that stat.
std::vector<PreviewRow> Preview(int type, std::int64_t points);

/// The amount that a typed text stands for: 1 (at most `available`) for what is no number, 1 for less than 1, and
/// at most `available` otherwise.
std::int64_t Amount(std::string_view text, std::int64_t available);

/// The request's four fields (attack, chakra, hp, agility) with the amount in that stat's; none for no stat.
struct Allocation {
    std::int32_t attack = 0;
    std::int32_t chakra = 0;
    std::int32_t hp = 0;
    std::int32_t thanPhap = 0;
};
std::optional<Allocation> Allocate(int type, std::int32_t points);

} // namespace PotentialPoints
} // namespace solvarin
