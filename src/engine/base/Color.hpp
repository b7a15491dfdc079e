/*
 * Holds a color as four floats, with compile-time arithmetic to tint, fade and blend it, and a set
 * of named constants. The arithmetic does not clamp, so a result can leave 0..1 when an input
 * does.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace solvarin {

/// Red, green, blue and straight alpha, each 0..1. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each shift is done before its mask, and bits above the lower 24 are dropped: 0xFF8000
        // gives 1, 128/255 and 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "yellow".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Alpha does not weigh the other channels: halfway from `Red` to `Clear` is a darker red, (0.5, 0,
// 0, 0.5). To fade without darkening, blend towards `from.WithAlpha(0)`.
constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Magenta{1, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Orange{1, 0.5f, 0, 1};
inline constexpr Color Purple{0.63f, 0.13f, 0.94f, 1};
} // namespace Colors

} // namespace solvarin
