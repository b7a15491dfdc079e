/*
 * Turns a map's ground line and platforms into two meshes, each with one sprite, and draws them.
 * Build lays strips of ground from point to point and cuts each platform into two ends and a
 * repeated middle, all as four-cornered pieces from Mesh::Add. It starts both meshes afresh, so
 * building again replaces the old terrain.
 */
#include "world/map/MapTerrain.hpp"

namespace solvarin {
namespace {

/// How far the ground goes on beside and below the map, for a camera that zooms out or shakes.
constexpr float Overscan = 12;

/// A sliver of the ground picture's lowest rows, which is stretched below it.
constexpr Rect DeepSoil{{0.01f, 0.01f}, {0.02f, 0.02f}};
constexpr float SoilOverlap = 0.05f;

/// The share of the platform picture that each of its two ends takes; the rest repeats.
constexpr float PlatformEnd = 0.25f;

} // namespace

void MapTerrain::Mesh::Add(Vec2 left, Vec2 right, float height, const Rect& part) {
    // Two triangles share corners 0 and 2. This must precede the vertices, whose count is the
    // first new index: with 4 present it adds 4, 5, 6, 4, 6, 7. Indices of 16 bits allow 65536
    // vertices a mesh.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(static_cast<std::uint16_t>(vertices.size() + corner));
    }
    const Vec2 up{0, height};
    vertices.push_back({left, part.min});
    vertices.push_back({right, {part.max.x, part.min.y}});
    vertices.push_back({right + up, part.max});
    vertices.push_back({left + up, {part.min.x, part.max.y}});
}

void MapTerrain::Build(const MapShape& shape, const MapTheme& theme) {
    _ground = {.sprite = theme.Picture("ground")};
    _platforms = {.sprite = theme.Picture("platform")};
    _bounds = Rect{{}, {shape.width, shape.height}}.Expanded(Overscan);
    BoundsChanged();

    Vec2 previous = shape.OnGround(-Overscan);
    for (const Vec2 point : shape.ground) {
        // The exchange hands over the old point and stores the new one, so neighbouring strips
        // share an end.
        AddGround(std::exchange(previous, point), point);
    }
    AddGround(previous, shape.OnGround(shape.width + Overscan));

    for (const MapShape::Platform& platform : shape.platforms) {
        AddPlatform(platform);
    }
}

void MapTerrain::AddGround(Vec2 left, Vec2 right) {
    // For a picture from y = -4 to 1 about the ground line, the soil runs from -16 to -3.95. It
    // overlaps the picture's foot by 0.05, which leaves no seam.
    const Rect tile = _ground.sprite->Bounds();
    const Vec2 foot{0, tile.min.y};
    const Vec2 depths{0, tile.min.y - Overscan};
    _ground.Add(left + depths, right + depths, Overscan + SoilOverlap, DeepSoil);
    // Taking the picture's x from the map's x lets it run on unbroken from strip to strip.
    _ground.Add(left + foot, right + foot, tile.Height(), {{left.x / tile.Width(), 0}, {right.x / tile.Width(), 1}});
}

void MapTerrain::AddPlatform(const MapShape::Platform& platform) {
    const Rect picture = _platforms.sprite->Bounds();
    const float endWidth = picture.Width() * PlatformEnd;
    const float middleWidth = platform.width - 2 * endWidth;
    // A picture 4 wide has ends of 1 and a middle of 2. A platform 9 wide leaves 7, and 3.5 rounds
    // to 4 pieces of 1.75. At least one piece keeps the division below from meeting zero.
    const int repeats = std::max(1, Truncate(std::round(middleWidth / (picture.Width() - 2 * endWidth))));

    Vec2 cursor = platform.left + Vec2{0, picture.min.y};
    const auto addPiece = [&](float width, float from, float to) {
        const Vec2 next = cursor + Vec2{width, 0};
        _platforms.Add(cursor, next, picture.Height(), {{from, 0}, {to, 1}});
        cursor = next;
    };
    addPiece(endWidth, 0, PlatformEnd);
    for (int i = 0; i < repeats; ++i) {
        addPiece(middleWidth / static_cast<float>(repeats), PlatformEnd, 1 - PlatformEnd);
    }
    addPiece(endWidth, 1 - PlatformEnd, 1);
}

void MapTerrain::Draw(DrawList& list) {
    for (const Mesh* mesh : {&_ground, &_platforms}) {
        list.DrawMesh(mesh->sprite.get(), Transform(), mesh->vertices, mesh->indices, GetPaint());
    }
}

} // namespace solvarin
