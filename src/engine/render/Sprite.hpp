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

    using Source = std::function<Bitmap()>;

    /// Each level halves the one before.
    static constexpr int LevelCount = 5;

    Sprite(const Bitmap& measures, std::string name, Source source);

    // Drawing reads these for every sprite drawn, and the sprites of a frame are many: they fill the first line,
    // and the slots in colour follow.
    Rect _bounds;
    /// The image's size in texels at each level, for choosing one.
    std::array<Vec2, LevelCount> _levelSizes;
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
