/*
 * Works out what one recycled input pays by trying cases in a fixed order. Equipment from level 8
 * up pays silver by level and star; anything that is not equipment pays tickets by count; what
 * remains is low-level equipment, where graded costumes go by their last digit and the rest by
 * quality. Moving a case changes payments, since a graded costume at level 8 must meet the silver
 * case first.
 */
#include "core/catalogues/Recycling.hpp"

#include "core/Config.hpp"

#include <algorithm>
#include <array>

namespace solvarin::Recycling {
namespace {

constexpr std::int32_t TicketC = 62, TicketB = 63, TicketA = 64, TicketS = 65;
constexpr std::int32_t RecycledFromLevel = 8;
constexpr std::int32_t FirstBook = 501, LastBook = 565;

constexpr std::array<std::int32_t, 11> TierThree{501, 506, 508, 511, 513, 517, 518, 559, 560, 561, 562};
constexpr std::array<std::int32_t, 9> TierTwo{502, 503, 504, 507, 509, 510, 516, 551, 554};
constexpr std::array<std::int32_t, 6> TierOne{505, 552, 553, 555, 556, 557};

// An index below zero or past the end gives nullopt, which RewardOf passes on as no reward.
template <class Table>
std::optional<std::int64_t> At(const Table& table, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(index)];
}

/// The costumes whose last digit says what they are worth.
bool IsGradedCostume(std::int32_t infoId) {
    for (const std::int32_t first : {10101, 10201, 10301, 10401, 10501}) {
        if (infoId >= first && infoId <= first + 4) {
            return true;
        }
    }
    return false;
}

} // namespace

// A quality outside 0 to 3, negative ones included, falls through to TicketC.
std::int32_t TypeByQuality(bool isEquip, std::int32_t quality) {
    switch (quality) {
        case 0:
            return isEquip ? TicketB : TicketA;
        case 1:
            return isEquip ? TicketA : TicketA;
        case 2:
            return isEquip ? TicketS : TicketA;
        case 3:
            return TicketS;
        default:
            return TicketC;
    }
}

std::int32_t GetQualityTK(std::int32_t itemType) {
    const auto in = [itemType](const auto& tier) { return std::ranges::find(tier, itemType) != tier.end(); };
    if (in(TierThree)) {
        return 3;
    }
    if (in(TierTwo)) {
        return 2;
    }
    return in(TierOne) ? 1 : 0;
}

std::optional<Reward> RewardOf(const Input& input) {
    if (input.equipment && input.level >= RecycledFromLevel) {
        // Levels count from 1 and stars from 0, so a piece of level 8 with 3 stars adds entry 7 of
        // the level table to entry 3 of the star table.
        const auto level = At(Config::bacTaiCheEquip_Lv, input.level - 1);
        const auto star = At(Config::bacTaiCheEquip_Star, input.star);
        if (!level || !star) {
            return std::nullopt;
        }
        return Reward{Silver, *level + *star};
    }
    const bool book = input.infoId > FirstBook - 1 && input.infoId <= LastBook;
    if (!input.equipment) {
        // The tier is 0 for all but the listed books and also picks the multiplier. Book 505 has
        // tier 1, so it pays ticket 64, its count times entry 1.
        const std::int32_t tier = GetQualityTK(input.infoId);
        const std::int32_t ticket = book ? TypeByQuality(false, tier) : TypeByQuality(false, input.quality);
        return Reward{ticket, input.count * Config::TaiCheSkinBiThuat.at(static_cast<std::size_t>(tier))};
    }
    // The last digit here is 1 to 5, so the default case is digit 5. Two of costume 10203 pay 20
    // of ticket 63.
    if (IsGradedCostume(input.infoId)) {
        switch (input.infoId % 10) {
            case 1:
            case 2:
                return Reward{TicketB, input.count * 5};
            case 3:
                return Reward{TicketB, input.count * 10};
            case 4:
                return Reward{TicketS, input.count * 5};
            default:
                return Reward{TicketS, input.count * 300};
        }
    }
    const auto rate = At(Config::TaiCheSkinRate, input.quality);
    if (!rate) {
        return std::nullopt;
    }
    return Reward{TypeByQuality(true, input.quality), input.count * *rate};
}

} // namespace solvarin::Recycling
