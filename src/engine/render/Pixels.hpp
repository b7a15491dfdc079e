#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace solvarin {

struct Bitmap;

/// An image in main memory: rows from the top, with premultiplied alpha.
struct Pixels {
    struct Rgba {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;

        bool operator==(const Rgba&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int columns, int rows, Rgba fill);
    explicit Pixels(const Bitmap& bitmap);

    /// From an image blob as bundles keep it, with room kept for `Extrude`. Throws if the blob is damaged.
    static Pixels Unpacked(std::string_view blob);

    void SavePng(const std::filesystem::path& file) const;

    Rgba& At(int x, int y) { return data[static_cast<size_t>(y * width + x)]; }
    Rgba At(int x, int y) const { return data[static_cast<size_t>(y * width + x)]; }

    /// Half as wide and high, rounded up.
    Pixels Halved() const;

    /// With the outermost pixels repeated once all round, so that filtering never reaches a neighbour in the atlas.
    Pixels Extruded() const;
    /// The same in place, within the room that the data already has when there is enough: a large picture then needs
    /// no second block, whose every page would be touched anew.
    void Extrude();

    /// Makes every pixel white and keeps its alpha.
    void Whiten();

    /// For those who want straight alpha.
    void Unpremultiply();
};

} // namespace solvarin
