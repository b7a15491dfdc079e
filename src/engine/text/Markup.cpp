/*
 * Turns markup into tokens and plain text into markup. `Next` does the scanning: it moves the
 * caller's index past one tag, entity or letter, and `Strip` repeats it to the end. Whatever
 * `ParseTag` refuses comes out as ordinary letters, so a malformed tag is shown rather than
 * reported. `Escape` and `Next` share one table of entities, so that what the first writes the
 * second reads back.
 */
#include "engine/text/Markup.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/TemplateLibrary.hpp"
#include "engine/text/Utf8.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace solvarin::Markup {
namespace {

using Kind = Token::Kind;

/// Bounds the search for a tag's end, so that a text full of `<` is still read in linear time.
constexpr size_t LongestTag = 256;

constexpr std::pair<std::string_view, char> Entities[] = {{"&lt;", '<'}, {"&amp;", '&'}};

constexpr std::pair<std::string_view, Kind> PlainTags[] = {
    {"b", Kind::BeginBold}, {"/b", Kind::EndBold}, {"/color", Kind::EndColor}, {"/link", Kind::EndLink}};

// Ignores case in `text` only, so `lowerCase` must be in small letters already. The bytes are
// taken as unsigned because `std::tolower` is undefined for negative values.
bool SameWord(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

std::string_view Unquoted(std::string_view value) {
    // A lone quote is both first and last; without the check of the size it would count as a pair
    // and the length below would wrap around.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// A colour by its code, its name, or as `$name` the theme's value of that name.
std::optional<Color> ParseColor(std::string_view value) {
    if (!value.starts_with('$')) {
        return Color::Parse(value);
    }
    // An unknown name gives no colour, so its tag is shown as text. The value found goes straight
    // to `Color::Parse`: a theme's value can't refer to another by `$`.
    const std::string* themed = Service<TemplateLibrary>().FindValue(value.substr(1));
    return themed ? Color::Parse(*themed) : std::nullopt;
}

std::optional<Token> ParseTag(std::string_view tag) {
    for (const auto& [name, kind] : PlainTags) {
        if (SameWord(tag, name)) {
            return Token{.kind = kind};
        }
    }
    // A letter rather than a kind of its own, so `Strip` keeps the line break.
    if (SameWord(tag, "br")) {
        return Token{.letter = U'\n'};
    }

    if (const auto color = tag.starts_with('#') ? Color::Parse(tag) : std::nullopt) {
        return Token{.kind = Kind::BeginColor, .color = *color};
    }

    // Only the first `=` divides, so `link=a=b` has the value `a=b`.
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (SameWord(name, "link")) {
        // The link is a view into the markup, which must outlive the token.
        return Token{.kind = Kind::BeginLink, .link = value};
    }
    if (const auto color = ParseColor(value); color && SameWord(name, "color")) {
        return Token{.kind = Kind::BeginColor, .color = *color};
    }
    return std::nullopt;
}

} // namespace

std::string Escape(std::string_view text) {
    std::string markup;
    markup.reserve(text.size());
    for (const char c : text) {
        // `>` needs no entity, since it means something only after a `<`: `a<b>` becomes
        // `a&lt;b>`.
        const auto* entity = std::ranges::find(Entities, c, &std::pair<std::string_view, char>::second);
        if (entity != std::end(Entities)) {
            markup += entity->first;
        } else {
            markup += c;
        }
    }
    return markup;
}

std::string Strip(std::string_view markup) {
    std::string text;
    for (size_t index = 0; index < markup.size();) {
        if (const Token token = Next(markup, index); token.kind == Kind::Letter) {
            Utf8::Append(text, token.letter);
        }
    }
    return text;
}

std::string ColorCode(Color color) {
    // Clamped so that each channel fills exactly two digits: 0.5 gives 127.5, rounded to 128,
    // written `80`, while 1.7 gives `FF`.
    const auto level = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a));
}

std::string detail::Format(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        Log::Warning("The pattern \"{}\" doesn't match its arguments: {}", pattern, error.what());
        return std::string(pattern);
    }
}

Token Next(std::string_view markup, size_t& index) {
    const std::string_view rest = markup.substr(index, LongestTag);
    if (rest.front() == '<') {
        // A second `<` ends the search: an unfinished tag must not swallow the one after it.
        const size_t end = rest.find_first_of("<>", 1);
        if (end != std::string_view::npos && rest[end] == '>') {
            if (const auto tag = ParseTag(rest.substr(1, end - 1))) {
                // In `<b>` the end is at 2, the tag is `b`, and the index moves on by 3.
                index += end + 1;
                return *tag;
            }
        }
    } else if (rest.front() == '&') {
        for (const auto& [entity, letter] : Entities) {
            if (rest.starts_with(entity)) {
                index += entity.size();
                return {.letter = static_cast<char32_t>(letter)};
            }
        }
    }
    // A refused or unclosed tag gives up only its `<` here, so `<x>` is read as three letters.
    return {.letter = Utf8::Next(markup, index)};
}

} // namespace solvarin::Markup
