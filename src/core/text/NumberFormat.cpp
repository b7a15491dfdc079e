/*
 * Turns whole numbers into short or grouped text. The long forms share JoinGroups, which starts at
 * the highest unit that LeadingGroup finds and walks down three digits at a time, each caller
 * bringing its own unit words. The compact count and the power figure instead pick one unit and
 * print the figure in front of it. No state is kept between calls.
 */
#include "core/text/NumberFormat.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace solvarin::UtilityCode {
namespace {

constexpr std::int64_t Thousand = 1'000;
constexpr std::int64_t Million = 1'000'000;
constexpr std::int64_t Billion = 1'000'000'000;

constexpr int NamedGroups = 6;

/// The unit of each group of three digits, lowest first.
using Units = std::array<std::string_view, NamedGroups>;

/// The highest named group of a number. That group takes whatever lies above it too.
struct LeadingGroup {
    explicit LeadingGroup(std::int64_t number) {
        // The quotient is compared, not weight * Thousand, and the index stops at the last unit,
        // so weight ends at 10^15 at most and cannot overflow. 1,234,567 gives index 2 and weight
        // 1,000,000.
        while (index + 1 < NamedGroups && number / weight >= Thousand) {
            weight *= Thousand;
            ++index;
        }
    }

    int index = 0;
    std::int64_t weight = 1;
};

std::string JoinGroups(std::int64_t number, const Units& units, std::string_view separator, int maxGroups) {
    if (number <= 0) {
        return number == 0 ? "0" : "";
    }
    auto [index, weight] = LeadingGroup(number);
    std::string text;
    // A group of zeros prints nothing but still uses up one of maxGroups: 1,000,234 with two
    // groups gives only the millions.
    for (; index >= 0 && maxGroups > 0; --index, --maxGroups, weight /= Thousand) {
        if (const std::int64_t group = number / weight; group != 0) {
            text += fmt::format("{}{}{}", text.empty() ? "" : separator, group, units[index]);
        }
        number %= weight;
    }
    return text;
}

} // namespace

std::string FormatNumber(std::int64_t value) {
    if (value <= Thousand) {
        return std::to_string(value);
    }
    if (value <= Million) {
        // The digit after the unit is cut, not rounded: 1,599 gives 5, hence "1k5".
        const std::int64_t hundreds = value / 100 % 10;
        return ParseNumberToString(value / Thousand) + "k" + (hundreds != 0 ? std::to_string(hundreds) : "");
    }
    if (value <= Billion) {
        return ParseNumberToString(value / Million) + "m";
    }
    return ParseNumberToString(value / Billion) + "b";
}

std::string FormatNumberSucManh(std::int64_t value) {
    static constexpr Units Words{"", " Nghìn", " Triệu", " Tỷ", " Nghìn Tỷ", " Triệu Tỷ"};
    if (value < Thousand || value >= Billion * Billion) {
        return std::to_string(value);
    }
    const auto [index, weight] = LeadingGroup(value);
    const float quotient = static_cast<float>(value) / static_cast<float>(weight);
    // Rounding makes up for what float loses: 1,050 gives a quotient just under 1.05, and cutting
    // would print 1.049.
    const auto thousandths = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(quotient) * Thousand));
    if (thousandths % Thousand == 0) {
        return fmt::format("{}{}", thousandths / Thousand, Words[index]);
    }
    return fmt::format("{}.{:03}{}", thousandths / Thousand, thousandths % Thousand, Words[index]);
}

std::string FormatLongNumber(std::int64_t number, int maxLength) {
    return JoinGroups(number, {"", "k", "m", "b", " nghìn tỷ", " triệu tỷ"}, "", std::max(1, maxLength));
}

std::string FormatLongNumber(std::int64_t number) {
    return JoinGroups(number, {"", " nghìn", " triệu", " tỷ", " nghìn tỷ", " triệu tỷ"}, " ", NamedGroups);
}

std::string FormatLongNumberEn(std::int64_t number) {
    return JoinGroups(number, {"", "k", "m", "b", "t", "q"}, "", NamedGroups);
}

std::string ParseNumberToString(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the end, so an insertion does not shift the places still to come. The sign is not
    // counted as a digit: "-123" gets no comma.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string ConvertNumberToString(std::string_view number) {
    std::string text(number);
    for (char& letter : text) {
        if (letter == '.' || letter == '?') {
            letter = ',';
        } else if (letter == ',') {
            letter = '.';
        }
    }
    return text;
}

} // namespace solvarin::UtilityCode
