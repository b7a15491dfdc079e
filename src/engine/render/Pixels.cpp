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
    Pixels half((width + 1) / 2, (height + 1) / 2, {});
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Rgba block[] = {At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)};
            const auto mean = [&block](uint8_t Rgba::* channel) {
                return static_cast<uint8_t>(
                    (block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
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
