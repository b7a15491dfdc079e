/*
 * Computes the digest that names a bundle's version, and converts images between bitmaps and
 * blobs. A blob is a fixed header followed by the pixels compressed with zstd. PackImage writes
 * it; MeasureImage reads and checks the header alone, and both ways of unpacking go through it
 * before they touch the pixels. No state is kept between calls.
 */
#include "engine/assets/BundleFormat.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace solvarin::BundleFormat {
namespace {

static_assert(std::endian::native == std::endian::little, "image headers are copied as they lie in memory");

constexpr int CompressionLevel = 6;
constexpr std::size_t BytesPerPixel = 4;
constexpr float MaxMeasure = 1e6f;
// Above zero, so that a scale or a pixelsPerUnit that passes the check can be divided by.
constexpr float MinScale = 1e-3f;

// Ten fields of four bytes, so 40 bytes without padding. They are copied to and from the blob as
// they are, so changing their order or types makes images packed earlier unreadable.
struct ImageHeader {
    std::int32_t width;
    std::int32_t height;
    float pivotX;
    float pivotY;
    float borderLeft;
    float borderTop;
    float borderRight;
    float borderBottom;
    float scale;
    float pixelsPerUnit;

    bool IsSound() const {
        const auto within = [](float low, std::initializer_list<float> values) {
            // NaN fails both comparisons and is refused along with values out of range.
            return std::ranges::all_of(values, [low](float value) { return value >= low && value <= MaxMeasure; });
        };
        return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide &&
               within(-MaxMeasure, {pivotX, pivotY}) && within(0, {borderLeft, borderTop, borderRight, borderBottom}) &&
               within(MinScale, {scale, pixelsPerUnit});
    }
};

} // namespace

std::string Digest(std::string_view bytes) {
    constexpr std::size_t DigestBytes = 16;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> sum{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum.data());
    // The first 16 of SHA-256's 32 bytes, at two digits each, make the 32 lower-case digits that
    // VersionHash holds.
    return fmt::format("{:02x}", fmt::join(sum.begin(), sum.begin() + DigestBytes, ""));
}

std::string PackImage(const Bitmap& bitmap) {
    const ImageHeader header{bitmap.width,      bitmap.height,       bitmap.pivotX,      bitmap.pivotY,
                             bitmap.borderLeft, bitmap.borderTop,    bitmap.borderRight, bitmap.borderBottom,
                             bitmap.scale,      bitmap.pixelsPerUnit};
    // Has room for the worst case of the compression, and is cut to the real size once that is
    // known.
    std::string blob(sizeof header + ZSTD_compressBound(bitmap.pixels.size()), '\0');
    std::memcpy(blob.data(), &header, sizeof header);
    const std::size_t size = ZSTD_compress(blob.data() + sizeof header, blob.size() - sizeof header,
                                           bitmap.pixels.data(), bitmap.pixels.size(), CompressionLevel);
    if (ZSTD_isError(size)) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    blob.resize(sizeof header + size);
    return blob;
}

Bitmap MeasureImage(std::string_view blob) {
    // Starts as zeros, so a blob too short for a header keeps the width 0 and fails the check
    // below.
    ImageHeader header{};
    if (blob.size() >= sizeof header) {
        std::memcpy(&header, blob.data(), sizeof header);
    }
    if (!header.IsSound()) {
        throw std::runtime_error("damaged image header");
    }
    return {.width = header.width,
            .height = header.height,
            .pivotX = header.pivotX,
            .pivotY = header.pivotY,
            .borderLeft = header.borderLeft,
            .borderTop = header.borderTop,
            .borderRight = header.borderRight,
            .borderBottom = header.borderBottom,
            .scale = header.scale,
            .pixelsPerUnit = header.pixelsPerUnit};
}

Bitmap UnpackImage(std::string_view blob) {
    Bitmap bitmap = MeasureImage(blob);
    // BytesPerPixel comes first, so the product is computed as size_t and not as int. 512 by 256
    // pixels take 524,288 bytes.
    bitmap.pixels.resize(BytesPerPixel * bitmap.width * bitmap.height);
    UnpackPixels(blob, bitmap.pixels);
    return bitmap;
}

void UnpackPixels(std::string_view blob, std::span<std::uint8_t> into) {
    const Bitmap measures = MeasureImage(blob);
    // The room must match exactly, as the comparison after decompressing relies on it.
    if (into.size() != BytesPerPixel * measures.width * measures.height) {
        throw std::runtime_error("no room for the image's pixels");
    }
    // MeasureImage has thrown by now if the blob is shorter than a header, so there is enough to
    // remove.
    blob.remove_prefix(sizeof(ImageHeader));
    // zstd returns its errors as huge sizes, so this one comparison catches them as well as too
    // few pixels.
    if (ZSTD_decompress(into.data(), into.size(), blob.data(), blob.size()) != into.size()) {
        throw std::runtime_error("damaged image pixels");
    }
}

} // namespace solvarin::BundleFormat
