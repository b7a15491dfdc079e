#pragma once

#include "engine/assets/Assets.hpp"
#include "engine/base/Math.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace solvarin {

struct Pixels;

/// The margins of a nine-slice, which keep their size when the sprite is stretched.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Where the atlas last put one rendition of a picture. It lapses when the atlas starts afresh.
struct AtlasSlot {
    uint32_t generation = 0;
    uint32_t page = 0;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture and its measures: `Assets::Load<Sprite>(path)`. It stays packed until it is drawn and needs no window.
/// It starts a cache line, which holds what drawing reads of it but the slot.
class alignas(64) Sprite {
public:
    static constexpr AssetKind Kind = AssetKind::Image;
    static std::shared_ptr<Sprite> Decode(const AssetData& data);

    /// A picture made by code.
    explicit Sprite(const Bitmap& bitmap, std::string name = {});

    /// The path that it was packed under.
    const std::string& Name() const { return _name; }

    /// In canvas units.
    Vec2 Size() const { return _size; }
    const Borders& Border() const { return _border; }
    bool HasBorder() const;

    /// As a fraction of the size, from the lower left corner. It may lie outside the picture.
    Vec2 Pivot() const { return _pivot; }

    /// In world units, with the pivot at the origin.
    const Rect& Bounds() const { return _bounds; }

    int ImageWidth() const { return _imageWidth; }
    int ImageHeight() const { return _imageHeight; }

    /// Unpacks the picture anew.
    Pixels Image() const;

private:
    friend class Atlas;
    friend class DrawList;

    using Source = std::function<Pixels()>;

    /// Each level halves the one before.
    static constexpr int LevelCount = 5;

    Sprite(const Bitmap& measures, std::string name, Source source);

    /// Which rendition `_lastSlot` is before any has been drawn.
    static constexpr uint8_t NoRendition = 0xFF;

    // Drawing reads these for every sprite drawn, and the sprites of a frame are many: they fill the first line.
    Rect _bounds;
    /// The image's width and height in texels at each level but the last, for choosing one. No card holds a picture
    /// wider than 16 bits can count.
    std::array<uint16_t, LevelCount - 1> _levelWidths;
    std::array<uint16_t, LevelCount - 1> _levelHeights;
    /// The slot of the rendition that was drawn last, as `_slots` holds it: a frame mostly draws a sprite in one, and
    /// drawing it again then reads no other line.
    mutable AtlasSlot _lastSlot;
    /// The level of `_lastSlot`, after the levels in colour for a silhouette.
    mutable uint8_t _lastRendition = NoRendition;
    Vec2 _pivot;
    mutable std::array<std::array<AtlasSlot, LevelCount>, 2> _slots; ///< In colour, and as a silhouette.
    std::string _name;
    std::shared_ptr<const Source> _source;
    int _imageWidth;
    int _imageHeight;
    Vec2 _size;
    Borders _border;
};

} // namespace solvarin
