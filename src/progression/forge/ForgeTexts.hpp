#pragma once

#include <cstdint>
#include <string>

/// The lines of cost and chance that every forge tab shows, in the forge's colours.
namespace solvarin::ForgeTexts {

inline constexpr std::int32_t Silver = 1; ///< The currency flag of a forge request.
inline constexpr std::int32_t Gold = 5;

/// "held/needed", red when short and blue when enough.
std::string Requirement(std::int64_t held, std::int64_t needed);

/// A catalogue chance in thousandths of a percent, doubled by a clover and then shown as at most 100 %.
std::string Chance(std::int64_t thousandths, bool clover);

/// A money price with a comma between groups of three digits.
std::string Money(std::int64_t amount);

} // namespace solvarin::ForgeTexts
