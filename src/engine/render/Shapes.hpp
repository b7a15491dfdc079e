#pragma once

#include "engine/render/Drawable.hpp"

#include <span>
#include <vector>

namespace solvarin {

/// The triangles of an outline that doesn't cross itself, as indices into it. It may run either way round.
std::vector<uint16_t> Triangulate(std::span<const Vec2> outline);

/// A line through points in the node's coordinates. Attributes: `points="x y, x y, …"`, `width`, `closed`.
class LineRenderer : public Drawable {
public:
    std::span<const Vec2> Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points);
    void SetWidth(float width) {
        _width = width;
        BoundsChanged();
    }

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    Rect MeasureBounds() const override;

private:
    std::vector<Vec2> _points;
    Rect _bounds;
    float _width = 0.1f;
    bool _closed = false;
};

/// An outline filled with a repeating sprite or with plain colour.
/// Attributes: `points="x y, x y, …"`, `sprite`, `tileSize` (the sprite's own by default).
class PolygonRenderer : public Drawable {
public:
    void SetOutline(std::span<const Vec2> outline);

    /// A zero `tileSize` means the sprite's own.
    void SetSprite(Asset<Sprite> sprite, Vec2 tileSize = {});

    void Draw(DrawList& list) override;

protected:
    void Configure(const Element& element) override;
    Rect MeasureBounds() const override;

private:
    void MapTexture();

    Asset<Sprite> _sprite;
    Vec2 _tileSize{1, 1};
    std::vector<MeshVertex> _vertices;
    std::vector<uint16_t> _indices;
    Rect _bounds;
};

} // namespace solvarin
