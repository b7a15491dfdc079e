/*
 * Reads, measures and changes UTF-8 by code point, with utf8proc supplying the decoding and the
 * character data. Reading goes through `Next`, which always moves forward, so the loops over a
 * text end on any bytes; code points are written through `Append`. Indices are byte offsets, while
 * `Length` and `Truncate` count UTF-16 units.
 */
#include "engine/text/Utf8.hpp"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace solvarin::Utf8 {
namespace {

constexpr char32_t LastSingleUnit = 0xFFFF;
constexpr char32_t ZeroWidthSpace = 0x200B;

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

utf8proc_category_t Category(char32_t code) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(code));
}

// Code points above U+FFFF take a surrogate pair in UTF-16: U+20AC counts 1, U+1F600 counts 2.
size_t UnitsOf(char32_t code) {
    return code > LastSingleUnit ? 2 : 1;
}

// Maps one code point to one, so a case change that needs several cannot expand; the byte length
// may still change.
std::string MapCodes(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    for (size_t index = 0; index < text.size();) {
        Append(mapped, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(Next(text, index)))));
    }
    return mapped;
}

} // namespace

char32_t Next(std::string_view text, size_t& index) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(Bytes(text) + index, std::ssize(text) - static_cast<ptrdiff_t>(index), &code);
    if (length <= 0) {
        // A failure skips a single byte, so callers' loops advance and one broken sequence may
        // yield several replacements.
        ++index;
        return Replacement;
    }
    index += static_cast<size_t>(length);
    return static_cast<char32_t>(code);
}

void Append(std::string& text, char32_t code) {
    // Surrogates and values above U+10FFFF have no UTF-8 form; whatever passes fits the four bytes
    // below.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(code))) {
        code = Replacement;
    }
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (size_t index = 0; index < text.size();) {
        codes += Next(text, index);
    }
    return codes;
}

std::string Encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        Append(text, code);
    }
    return text;
}

size_t Length(std::string_view text) {
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        units += UnitsOf(Next(text, index));
    }
    return units;
}

std::string_view Truncate(std::string_view text, size_t units) {
    size_t used = 0;
    for (size_t index = 0; index < text.size();) {
        const size_t start = index;
        used += UnitsOf(Next(text, index));
        // Checked after counting, so a pair is never split: with 2 units, "a" and U+1F600 reach 3,
        // and only "a" is returned.
        if (used > units) {
            return text.substr(0, start);
        }
    }
    return text;
}

std::string Compose(std::string_view text) {
    // `utf8proc_map` fails on invalid UTF-8, so bad bytes become replacements first; this copy is
    // also the result if mapping still fails.
    std::string valid = Encode(Decode(text));
    utf8proc_uint8_t* composed = nullptr;
    const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &composed,
                                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc allocates the result with malloc; it is freed after the return has copied it, and
    // freeing null does nothing.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
    if (length < 0) {
        return valid;
    }
    return {reinterpret_cast<const char*>(composed), static_cast<size_t>(length)};
}

std::string ToLower(std::string_view text) {
    return MapCodes(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodes(text, utf8proc_toupper);
}

bool IsCombining(char32_t code) {
    return Category(code) >= UTF8PROC_CATEGORY_MN && Category(code) <= UTF8PROC_CATEGORY_ME;
}

bool IsLetterOrDigit(char32_t code) {
    const utf8proc_category_t category = Category(code);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsSpace(char32_t code) {
    const utf8proc_category_t category = Category(code);
    // Tab to carriage return are control characters and U+200B is a format character, so the
    // separator categories alone would miss them.
    return (code >= U'\t' && code <= U'\r') || code == ZeroWidthSpace ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsPrintable(char32_t code) {
    return Category(code) >= UTF8PROC_CATEGORY_LU && Category(code) <= UTF8PROC_CATEGORY_ZP;
}

std::string_view Trim(std::string_view text) {
    // If all is space, `begin` stays at the size and the view is empty. For " a b ", `begin`
    // becomes 1 and `end` 4, leaving "a b".
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t index = 0; index < text.size();) {
        const size_t start = index;
        if (!IsSpace(Next(text, index))) {
            begin = std::min(begin, start);
            end = index;
        }
    }
    return text.substr(begin, end - begin);
}

size_t NextBoundary(std::string_view text, size_t index) {
    if (index >= text.size()) {
        return text.size();
    }
    Next(text, index);
    // `after` reads ahead and `index` follows only past an accent: "e", U+0301, "x" goes from 0 to
    // 3, as the accent takes two bytes.
    for (size_t after = index; after < text.size() && IsCombining(Next(text, after));) {
        index = after;
    }
    return index;
}

size_t PreviousBoundary(std::string_view text, size_t index) {
    // Walking forward is the only way that agrees with `Next` on invalid bytes.
    size_t previous = 0;
    for (size_t at = 0; at < std::min(index, text.size()); at = NextBoundary(text, at)) {
        previous = at;
    }
    return previous;
}

} // namespace solvarin::Utf8
