#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as the screens show them. "," groups thousands and "." is the decimal point in every locale.
namespace solvarin::UtilityCode {

/// A compact count: "950", "1k5", "12m", "2b".
std::string FormatNumber(std::int64_t value);

/// A power figure: "999", "1.500 Nghìn", "2 Triệu".
std::string FormatNumberSucManh(std::int64_t value);

/// The first `maxLength` groups of three digits: "1m234k". Empty for a negative number.
std::string FormatLongNumber(std::int64_t number, int maxLength);

/// Every group of three digits: "1 triệu 500". Empty for a negative number.
std::string FormatLongNumber(std::int64_t number);

/// Every group of three digits with one letter each: "1m250k". Empty for a negative number.
std::string FormatLongNumberEn(std::int64_t number);

/// The whole number with grouped thousands: "-1,234".
std::string ParseNumberToString(std::int64_t number);

/// Exchanges "." and "," in a written number.
std::string ConvertNumberToString(std::string_view number);

} // namespace solvarin::UtilityCode
