/*
 * Describes a picture by its measures and defers its pixels to a source function. Both public ways
 * in, packed asset data and a ready bitmap, end in the constructor that takes a source. It works
 * out sizes, pivot, border and bounds at once, so these can be asked for without unpacking
 * anything.
 */
#include "engine/render/Sprite.hpp"

#include "engine/assets/BundleFormat.hpp"
#include "engine/render/Pixels.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace solvarin {

std::shared_ptr<Sprite> Sprite::Decode(const AssetData& data) {
    const Bitmap measures = BundleFormat::MeasureImage(data.bytes);
    if (!data.reread) {
        return std::shared_ptr<Sprite>(
            new Sprite(measures, data.path, [data] { return Pixels::Unpacked(data.bytes); }));
    }
    // The pixels are unpacked only as the atlas takes the picture in, so its packed bytes are read again then.
    return std::shared_ptr<Sprite>(
        new Sprite(measures, data.path, [reread = data.reread] { return Pixels::Unpacked(reread()); }));
}

Sprite::Sprite(const Bitmap& bitmap, std::string name)
    : Sprite(bitmap, std::move(name), [bitmap] { return Pixels(bitmap); }) {}

Sprite::Sprite(const Bitmap& measures, std::string name, Source source)
    : _name(std::move(name)),
      _source(std::make_shared<const Source>(std::move(source))),
      _imageWidth(measures.width),
      _imageHeight(measures.height) {
    // Written as negations so that a scale that is not a number is refused too. The divisions
    // below rely on this check.
    if (measures.width <= 0 || measures.height <= 0 || !(measures.scale > 0) || !(measures.pixelsPerUnit > 0)) {
        throw std::runtime_error("The picture has no size: " + _name);
    }
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Sprite, _lastRendition) < 64, "what drawing reads of a sprite lies on its first line");
#pragma clang diagnostic pop
    constexpr int Widest = std::numeric_limits<uint16_t>::max();
    for (int level = 0; level + 1 < LevelCount; ++level) {
        // Each level halves the one before, rounding down, and is capped after the shift: a width
        // of 100,000 gives 65,535 and then 50,000.
        _levelWidths[static_cast<size_t>(level)] = static_cast<uint16_t>(std::min(_imageWidth >> level, Widest));
        _levelHeights[static_cast<size_t>(level)] = static_cast<uint16_t>(std::min(_imageHeight >> level, Widest));
    }
    const Vec2 pixels{static_cast<float>(measures.width), static_cast<float>(measures.height)};
    // The pivot's y is turned to count from the opposite edge. A picture of 200 by 100 with its
    // pivot at (100, 100) and 100 pixels per unit gets bounds from (-1, 0) to (1, 1).
    const Vec2 pivot{measures.pivotX, pixels.y - measures.pivotY};
    _size = pixels / measures.scale;
    _pivot = {pivot.x / pixels.x, pivot.y / pixels.y};
    _border = {measures.borderLeft / measures.scale, measures.borderBottom / measures.scale,
               measures.borderRight / measures.scale, measures.borderTop / measures.scale};
    _bounds = {-pivot / measures.pixelsPerUnit, (pixels - pivot) / measures.pixelsPerUnit};
}

bool Sprite::HasBorder() const {
    return _border.left > 0 || _border.bottom > 0 || _border.right > 0 || _border.top > 0;
}

Pixels Sprite::Image() const {
    // Runs the source on every call and keeps nothing, so each call pays for the pixels again.
    return (*_source)();
}

} // namespace solvarin
