/*
 * Builds images from a bitmap or a packed blob, writes them as PNG and reshapes or recolours them.
 * Pixels lie row after row without padding, so whole rows can be moved as blocks and `width` is
 * the stride everywhere. `Halved` and `Extruded` return a new image, while `Extrude`, `Whiten` and
 * `Unpremultiply` change the one they are called on. `Unpacked` reserves the frame's room in
 * advance, which `Extrude` later grows into.
 */
#include "engine/render/Pixels.hpp"

#include "engine/assets/AssetData.hpp"
#include "engine/assets/BundleFormat.hpp"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace solvarin {

Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(columns), height(rows), data(static_cast<size_t>(columns * rows), fill) {}

// Copies no more than the smaller of the two sizes: pixels that a short bitmap doesn't cover stay
// transparent black, and surplus bytes are left out.
Pixels::Pixels(const Bitmap& bitmap) : Pixels(bitmap.width, bitmap.height, {}) {
    std::memcpy(data.data(), bitmap.pixels.data(), std::min(bitmap.pixels.size(), data.size() * sizeof(Rgba)));
}

Pixels Pixels::Unpacked(std::string_view blob) {
    const Bitmap measures = BundleFormat::MeasureImage(blob);
    Pixels pixels;
    pixels.width = measures.width;
    pixels.height = measures.height;
    // Room for one more pixel on each side, so the resize in `Extrude` needn't reallocate: a 3x2
    // picture has 6 pixels but reserves 20.
    pixels.data.reserve(static_cast<size_t>(measures.width + 2) * static_cast<size_t>(measures.height + 2));
    pixels.data.resize(static_cast<size_t>(measures.width) * static_cast<size_t>(measures.height));
    static_assert(sizeof(Rgba) == 4, "the pixels are unpacked as they lie in memory");
    BundleFormat::UnpackPixels(blob,
                               {reinterpret_cast<uint8_t*>(pixels.data.data()), sizeof(Rgba) * pixels.data.size()});
    return pixels;
}

// The channels are written as they lie, so a caller who wants straight alpha in the file runs
// `Unpremultiply` first.
void Pixels::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, data.data(), width * 4, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error(fmt::format("Can't write {}: {}", file.string(), reason));
    }
}

namespace {

// Which channel lands in which byte depends on the machine, but `Mean` treats all four alike and
// unpacks them the same way.
uint32_t Packed(const Pixels::Rgba& pixel) {
    uint32_t packed;
    std::memcpy(&packed, &pixel, sizeof packed);
    return packed;
}

/// The rounded mean of four pixels, channel by channel: the even and the odd bytes are summed apart, each in a lane of
/// 16 bits, so that no sum spills into the next channel.
Pixels::Rgba Mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t Lanes = 0x00FF00FF;
    constexpr uint32_t Half = 0x00020002;
    // Four channels of 255 and the half make 1022, which fits a lane, and the shift gives 255
    // again. The final mask drops the two bits that the shift pushes down from the upper lane.
    const uint32_t even = ((a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + Half) >> 2 & Lanes;
    const uint32_t odd =
        (((a >> 8) & Lanes) + ((b >> 8) & Lanes) + ((c >> 8) & Lanes) + ((d >> 8) & Lanes) + Half) >> 2 & Lanes;
    const uint32_t packed = even | odd << 8;
    Pixels::Rgba pixel;
    std::memcpy(&pixel, &packed, sizeof pixel);
    return pixel;
}

} // namespace

Pixels Pixels::Halved() const {
    static_assert(sizeof(Rgba) == sizeof(uint32_t));
    Pixels half((width + 1) / 2, (height + 1) / 2, {});
    // This runs over every picture that is shown smaller than it is stored, several times for the smallest.
    for (int y = 0; y < half.height; ++y) {
        const Rgba* top = &data[static_cast<size_t>(2 * y * width)];
        const Rgba* bottom = &data[static_cast<size_t>(std::min(2 * y + 1, height - 1) * width)];
        Rgba* out = &half.data[static_cast<size_t>(y * half.width)];
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // An odd last column is averaged with itself: at width 5, the third pixel has 4 for
            // both left and right. The bottom row is held back likewise.
            const int right = std::min(left + 1, width - 1);
            out[x] = Mean(Packed(top[left]), Packed(top[right]), Packed(bottom[left]), Packed(bottom[right]));
        }
    }
    return half;
}

Pixels Pixels::Extruded() const {
    Pixels framed(width + 2, height + 2, {});
    for (int y = 0; y < framed.height; ++y) {
        // Framed rows 0 and 1 both take the first row, and the last two the last one, so the
        // picture must have at least one pixel.
        const Rgba* row = &data[static_cast<size_t>(std::clamp(y - 1, 0, height - 1) * width)];
        framed.At(0, y) = row[0];
        std::copy_n(row, width, &framed.At(1, y));
        framed.At(width + 1, y) = row[width - 1];
    }
    return framed;
}

void Pixels::Extrude() {
    const auto framedWidth = static_cast<size_t>(width + 2);
    const auto rowLength = static_cast<size_t>(width);
    data.resize(framedWidth * static_cast<size_t>(height + 2));
    // Each row moves further on than any row above it lies, so from the last row up none is overwritten before it
    // has moved.
    for (int y = height - 1; y >= 0; --y) {
        const size_t from = static_cast<size_t>(y) * rowLength;
        const size_t to = static_cast<size_t>(y + 1) * framedWidth + 1;
        std::memmove(&data[to], &data[from], rowLength * sizeof(Rgba));
    }
    // `At` steps by `width`, so the new measures must be in place before the borders are filled,
    // but only after the rows have moved.
    width += 2;
    height += 2;
    for (int y = 1; y + 1 < height; ++y) {
        At(0, y) = At(1, y);
        At(width - 1, y) = At(width - 2, y);
    }
    // Copied after the sides are filled, so that the whole rows bring the corners with them.
    std::copy_n(&At(0, 1), width, &At(0, 0));
    std::copy_n(&At(0, height - 2), width, &At(0, height - 1));
}

void Pixels::Whiten() {
    for (Rgba& pixel : data) {
        // With premultiplied alpha, white at alpha 128 is 128 in every channel.
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
}

void Pixels::Unpremultiply() {
    for (Rgba& pixel : data) {
        // A channel of 64 at alpha 128 becomes 127, rounded down. The divisor of at least 1 covers
        // alpha zero, and the cap holds a colour brighter than its alpha at 255.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(*channel * 255 / std::max<int>(pixel.a, 1), 255));
        }
    }
}

} // namespace solvarin
