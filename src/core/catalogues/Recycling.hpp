#pragma once

#include <cstdint>
#include <optional>

/// What recycling gives back, shared by the forge's preview and the sandbox's payment.
namespace solvarin::Recycling {

inline constexpr std::int32_t Silver = 1;

/// One thing to recycle, as the forge holds it.
struct Input {
    bool equipment = false;
    std::int32_t infoId = 0;
    std::int32_t quality = 0; ///< Of its item catalogue row.
    std::int32_t level = 0;
    std::int32_t star = 0;
    std::int64_t count = 1;
};

struct Reward {
    std::int32_t itemId = 0;
    std::int64_t count = 0;
};

/// The ticket that an item of this quality, or a book of this tier, is worth.
std::int32_t TypeByQuality(bool isEquip, std::int32_t quality);

/// The tier of a skill-unlock book, 0 for anything else.
std::int32_t GetQualityTK(std::int32_t itemType);

/// None where the tables have no row: a level or star beyond them, or a quality past the last.
std::optional<Reward> RewardOf(const Input& input);

} // namespace solvarin::Recycling
