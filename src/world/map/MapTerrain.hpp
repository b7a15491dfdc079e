#pragma once

#include "engine/render/Drawable.hpp"
#include "world/map/MapDescription.hpp"

#include <vector>

namespace solvarin {

/// Draws a map's ground, whose picture is sheared along the slopes, and its platforms.
class MapTerrain final : public Drawable {
public:
    void Build(const MapShape& shape, const MapTheme& theme);

    void Draw(DrawList& list) override;

private:
    Rect MeasureBounds() const override { return Transform().Bounds(_bounds); }

    /// Pieces of one sprite.
    struct Mesh {
        /// Lays `part` of the sprite over the parallelogram that rises `height` above the line from `left` to `right`.
        void Add(Vec2 left, Vec2 right, float height, const Rect& part);

        Asset<Sprite> sprite;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    void AddGround(Vec2 left, Vec2 right);
    void AddPlatform(const MapShape::Platform& platform);

    Mesh _ground;
    Mesh _platforms;
    Rect _bounds;
};

} // namespace solvarin
