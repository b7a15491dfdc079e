#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8. Every function here takes any bytes: an invalid one reads as one replacement character.
namespace solvarin::Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// Reads the code point at `index`, which must lie inside the text, and moves past it.
char32_t Next(std::string_view text, size_t& index);

void Append(std::string& text, char32_t code);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codes);

/// The length in UTF-16 units, which is what every limit counts.
size_t Length(std::string_view text);

/// The longest beginning that has at most `units` UTF-16 units.
std::string_view Truncate(std::string_view text, size_t units);

/// Valid UTF-8 in which letters and their accents are joined (normal form C).
std::string Compose(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Whether this is an accent that belongs to the letter before it.
bool IsCombining(char32_t code);
bool IsLetterOrDigit(char32_t code);
bool IsSpace(char32_t code);

/// False for control, format, private and unassigned code points.
bool IsPrintable(char32_t code);

/// Without white space, zero-width spaces included, at either end.
std::string_view Trim(std::string_view text);

/// Where the caret goes from `index`: past one letter and its accents. Both stop at the ends.
size_t NextBoundary(std::string_view text, size_t index);
size_t PreviousBoundary(std::string_view text, size_t index);

} // namespace solvarin::Utf8
