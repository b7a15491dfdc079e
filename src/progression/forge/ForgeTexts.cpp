/*
 * Formats held amounts, chances and prices as the strings that the forge tabs put in their labels.
 */
#include "progression/forge/ForgeTexts.hpp"

#include "core/text/NumberFormat.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace solvarin::ForgeTexts {
namespace {

constexpr std::string_view Short = "$red";
constexpr std::string_view Enough = "$blue";
constexpr float ThousandthsPerPercent = 1000;
constexpr float WholeChance = 100;

} // namespace

std::string Requirement(std::int64_t held, std::int64_t needed) {
    // Holding exactly what is needed counts as enough: 5 of 5 is blue, 4 of 5 is red.
    return fmt::format("<color={}>{}</color><color=$ink>/{}</color>", held < needed ? Short : Enough,
                       UtilityCode::FormatNumber(held), needed);
}

std::string Chance(std::int64_t thousandths, bool clover) {
    float percent = static_cast<float>(thousandths) / ThousandthsPerPercent;
    if (clover) {
        percent *= 2;
    }
    // The cap follows the doubling: 60000 is 60%, and with a clover 120, shown as 100%.
    return fmt::format("{}%", std::min(percent, WholeChance));
}

std::string Money(std::int64_t amount) {
    return UtilityCode::ParseNumberToString(amount);
}

} // namespace solvarin::ForgeTexts
