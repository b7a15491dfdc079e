/*
 * Turns a color's text into a `Color`: after a '#' the rest is read as hexadecimal digits, and
 * other text is looked up by name. What fits neither gives no value, so the caller chooses the
 * fallback.
 */
#include "engine/base/Color.hpp"

#include <charconv>
#include <utility>

namespace solvarin {
namespace {

constexpr std::pair<std::string_view, Color> Names[] = {
    {"white", Colors::White},   {"black", Colors::Black},   {"clear", Colors::Clear},     {"gray", Colors::Gray},
    {"grey", Colors::Gray},     {"red", Colors::Red},       {"green", Colors::Green},     {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},     {"yellow", Colors::Yellow}, {"magenta", Colors::Magenta}, {"orange", Colors::Orange},
    {"purple", Colors::Purple},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // One digit a channel up to four digits, else two; only lengths 3, 4, 6 and 8 pass.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    // Alpha stays 1 when three channels are written.
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by 15 makes short and long forms agree: "8" is 8/15, as "88" is 136/255.
        channels[i] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, color] : Names) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

} // namespace solvarin
