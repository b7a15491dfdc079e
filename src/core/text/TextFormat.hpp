#pragma once

#include "engine/base/Color.hpp"

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

enum class DebugLogType { Log, Warning, Error };

namespace UtilityCode {

/// The text cut to `characterLimit` UTF-16 units, with "..." if anything was cut.
std::string FormatLongstring(std::string_view txt, int characterLimit);

/// The text of an input field without zero-width spaces at its ends.
std::string FormatInputFieldText(std::string_view fieldText);

/// A whole number typed into a field: without zero-width spaces and spaces at its ends, and nothing else. None for
/// a text that is no number of that type.
template <class Integer>
std::optional<Integer> ReadWholeNumber(std::string_view typed) {
    std::string text = FormatInputFieldText(typed);
    const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    const char* end = text.data() + text.size();
    Integer number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty() ? std::optional(number) : std::nullopt;
}

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name; clear black for anything else.
Color HexToColor(std::string_view hex);

/// Fills "{0}", "{1}" ... with `sub`; "{{" and "}}" stand for braces. The values are not escaped.
/// Throws `std::invalid_argument` for a placeholder that is malformed or lies beyond the list.
std::string GetStringWithFormat_Way1_LinQ(std::string_view msg, std::span<const std::string> sub);

/// Replaces every "{0}", then every "{1}" and so on, and leaves all else as it is.
std::string GetStringWithFormat_Way2_For(std::string_view msg, std::span<const std::string> sub);

/// Random ASCII letters and digits. Not for secrets.
std::string GenerateRandomString(int length);

/// Logs the messages as one line, each tagged with its colour; white where `colors` runs out.
void DebugLog(const std::vector<std::string>& msg, const std::vector<Color>& colors = {},
              DebugLogType logType = DebugLogType::Log);

} // namespace UtilityCode
} // namespace solvarin
