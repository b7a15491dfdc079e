#pragma once

#include "engine/base/Color.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

/// Labels read these tags: `<color=red>`, `<color=#RGB>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, a colour of the
/// theme as `<color=$lime>`, `<b>`, `<link=id>`, their closing forms, and `<br>`. A tag that is not closed holds to the
/// end; anything else in angle brackets is ordinary text. `&lt;` and `&amp;` stand for `<` and `&`.
namespace solvarin::Markup {

/// Wraps an argument of `Format` that is markup already: a catalogue's text, or the result of another `Format`.
struct Trusted {
    std::string_view markup;
};

/// Markup that shows `text` letter for letter.
std::string Escape(std::string_view text);

/// The text that `markup` shows.
std::string Strip(std::string_view markup);

/// "#RRGGBBAA", for a `<color>` tag.
std::string ColorCode(Color color);

namespace detail {

template <class T>
auto Argument(const T& value) {
    if constexpr (std::is_same_v<T, Trusted>) {
        return value.markup;
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
        return value;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Escape(value);
    } else {
        return Escape(fmt::to_string(value));
    }
}

std::string Format(std::string_view pattern, fmt::format_args arguments);

} // namespace detail

/// The one way to put outside text into markup: the pattern (`{}` or `{0}`) is markup, the arguments are escaped.
/// The pattern may come from a catalogue; one that doesn't match its arguments is logged and returned as it is.
///
///     Markup::Format("<color=yellow>{0}</color>: {1}", sender, message)
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return [pattern](const auto&... escaped) {
        return detail::Format(pattern, fmt::make_format_args(escaped...));
    }(detail::Argument(arguments)...);
}

/// One step through markup: a letter or a tag.
struct Token {
    enum class Kind { Letter, BeginColor, EndColor, BeginBold, EndBold, BeginLink, EndLink };

    Kind kind = Kind::Letter;
    char32_t letter = 0;
    Color color;
    std::string_view link;
};

/// Reads the token at `index`, which must lie inside the text, and moves past it.
Token Next(std::string_view markup, size_t& index);

} // namespace solvarin::Markup
