#pragma once

#include "engine/render/Drawable.hpp"

#include <optional>

namespace solvarin {

/// A sprite in the world, with its pivot on the node.
/// Attributes: `sprite`, `mode="plain|sliced|tiled"`, `size`, `flipX`, `flipY`, `tileSize`, `offset`, `scroll`.
class SpriteRenderer : public Drawable {
public:
    /// How the sprite fills a size other than its own.
    enum class Mode : uint8_t { Plain, Sliced, Tiled };

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    void SetMode(Mode mode) { _mode = mode; }

    /// In world units; the sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    /// Shifts the tiles, in world units.
    Vec2 TileOffset() const { return _offset; }
    void SetTileOffset(Vec2 offset) { _offset = offset; }

    /// Keeps the tiles moving, in world units a second.
    void SetScrollSpeed(Vec2 speed) { _scroll = speed; }

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    Rect MeasureBounds() const override;

private:
    Rect LocalRect() const;
    Affine FlippedTransform() const;

    // What measuring the bounds reads (the sprite, the size and the flip) begins a cache line of its own: the
    // collection of the visible drawables measures most sprites anew in every frame, and the drawable's fields end a
    // little into the line before. The mode, which only drawing reads, fills what they leave of that one.
    Mode _mode = Mode::Plain;
    alignas(64) Asset<Sprite> _sprite;
    std::optional<Vec2> _size;
    Vec2 _flip{1, 1};
    std::optional<Vec2> _tileSize;
    Vec2 _offset;
    Vec2 _scroll;
};

/// Covers the whole view with its colour, or with a sprite that keeps its proportions. Attribute: `sprite`.
class ScreenOverlay : public Drawable {
public:
    ScreenOverlay() {
        SetSortingLayer(SortingLayer::Overlay);
        MeasureBoundsAlways();
    }

    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    /// The camera's view.
    Rect MeasureBounds() const override;

private:
    Asset<Sprite> _sprite;
};

} // namespace solvarin
