/*
 * Turns points read from an element into lines and filled polygons for the draw list. Points and
 * their bounds are kept in the node's coordinates, and the transform is applied only on measuring
 * or drawing. A polygon is cut into triangles as its outline is set, so drawing just hands the
 * stored mesh on. Its texture coordinates depend on outline and tile size alike, so setting either
 * maps them afresh.
 */
#include "engine/render/Shapes.hpp"

#include "engine/templates/Element.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace solvarin {
namespace {

// Commas become spaces in a copy, so "0 0, 1 0, 1 1" reads as six numbers and makes three points.
// An odd count is refused, since the loop takes two at a time.
std::vector<Vec2> PointsAttribute(const Element& element) {
    Element spaced{.attributes = {{"points", std::string(element.Text("points")), element.location}}};
    std::ranges::replace(spaced.attributes[0].value, ',', ' ');
    const std::vector<float> numbers = spaced.Floats("points");
    if (numbers.size() % 2 != 0) {
        element.Fail("\"points\" needs pairs of numbers");
    }
    std::vector<Vec2> points;
    for (size_t index = 0; index < numbers.size(); index += 2) {
        points.push_back({numbers[index], numbers[index + 1]});
    }
    return points;
}

Rect BoundsOf(std::span<const Vec2> points) {
    // Starts at the first point, so that the default rectangle can't widen the result.
    Rect bounds = points.empty() ? Rect{} : Rect{points[0], points[0]};
    for (const Vec2 point : points) {
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

bool IsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t index = 0; index < outline.size(); ++index) {
        // The cross products add up to twice the signed area: 2 for the unit square run
        // anticlockwise, -2 the other way round.
        area += Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    return area < 0;
}

} // namespace

std::vector<uint16_t> Triangulate(std::span<const Vec2> outline) {
    // Indices have 16 bits, so corners past the first 65,535 are left out.
    std::vector<uint16_t> ring(std::min<size_t>(outline.size(), std::numeric_limits<uint16_t>::max()));
    std::iota(ring.begin(), ring.end(), uint16_t{0});
    if (IsClockwise(outline)) {
        // From here on a positive turn means a convex corner, whichever way the outline ran.
        std::ranges::reverse(ring);
    }

    // Cuts off ears: convex corners whose triangle holds no other point. A whole round without one ends it.
    std::vector<uint16_t> triangles;
    for (size_t at = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); at %= ring.size()) {
        const uint16_t corners[] = {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]};
        const Vec2 a = outline[corners[0]];
        const Vec2 b = outline[corners[1]];
        const Vec2 c = outline[corners[2]];
        const auto inside = [&](uint16_t index) {
            const Vec2 p = outline[index];
            // Corners are told by position, not index, so a repeated point doesn't block its own
            // ear. A point on an edge does.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        if (turn < 0 || (turn > 0 && std::ranges::any_of(ring, inside))) {
            ++at;
            ++misses;
            continue;
        }
        // A straight corner or repeated point has no area and goes without a triangle. The square
        // (0,0), (1,0), (1,1), (0,1) gives 3, 0, 1 and then 3, 1, 2.
        if (turn > 0) {
            triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
        }
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(at));
        // The cut changed both neighbours' corners, so ones passed over before may be ears now.
        misses = 0;
    }
    return triangles;
}

void LineRenderer::SetPoints(std::span<const Vec2> points) {
    _points.assign(points.begin(), points.end());
    _bounds = BoundsOf(points);
    BoundsChanged();
}

Rect LineRenderer::MeasureBounds() const {
    return Transform().Bounds(_bounds.Expanded(_width));
}

void LineRenderer::Draw(DrawList& list) {
    list.DrawLine(Transform(), _points, _width, GetPaint(), _closed);
}

void LineRenderer::Configure(const Element& element) {
    Drawable::Configure(element);
    SetPoints(PointsAttribute(element));
    _width = element.Float("width", _width);
    _closed = element.Bool("closed");
}

void PolygonRenderer::SetOutline(std::span<const Vec2> outline) {
    _vertices.clear();
    for (const Vec2 point : outline) {
        _vertices.push_back({.position = point});
    }
    _indices = Triangulate(outline);
    _bounds = BoundsOf(outline);
    BoundsChanged();
    MapTexture();
}

void PolygonRenderer::SetSprite(Asset<Sprite> sprite, Vec2 tileSize) {
    _sprite = std::move(sprite);
    if (_sprite) {
        _tileSize = tileSize.x > 0 && tileSize.y > 0 ? tileSize : _sprite->Bounds().Size();
        MapTexture();
    }
}

Rect PolygonRenderer::MeasureBounds() const {
    return Transform().Bounds(_bounds);
}

void PolygonRenderer::Draw(DrawList& list) {
    list.DrawMesh(_sprite.get(), Transform(), _vertices, _indices, GetPaint());
}

void PolygonRenderer::Configure(const Element& element) {
    Drawable::Configure(element);
    SetSprite(SpriteAttribute(element), element.Vector("tileSize"));
    SetOutline(PointsAttribute(element));
}

void PolygonRenderer::MapTexture() {
    for (MeshVertex& vertex : _vertices) {
        // With tiles 2 wide, a vertex at x = 5 gets 2.5: the pattern repeats from the node's
        // origin.
        vertex.uv = {vertex.position.x / _tileSize.x, vertex.position.y / _tileSize.y};
    }
}

} // namespace solvarin
