#include "engine/render/Pixels.hpp"

#include "engine/assets/AssetData.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace solvarin {

Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(columns), height(rows), data(static_cast<size_t>(columns * rows), fill) {}

Pixels::Pixels(const Bitmap& bitmap) : Pixels(bitmap.width, bitmap.height, {}) {
    std::memcpy(data.data(), bitmap.pixels.data(), std::min(bitmap.pixels.size(), data.size() * sizeof(Rgba)));
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), SDL_GetError()));
    }
}

Pixels Pixels::Halved() const {
    static_assert(sizeof(Rgba) == 4);
    Pixels half((width + 1) / 2, (height + 1) / 2, {});
    // Byte by byte along whole rows, which the compiler turns into vector code: this runs over every picture that is
    // shown smaller than it is stored.
    const int pairs = width / 2;
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        const auto* top = reinterpret_cast<const uint8_t*>(&data[static_cast<size_t>(2 * y * width)]);
        const auto* bottom = reinterpret_cast<const uint8_t*>(&data[static_cast<size_t>(below * width)]);
        auto* out = reinterpret_cast<uint8_t*>(&half.data[static_cast<size_t>(y * half.width)]);
        for (int x = 0; x < 4 * pairs; ++x) {
            const int left = 2 * x - x % 4;
            out[x] = static_cast<uint8_t>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
        }
        if (width % 2 != 0) {
            // The last column has no right neighbour, and stands in for it.
            const int left = 8 * pairs;
            for (int channel = 0; channel < 4; ++channel) {
                out[4 * pairs + channel] =
                    static_cast<uint8_t>((2 * top[left + channel] + 2 * bottom[left + channel] + 2) / 4);
            }
        }
    }
    return half;
}

Pixels Pixels::Extruded() const {
    Pixels framed(width + 2, height + 2, {});
    for (int y = 0; y < framed.height; ++y) {
        const Rgba* row = &data[static_cast<size_t>(std::clamp(y - 1, 0, height - 1) * width)];
        framed.At(0, y) = row[0];
        std::copy_n(row, width, &framed.At(1, y));
        framed.At(width + 1, y) = row[width - 1];
    }
    return framed;
}

void Pixels::Whiten() {
    for (Rgba& pixel : data) {
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
}

void Pixels::Unpremultiply() {
    for (Rgba& pixel : data) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(*channel * 255 / std::max<int>(pixel.a, 1), 255));
        }
    }
}

} // namespace solvarin
