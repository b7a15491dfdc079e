/*
 * Cuts, cleans and fills texts for the screens and the log. Of the two ways to fill a message, the
 * first reads it once from left to right and throws through FailPlaceholder on anything malformed,
 * while the second makes one replacing pass for each value and lets unknown placeholders stand.
 * The other functions are independent helpers.
 */
#include "core/text/TextFormat.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/Utf8.hpp"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace solvarin::UtilityCode {
namespace {

[[noreturn]] void FailPlaceholder(std::string_view placeholder) {
    throw std::invalid_argument(fmt::format("The placeholder \"{}\" fits no value", placeholder));
}

/// What stands between the braces: an index, then perhaps ",width" and a ":format", which means nothing to a text.
std::string FillPlaceholder(std::string_view placeholder, std::span<const std::string> values) {
    const std::string_view numbers = placeholder.substr(0, placeholder.find(':'));
    const char* end = numbers.data() + numbers.size();
    std::size_t index = 0;
    std::int8_t width = 0;
    auto parsed = std::from_chars(numbers.data(), end, index);
    if (parsed.ec == std::errc{} && parsed.ptr != end && *parsed.ptr == ',') {
        parsed = std::from_chars(parsed.ptr + 1, end, width);
    }
    // Both numbers must parse to the very end, so "{}", "{0 }" and "{0,}" all fail. So does a
    // width outside -128 to 127, the range of std::int8_t.
    if (parsed.ec != std::errc{} || parsed.ptr != end || index >= values.size()) {
        FailPlaceholder(placeholder);
    }
    const std::string& value = values[index];
    const std::size_t length = Utf8::Length(value);
    // Taking the larger of the two keeps the unsigned subtraction from wrapping, and a value
    // longer than the width stays whole. "ab" with width 5 gets three spaces in front, with -5
    // three behind.
    const std::string padding(std::max<std::size_t>(std::abs(width), length) - length, ' ');
    return width < 0 ? value + padding : padding + value;
}

LogLevel LevelOf(DebugLogType logType) {
    switch (logType) {
        case DebugLogType::Log:
            return LogLevel::Info;
        case DebugLogType::Warning:
            return LogLevel::Warning;
        case DebugLogType::Error:
            return LogLevel::Error;
    }
    throw std::out_of_range("logType");
}

} // namespace

std::string FormatLongstring(std::string_view txt, int characterLimit) {
    // A negative limit counts as 0. The dots come on top of the limit.
    const std::string_view kept = Utf8::Truncate(txt, std::max(characterLimit, 0));
    return std::string(kept) + (kept.size() < txt.size() ? "..." : "");
}

std::string FormatInputFieldText(std::string_view fieldText) {
    constexpr std::string_view ZeroWidthSpace = "\u200B";
    while (fieldText.starts_with(ZeroWidthSpace)) {
        fieldText.remove_prefix(ZeroWidthSpace.size());
    }
    while (fieldText.ends_with(ZeroWidthSpace)) {
        fieldText.remove_suffix(ZeroWidthSpace.size());
    }
    return std::string(fieldText);
}

Color HexToColor(std::string_view hex) {
    return Color::Parse(hex).value_or(Colors::Clear);
}

std::string GetStringWithFormat_Way1_LinQ(std::string_view msg, std::span<const std::string> sub) {
    std::string text;
    for (std::size_t brace; (brace = msg.find_first_of("{}")) != msg.npos;) {
        text += msg.substr(0, brace);
        msg.remove_prefix(brace);
        // Doubled braces are tested before a placeholder is sought: in "{{{0}}}" the first two
        // give "{", then "{0}" is filled and the last two give "}".
        if (msg.starts_with("{{") || msg.starts_with("}}")) {
            text += msg.front();
            msg.remove_prefix(2);
            continue;
        }
        const std::size_t close = msg.find('}');
        if (close == 0 || close == msg.npos) {
            FailPlaceholder(msg);
        }
        // Values go straight to the result, not back into msg, so braces inside them are not read
        // as placeholders.
        text += FillPlaceholder(msg.substr(1, close - 1), sub);
        msg.remove_prefix(close + 1);
    }
    return text += msg;
}

std::string GetStringWithFormat_Way2_For(std::string_view msg, std::span<const std::string> sub) {
    std::string text(msg);
    for (std::size_t i = 0; i < sub.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        // The search resumes behind the inserted value, so a value that holds its own placeholder
        // cannot loop forever. A later pass does read it: with "{1}" and "x" as values, "{0}" ends
        // as "x".
        for (std::size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += sub[i].size()) {
            text.replace(at, placeholder.size(), sub[i]);
        }
    }
    return text;
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += Alphabet[Random::Range(0, static_cast<int>(Alphabet.size()))];
    }
    return text;
}

void DebugLog(const std::vector<std::string>& msg, const std::vector<Color>& colors, DebugLogType logType) {
    std::string line;
    for (std::size_t i = 0; i < msg.size(); ++i) {
        line += fmt::format("<color={}>{}</color> ", Markup::ColorCode(i < colors.size() ? colors[i] : Colors::White),
                            msg[i]);
    }
    Log::Write(LevelOf(logType), line);
}

} // namespace solvarin::UtilityCode
