/*
 * Turns sprites, meshes, lines and fills into vertices in window pixels, grouped into batches that
 * each use one atlas page. A draw call joins the view with its transform, packs the tinted colour,
 * drops what is outside the clip and asks the atlas for a slot. Upright and turned quads alike go
 * straight into the buffers when they need no cutting; other shapes pass through `AddConvex` or
 * `AddRepeating`, which cut them where needed, and end in `Append`. `Begin` has to come before a
 * frame's drawing, as it resets the view, clips, tints and buffers that the calls share. Batches
 * keep the order of the calls, so what is drawn later comes later in the buffers.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/Atlas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvarin {
namespace {

using Vertex = DrawList::Vertex;

/// Up to this many texels to the pixel, linear filtering stays smooth; beyond it the next level is taken.
constexpr float MostTexelsPerPixel = 1.8f;

/// A pattern finer than this is a mistake, and drawing it would stall the frame.
constexpr float MostTiles = 16384;

// While the window is the only clip, shapes that reach over its edge but stay within this distance
// go out whole; those that reach farther are cut to the window.
constexpr float FarthestPixel = 1e7f;
// A joint is widened at most this many times, which is reached where a line turns by 120 degrees.
constexpr float LongestMitre = 2;

/// Of a quad's two triangles.
constexpr uint32_t QuadIndexCount = 6;

// Each byte is mixed by itself and rounded: 0 and 255 at a `t` of 0.5 give 128. `t` must lie
// between 0 and 1, or a channel could spill into its neighbour.
uint32_t MixColors(uint32_t from, uint32_t to, float t) {
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = Lerp(static_cast<float>(from >> shift & 0xFF), static_cast<float>(to >> shift & 0xFF), t);
        mixed |= static_cast<uint32_t>(channel + 0.5f) << shift;
    }
    return mixed;
}

/// How many pixels long the sides of `size` become.
Vec2 Projected(const Affine& toWindow, Vec2 size) {
    return {std::abs(size.x) * toWindow.xAxis.Length(), std::abs(size.y) * toWindow.yAxis.Length()};
}

/// `uv` counts from the slot's lower left corner.
Vertex VertexAt(Vec2 position, const AtlasSlot& slot, Vec2 uv, uint32_t color) {
    return {position.x, position.y, color, Lerp(slot.left, slot.right, uv.x), Lerp(slot.bottom, slot.top, uv.y)};
}

AtlasSlot PartOf(AtlasSlot slot, const Rect& part) {
    const Vertex low = VertexAt({}, slot, part.min, 0);
    const Vertex high = VertexAt({}, slot, part.max, 0);
    return {slot.generation, slot.page, low.u, high.v, high.u, low.v};
}

// The member pointers choose what is measured, positions in the window or coordinates in the
// texture. There must be at least one corner, as the extent starts from the first.
Rect ExtentOf(std::span<const Vertex> corners, float Vertex::* x, float Vertex::* y) {
    Rect extent{{corners[0].*x, corners[0].*y}, {corners[0].*x, corners[0].*y}};
    for (const Vertex& corner : corners) {
        extent.min = {std::min(extent.min.x, corner.*x), std::min(extent.min.y, corner.*y)};
        extent.max = {std::max(extent.max.x, corner.*x), std::max(extent.max.y, corner.*y)};
    }
    return extent;
}

/// Calls `visit` with the lower left corner of every unit square that `area` touches.
template <class Visit>
void ForEachTile(const Rect& area, Visit visit) {
    // An area from -0.5 to 1.2 starts at -1 and counts 3, so the squares at -1, 0 and 1 are
    // visited.
    const Vec2 first{std::floor(area.min.x), std::floor(area.min.y)};
    const Vec2 count{std::ceil(area.max.x) - first.x, std::ceil(area.max.y) - first.y};
    // Put as a negated test so that a count that is not a number is turned away too. The product
    // is compared as floats, before anything is converted to int, so a huge area can't overflow.
    if (!(count.x >= 1 && count.y >= 1 && count.x * count.y <= MostTiles)) {
        return;
    }
    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            visit(first + Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }
}

/// The four cuts of a nine-slice along one axis.
std::array<float, 4> Cuts(float low, float high, float lowBorder, float highBorder) {
    // Borders that don't fit shrink in proportion. Two borders of 30 on a length of 40 become 20
    // each, which gives cuts at 0, 20, 20 and 40 and leaves the middle empty.
    const float borders = lowBorder + highBorder;
    const float shrink = borders > high - low ? (high - low) / borders : 1;
    return {low, low + lowBorder * shrink, high - highBorder * shrink, high};
}

} // namespace

/// A small convex polygon that can be cut to a rectangle of the window or of the texture.
class DrawList::Polygon {
public:
    explicit Polygon(std::span<const Vertex> corners) {
        for (const Vertex& corner : corners) {
            Add(corner);
        }
    }

    std::span<Vertex> Corners() { return {_corners.data(), _count}; }
    std::span<const Vertex> Corners() const { return {_corners.data(), _count}; }

    /// Returns whether anything is left.
    bool CutTo(const Rect& rect, float Vertex::* x, float Vertex::* y) {
        // Each cut works on what the one before has left. The factor 1 keeps what lies above the
        // limit, and -1 what lies below it.
        Cut(x, rect.min.x, 1);
        Cut(x, rect.max.x, -1);
        Cut(y, rect.min.y, 1);
        Cut(y, rect.max.y, -1);
        return _count >= 3;
    }

private:
    void Add(const Vertex& corner) {
        if (_count < _corners.size()) {
            _corners[_count++] = corner;
        }
    }

    // Goes round the edges, keeping the corners on the inner side and adding one wherever an edge
    // crosses the limit. It reads from a copy because the corners are overwritten on the way.
    void Cut(float Vertex::* axis, float limit, float inward) {
        const Polygon whole = *this;
        _count = 0;
        for (size_t index = 0; index < whole._count; ++index) {
            const Vertex& from = whole._corners[index];
            const Vertex& to = whole._corners[(index + 1) % whole._count];
            const float fromDepth = (from.*axis - limit) * inward;
            const float toDepth = (to.*axis - limit) * inward;
            if (fromDepth >= 0) {
                Add(from);
            }
            // Holds only for ends strictly on opposite sides. A corner right on the limit is kept
            // by the test above and isn't added twice, and the division below can't be by zero.
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 put the crossing at 0.75 of the edge. Colour and texture
                // coordinates are mixed by the same `t`, so the picture doesn't shift where it is
                // cut.
                const float t = Clamp01(fromDepth / (fromDepth - toDepth));
                Add({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), MixColors(from.color, to.color, t),
                     Lerp(from.u, to.u, t), Lerp(from.v, to.v, t)});
            }
        }
    }

    // A cut adds at most one corner to a convex shape. A quad cut to a rectangle so has up to 8,
    // and a mesh triangle cut to the clip and then to a tile up to 3 + 4 + 4 = 11.
    std::array<Vertex, 12> _corners;
    size_t _count = 0;
};

// Starting with an empty window fills the clip and tint stacks with their first entries, which
// other methods read without checking.
DrawList::DrawList(Atlas& atlas) : _atlas(atlas) {
    Begin({});
}

void DrawList::Begin(Vec2 windowSize) {
    _windowSize = windowSize;
    _view = {};
    // The window is the lowest clip, and `PopClip` leaves it in place. It has to be on the stack
    // before `ClipTo`, which looks at the stack's depth.
    _clips.assign(1, Rect{{0, 0}, windowSize});
    ClipTo(_clips.back());
    _tints.assign(1, Colors::White);
    // Only the counts go back to zero. The buffers keep their size, so later frames can fill them
    // without growing them again.
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
}

void DrawList::SetView(const Affine& toWindow) {
    _view = toWindow;
}

// `rect` is in the coordinates of the current view, and under a turned view its bounding box is
// what clips. As it is intersected with the clip in force, a nested clip can shrink the visible
// part but not widen it.
void DrawList::PushClip(const Rect& rect) {
    _clips.push_back(_clip.Intersection(_view.Bounds(rect)));
    ClipTo(_clips.back());
}

void DrawList::PopClip() {
    if (_clips.size() > 1) {
        _clips.pop_back();
        ClipTo(_clips.back());
    }
}

// Sets the two rectangles that go together: `_clip` decides what is dropped, and `_uncut` what may
// pass without cutting. Under a pushed clip they are the same.
void DrawList::ClipTo(const Rect& clip) {
    _clip = clip;
    // The card clips to the window by itself, so long as the numbers are sane.
    _uncut = _clips.size() > 1 ? clip : Rect{{-FarthestPixel, -FarthestPixel}, {FarthestPixel, FarthestPixel}};
}

bool DrawList::IsVisible(const Rect& rect) const {
    return Touches(_view, rect);
}

// Stored already multiplied with the tint below, so `Pack` needs to look at the top entry alone.
void DrawList::PushTint(Color tint) {
    _tints.push_back(_tints.back() * tint);
}

void DrawList::PopTint() {
    if (_tints.size() > 1) {
        _tints.pop_back();
    }
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& transform, const Paint& paint) {
    DrawSprite(sprite, transform, sprite.Bounds(), paint);
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint) {
    const Affine toWindow = _view * transform;
    const uint32_t color = Pack(paint.color, paint.blend);
    // The colour is zero when the alpha rounds to nothing, or for black that is additive. Both
    // tests come before the slot is asked for, so a sprite that can't be seen takes no room in the
    // atlas.
    if (color != 0 && Touches(toWindow, rect)) {
        AddQuadInline(SlotFor(&sprite, Projected(toWindow, rect.Size()), paint), toWindow, rect, color, color);
    }
}

// Works out once what stays the same while a sprite is drawn at many places. The tint and the
// view's axes are those of this moment, so a later change of either calls for a new stamp. The
// sprite is held by pointer and must outlive the stamp.
DrawList::Stamp DrawList::StampOf(const Sprite& sprite, const Affine& transform, const Paint& paint) const {
    return {.sprite = &sprite,
            .toWindow = _view * transform,
            .rect = sprite.Bounds(),
            .paint = paint,
            .color = Pack(paint.color, paint.blend)};
}

// `origin` takes the place of the transform's own and is in the coordinates that the view expects.
void DrawList::DrawStamp(Stamp& stamp, Vec2 origin) {
    // The view's product with a transform has the axes of the view's product with any other of the same axes.
    stamp.toWindow.origin = _view.Point(origin);
    if (stamp.color != 0 && Touches(stamp.toWindow, stamp.rect)) {
        // The level hangs on the axes alone, and a slot holds for the frame.
        if (!stamp.placed) {
            // Asked for with the first copy that touches the clip, so a stamp that stays out of
            // sight asks for no slot.
            stamp.slot = SlotFor(stamp.sprite, Projected(stamp.toWindow, stamp.rect.Size()), stamp.paint);
            stamp.placed = true;
        }
        AddQuadInline(stamp.slot, stamp.toWindow, stamp.rect, stamp.color, stamp.color);
    }
}

void DrawList::DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                          float borderScale) {
    // Without borders there is nothing to keep from stretching, and one quad does.
    if (!sprite.HasBorder()) {
        DrawSprite(sprite, transform, rect, paint);
        return;
    }
    const Affine toWindow = _view * transform;
    const uint32_t color = Pack(paint.color, paint.blend);
    if (color == 0 || rect.IsEmpty() || !Touches(toWindow, rect)) {
        return;
    }

    const Borders& border = sprite.Border();
    const Vec2 size = sprite.Size();
    const auto x = Cuts(rect.min.x, rect.max.x, border.left * borderScale, border.right * borderScale);
    const auto y = Cuts(rect.min.y, rect.max.y, border.bottom * borderScale, border.top * borderScale);
    // The texture is cut at fractions of the sprite's size: borders of 16 on a width of 64 give 0,
    // 0.25, 0.75 and 1. `borderScale` is left out here, as it changes how large the borders are
    // drawn and not which part of the picture they show.
    const auto u = Cuts(0, 1, border.left / size.x, border.right / size.x);
    const auto v = Cuts(0, 1, border.bottom / size.y, border.top / size.y);
    // The level follows the scale at which the borders are drawn, not the size of `rect`, so a
    // sprite stretched into a wide panel doesn't change its level for that.
    const AtlasSlot slot = SlotFor(&sprite, Projected(toWindow, size * borderScale), paint);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect piece{{x[column], y[row]}, {x[column + 1], y[row + 1]}};
            // Pieces vanish where a side has no border, or where shrunken borders leave no middle.
            if (!piece.IsEmpty()) {
                const Rect part{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
                AddQuad(PartOf(slot, part), toWindow, piece, color, color);
            }
        }
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Vec2 tileSize, Vec2 offset,
                         const Paint& paint) {
    const Affine toWindow = _view * transform;
    const uint32_t color = Pack(paint.color, paint.blend);
    // The tile size is tested in this form so that zero, negative and not-a-number sizes all leave
    // before `inTiles` divides by them.
    if (color == 0 || !(tileSize.x > 0 && tileSize.y > 0) || !Touches(toWindow, rect)) {
        return;
    }

    // In tile space every tile is a unit square.
    const Vec2 origin = rect.min + offset;
    const auto inTiles = [&](Vec2 point) {
        return Vec2{(point.x - origin.x) / tileSize.x, (point.y - origin.y) / tileSize.y};
    };
    const Affine tilesToWindow = toWindow * Affine::From(origin, 0, tileSize);
    // The clip is brought back into tile space, so that only tiles in sight are visited. A width
    // of 10 with tiles of 4 and no offset spans 0 to 2.5; with an offset of 1 it spans -0.25 to
    // 2.25.
    const Rect area = tilesToWindow.Inverse().Bounds(_clip).Intersection({inTiles(rect.min), inTiles(rect.max)});
    const AtlasSlot slot = SlotFor(&sprite, Projected(toWindow, tileSize), paint);
    ForEachTile(area, [&](Vec2 tile) {
        // Tiles at the edge are cut along with their texture: in an area that ends at 2.5, the
        // tile at 2 keeps the piece from 2 to 2.5, which shows the part from 0 to 0.5.
        const Rect piece = area.Intersection(Rect::FromSize(tile, {1, 1}));
        AddQuad(PartOf(slot, {piece.min - tile, piece.max - tile}), tilesToWindow, piece, color, color);
    });
}

void DrawList::DrawFilled(const Sprite* sprite, const Affine& transform, const Rect& rect, const Fill& fill,
                          const Paint& paint) {
    const Affine toWindow = _view * transform;
    const uint32_t color = Pack(paint.color, paint.blend);
    const float amount = Clamp01(fill.amount);
    if (color == 0 || amount == 0 || !Touches(toWindow, rect)) {
        return;
    }
    const AtlasSlot slot = SlotFor(sprite, Projected(toWindow, rect.Size()), paint);
    // Positions and texture coordinates come from the same fractions, so a partial fill uncovers
    // the picture rather than squeezing it.
    const auto pointAt = [&rect](Vec2 uv) {
        return Vec2{Lerp(rect.min.x, rect.max.x, uv.x), Lerp(rect.min.y, rect.max.y, uv.y)};
    };

    if (fill.method != Fill::Method::Radial) {
        Rect part{{0, 0}, {1, 1}};
        float Vec2::* axis = fill.method == Fill::Method::Horizontal ? &Vec2::x : &Vec2::y;
        // An amount of 0.25 shows 0 to 0.25, or 0.75 to 1 in reverse.
        part.min.*axis = fill.reverse ? 1 - amount : 0;
        part.max.*axis = fill.reverse ? 1 : amount;
        AddQuad(PartOf(slot, part), toWindow, {pointAt(part.min), pointAt(part.max)}, color, color);
        return;
    }

    // Each eighth of a turn is one triangle between the centre and a side.
    const auto vertexAt = [&](Vec2 uv) { return VertexAt(toWindow.Point(pointAt(uv)), slot, uv, color); };
    // Starts at the top and runs clockwise, or the other way in reverse. Dividing by the longer
    // component pushes the point out to the edge of the unit square: an eighth of a turn gives 0.5
    // both ways from the centre, which is the corner at {1, 1}.
    const auto rimAt = [&](float turns) {
        const float angle = turns * 2 * Pi;
        const Vec2 direction{fill.reverse ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        return vertexAt(Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    constexpr float Eighth = 0.125f;
    // The square's corners lie at odd eighths, so no wedge reaches across one. An amount of 0.3
    // makes three wedges, which end at 0.125, 0.25 and 0.3. Eighths add up exactly in floats, so a
    // full turn takes eight.
    for (float turns = 0; turns < amount; turns += Eighth) {
        const Vertex wedge[] = {vertexAt({0.5f, 0.5f}), rimAt(turns), rimAt(std::min(turns + Eighth, amount))};
        AddConvex(slot.page, wedge);
    }
}

void DrawList::DrawMesh(const Sprite* sprite, const Affine& transform, std::span<const MeshVertex> vertices,
                        std::span<const uint16_t> indices, const Paint& paint) {
    const Affine toWindow = _view * transform;
    // One index out of range drops the whole mesh, which lets the loop below read vertices
    // unchecked. The test for emptiness comes first because `max` needs an element.
    if (indices.empty() || std::ranges::max(indices) >= vertices.size()) {
        return;
    }
    const AtlasSlot white = SlotFor(nullptr, {}, paint);
    // One or two indices left over at the end are ignored.
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        std::array<Vertex, 3> triangle;
        for (size_t corner = 0; corner < 3; ++corner) {
            const MeshVertex& vertex = vertices[indices[first + corner]];
            const Vec2 position = toWindow.Point(vertex.position);
            // A sprite's coordinates count repetitions of the picture and are not yet places on
            // the page; `AddRepeating` converts them. Without a sprite, all corners share one
            // point of the white spot.
            const Vec2 uv = sprite ? vertex.uv : Vec2{white.left, white.top};
            triangle[corner] = {position.x, position.y, Pack(vertex.color * paint.color, paint.blend), uv.x, uv.y};
        }
        if (sprite) {
            AddRepeating(*sprite, Polygon(triangle), paint);
        } else {
            AddConvex(white.page, triangle);
        }
    }
}

void DrawList::FillRect(const Affine& transform, const Rect& rect, const Paint& paint) {
    if (const uint32_t color = Pack(paint.color, paint.blend); color != 0) {
        AddQuad(_atlas.White(), _view * transform, rect, color, color);
    }
}

void DrawList::FillGradient(const Affine& transform, const Rect& rect, Color top, Color bottom) {
    DrawSlot(_atlas.White(), _view * transform, rect, top, bottom);
}

void DrawList::DrawLine(const Affine& transform, std::span<const Vec2> points, float width, const Paint& paint,
                        bool closed) {
    if (points.size() < 2) {
        return;
    }
    const Affine toWindow = _view * transform;
    // Under uneven scaling the width is averaged: a width of 2 with axes of 3 and 5 pixels becomes
    // 6 and 10, and so 8.
    const Vec2 widths = Projected(toWindow, {width, width});
    const float pixels = (widths.x + widths.y) / 2;

    // The edges fade over one pixel; a line thinner than that gets fainter instead.
    const uint32_t color = Pack(paint.color * Color{1, 1, 1, Clamp01(pixels)}, paint.blend);
    // A line of 4 pixels gets a core of 1.5 to each side and fades out at 2.5, so its edges are
    // half faded 4 pixels apart. At one pixel or less the core is zero and just the two fades
    // remain.
    const float core = std::max(pixels - 1, 0.0f) / 2;
    const float offsets[] = {-core - 1, -core, core, core + 1};
    const uint32_t colors[] = {0, color, color, 0};
    const AtlasSlot white = _atlas.White();

    const ptrdiff_t count = std::ssize(points);
    const auto pointAt = [&](ptrdiff_t index) {
        // In a closed line, neighbours wrap around; `count` is added first because the remainder
        // of -1 would be negative. In an open one, an end point stands in for its missing
        // neighbour.
        const ptrdiff_t kept = closed ? (index + count) % count : std::clamp<ptrdiff_t>(index, 0, count - 1);
        return toWindow.Point(points[static_cast<size_t>(kept)]);
    };
    const auto crossSection = [&](ptrdiff_t index) {
        const Vec2 point = pointAt(index);
        const Vec2 in = (point - pointAt(index - 1)).Normalized();
        const Vec2 out = (pointAt(index + 1) - point).Normalized();
        const Vec2 along = (in + out).Normalized();
        // Widens the joint so that the line keeps its width around a bend: a right angle gives
        // about 1.41. The last term keeps the divisor from getting near zero where the line
        // doubles back.
        const float mitre = 1 / std::max({Dot(along, in), Dot(along, out), 1 / LongestMitre});
        std::array<Vertex, 4> section;
        for (size_t band = 0; band < section.size(); ++band) {
            const Vec2 position = point + Vec2{-along.y, along.x} * (mitre * offsets[band]);
            section[band] = VertexAt(position, white, {}, colors[band]);
        }
        return section;
    };

    auto from = crossSection(0);
    // A closed line takes one step more, to index `count`, which wraps to the first point and
    // closes the ring.
    for (ptrdiff_t index = 1; index < (closed ? count + 1 : count); ++index) {
        const auto to = crossSection(index);
        // Four points across make three strips: a fade, the core and the other fade.
        for (size_t band = 0; band + 1 < from.size(); ++band) {
            const Vertex quad[] = {from[band], to[band], to[band + 1], from[band + 1]};
            AddConvex(white.page, quad);
        }
        from = to;
    }
}

// Takes a finished transform to the window, so the view is not applied here; the current tint
// still is.
void DrawList::DrawSlot(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, Color top, Color bottom) {
    AddQuad(slot, toWindow, rect, Pack(top, Blend::Normal), Pack(bottom, Blend::Normal));
}

// Multiplies the colour by its alpha, with red in the lowest byte. Red at half alpha packs a red
// of 128 and an alpha of 128, or an alpha of 0 when additive, which under premultiplied blending
// adds light without dimming what is behind.
uint32_t DrawList::Pack(Color color, Blend blend) const {
    const Color& tint = _tints.back();
    const float alpha = Clamp01(color.a * tint.a) * 255;
    const auto level = [alpha](float channel) { return static_cast<uint32_t>(Clamp01(channel) * alpha + 0.5f); };
    return level(color.r * tint.r) | level(color.g * tint.g) << 8 | level(color.b * tint.b) << 16 |
           level(blend == Blend::Additive ? 0 : 1) << 24;
}

// Compares bounding boxes, so a turned rectangle may pass though it misses the clip. The later
// steps cope with that.
bool DrawList::Touches(const Affine& toWindow, const Rect& rect) const {
    return toWindow.Bounds(rect).Overlaps(_clip);
}

AtlasSlot DrawList::SlotFor(const Sprite* sprite, Vec2 windowSize, const Paint& paint) {
    if (!sprite) {
        return _atlas.White();
    }
    // A level is shrunk further while it still has this many texels. The levels only get smaller, so the level taken
    // is the count of those that qualify, which needs no branch.
    const Vec2 enough{MostTexelsPerPixel * windowSize.x, MostTexelsPerPixel * windowSize.y};
    // With levels of 256, 128 and 64 texels and a picture seen at 50 pixels, 90 are enough; two
    // levels qualify, so level 2 is taken. Both width and height must qualify, and the loop's
    // bound keeps the result at the last level or below.
    int level = 0;
    for (size_t each = 0; each + 1 < Sprite::LevelCount; ++each) {
        level += static_cast<int>(static_cast<float>(sprite->_levelWidths[each]) >= enough.x) &
                 static_cast<int>(static_cast<float>(sprite->_levelHeights[each]) >= enough.y);
    }
    return _atlas.SlotOf(*sprite, level, paint.silhouette);
}

void DrawList::AddQuad(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, uint32_t top, uint32_t bottom) {
    AddQuadInline(slot, toWindow, rect, top, bottom);
}

inline void DrawList::AddQuadInline(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, uint32_t top,
                                    uint32_t bottom) {
    // Lower left, lower right, upper right, upper left: the texture corners and the quad's indices
    // further on count on this order.
    const std::array<Vec2, 4> positions{toWindow.Point(rect.min), toWindow.Point(Vec2{rect.max.x, rect.min.y}),
                                        toWindow.Point(rect.max), toWindow.Point(Vec2{rect.min.x, rect.max.y})};
    // As `std::min` and `std::max` choose, which keep the first of two that do not compare: so a corner that is not a
    // number is passed over unless it is the first.
    const auto lower = [](Vec2 a, Vec2 b) { return Vec2{b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y}; };
    const auto upper = [](Vec2 a, Vec2 b) { return Vec2{a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}; };
    const Rect extent{lower(lower(lower(positions[0], positions[1]), positions[2]), positions[3]),
                      upper(upper(upper(positions[0], positions[1]), positions[2]), positions[3])};
    if (extent.IsEmpty() || !extent.Overlaps(_clip)) {
        return;
    }
    if (!NeedsNoCut(extent)) {
        AddCutQuad(slot, positions, top, bottom);
        return;
    }

    // Most quads need no cutting: they go straight into the buffers.
    constexpr uint32_t Corners = 4;
    // Checks for vertices alone, since most quads write no indices; `AddQuadIndices` makes its own
    // room.
    if (_vertexCount + Corners > _vertexRoom) [[unlikely]] {
        Grow(Corners, 0);
    }
    if (_batches.empty() || _batches.back().page != slot.page) [[unlikely]] {
        StartBatch(slot.page);
    }
    // Taken after `StartBatch`, which may move the batches in memory.
    Batch& batch = _batches.back();
    // A batch of quads alone needs no indices of its own: the device knows them from its count.
    if (!batch.quads) [[unlikely]] {
        // Has to run before the batch's vertex count goes up, because the new indices start from
        // that count.
        AddQuadIndices(batch);
    }
    // Positions so far count upwards from the lower edge, while the buffer counts down from the
    // top: in a window 720 high, 100 becomes 620.
    const float height = _windowSize.y;
    Vertex* vertex = &_vertices[_vertexCount];
    vertex[0] = {positions[0].x, height - positions[0].y, bottom, slot.left, slot.bottom};
    vertex[1] = {positions[1].x, height - positions[1].y, bottom, slot.right, slot.bottom};
    vertex[2] = {positions[2].x, height - positions[2].y, top, slot.right, slot.top};
    vertex[3] = {positions[3].x, height - positions[3].y, top, slot.left, slot.top};
    batch.vertexCount += Corners;
    // Counted even when no indices are written, as `TriangleCount` and `GiveOwnIndices` go by this
    // number.
    batch.indexCount += QuadIndexCount;
    _vertexCount += Corners;
}

void DrawList::AddQuadIndices(Batch& batch) {
    Reserve(0, QuadIndexCount);
    // From the batch's vertices, which after a shape of another count no longer come in fours.
    const uint32_t first = batch.vertexCount;
    // Two triangles that share the diagonal. After 7 vertices they are 7, 8, 9 and 7, 9, 10,
    // counted from the batch's first vertex and not from the buffer's.
    uint32_t* index = &_indices[_indexCount];
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
    _indexCount += QuadIndexCount;
}

// Gives the corners their colours and texture coordinates before the cut, so that these can be
// mixed at the new corners.
void DrawList::AddCutQuad(const AtlasSlot& slot, const std::array<Vec2, 4>& positions, uint32_t top, uint32_t bottom) {
    const auto corner = [&positions](size_t index, uint32_t color, float u, float v) {
        return Vertex{positions[index].x, positions[index].y, color, u, v};
    };
    const Vertex corners[] = {corner(0, bottom, slot.left, slot.bottom), corner(1, bottom, slot.right, slot.bottom),
                              corner(2, top, slot.right, slot.top), corner(3, top, slot.left, slot.top)};
    AddConvex(slot.page, corners);
}

void DrawList::AddRepeating(const Sprite& sprite, const Polygon& triangle, const Paint& paint) {
    // Gives twice the triangle's area, in the window or in the texture; the factor cancels out in
    // the ratio below.
    const auto area = [corners = triangle.Corners()](float Vertex::* x, float Vertex::* y) {
        return std::abs((corners[1].*x - corners[0].*x) * (corners[2].*y - corners[0].*y) -
                        (corners[2].*x - corners[0].*x) * (corners[1].*y - corners[0].*y));
    };
    // Cutting to the clip first keeps the tiles to those in sight. The zoom is still measured on
    // the whole triangle.
    Polygon visible = triangle;
    if (!visible.CutTo(_clip, &Vertex::x, &Vertex::y)) {
        return;
    }
    const Vec2 size = sprite.Size();
    // Pixels to one unit of the sprite's size. Half of a square of 200 by 200 pixels that shows a
    // sprite of 50 by 50 once gives the root of 40000 / 2500, which is 4, so the sprite is seen at
    // 200 pixels.
    const float zoom = std::sqrt(area(&Vertex::x, &Vertex::y) / (area(&Vertex::u, &Vertex::v) * size.x * size.y));
    const AtlasSlot slot = SlotFor(&sprite, size * zoom, paint);

    // An atlas can't wrap, so the triangle is cut at the edge of every repetition.
    ForEachTile(ExtentOf(visible.Corners(), &Vertex::u, &Vertex::v), [&](Vec2 tile) {
        Polygon piece = visible;
        // Cuts by texture coordinates, and the window positions follow. Taking the tile away then
        // brings them into the slot: 2.25 in tile 2 becomes 0.25.
        if (piece.CutTo({tile, tile + Vec2{1, 1}}, &Vertex::u, &Vertex::v)) {
            for (Vertex& corner : piece.Corners()) {
                corner = VertexAt({corner.x, corner.y}, slot, Vec2{corner.u, corner.v} - tile, corner.color);
            }
            Append(slot.page, piece.Corners());
        }
    });
}

// Corners come in window pixels counted from the lower edge; `Append` turns them over. The shape
// must be convex, as both the cutting and the fan of triangles rely on it.
void DrawList::AddConvex(uint32_t page, std::span<const Vertex> corners) {
    const Rect extent = ExtentOf(corners, &Vertex::x, &Vertex::y);
    const Rect& clip = _clip;
    if (extent.IsEmpty() || !extent.Overlaps(clip)) {
        return;
    }

    if (NeedsNoCut(extent)) {
        Append(page, corners);
    } else if (Polygon polygon(corners); polygon.CutTo(clip, &Vertex::x, &Vertex::y)) {
        Append(page, polygon.Corners());
    }
}

// False as well when a bound is not a number, so such a shape takes the path that cuts.
bool DrawList::NeedsNoCut(const Rect& extent) const {
    return extent.min.x >= _uncut.min.x && extent.min.y >= _uncut.min.y && extent.max.x <= _uncut.max.x &&
           extent.max.y <= _uncut.max.y;
}

// Room is counted beyond what is in use. Growing may move the buffers, so pointers into them are
// taken after this call.
void DrawList::Reserve(size_t vertexCount, size_t indexCount) {
    if (_vertexCount + vertexCount > _vertexRoom || _indexCount + indexCount > _indexRoom) {
        Grow(vertexCount, indexCount);
    }
}

void DrawList::Grow(size_t vertexCount, size_t indexCount) {
    if (_vertexCount + vertexCount > _vertices.size()) {
        // Makes twice the room that is needed, so growing stays rare: 100 vertices in use and 4
        // more wanted give 208. The vector's size is the room, and `_vertexCount` tells how much
        // of it is filled.
        _vertices.resize(2 * (_vertexCount + vertexCount));
    }
    if (_indexCount + indexCount > _indices.size()) {
        _indices.resize(2 * (_indexCount + indexCount));
    }
    _vertexRoom = _vertices.size();
    _indexRoom = _indices.size();
}

// Writes out the indices that a batch of quads had left to the device: three quads get 18. It is
// called for the last batch, so indices added afterwards follow directly on these.
void DrawList::GiveOwnIndices(Batch& batch) {
    Reserve(0, batch.indexCount);
    // A batch that a shape of another kind opens has no quads yet, and the buffer may still be empty.
    WriteQuadIndices(0, batch.indexCount / QuadIndexCount, _indices.data() + _indexCount);
    // Set before the count moves on, so that it points at the first index just written.
    batch.firstIndex = static_cast<uint32_t>(_indexCount);
    batch.quads = false;
    _indexCount += batch.indexCount;
}

void DrawList::Append(uint32_t page, std::span<const Vertex> corners) {
    const auto count = static_cast<uint32_t>(corners.size());
    // Needs at least three corners, or the subtraction would wrap around; the callers see to that.
    // Five corners make three triangles, and so 9 indices.
    const uint32_t indexCount = 3 * (count - 2);
    Reserve(count, 0);
    Batch& batch = BatchFor(page);
    // A fan of four has a quad's indices.
    if (batch.quads && count != 4) {
        GiveOwnIndices(batch);
    }
    if (!batch.quads) {
        Reserve(0, indexCount);
        // Every triangle starts from the shape's first corner: five corners give 0, 1, 2, then 0,
        // 2, 3, then 0, 3, 4.
        uint32_t* index = &_indices[_indexCount];
        for (uint32_t corner = 2; corner < count; ++corner) {
            *index++ = batch.vertexCount;
            *index++ = batch.vertexCount + corner - 1;
            *index++ = batch.vertexCount + corner;
        }
        _indexCount += indexCount;
    }
    Vertex* vertex = &_vertices[_vertexCount];
    for (const Vertex& corner : corners) {
        *vertex++ = {corner.x, _windowSize.y - corner.y, corner.color, corner.u, corner.v};
    }
    // Raised after the indices are written, since they use the old count as their base.
    batch.vertexCount += count;
    batch.indexCount += indexCount;
    _vertexCount += count;
}

// Adds up the batches rather than using `_indexCount`, which leaves out quads whose indices were
// not written.
size_t DrawList::TriangleCount() const {
    size_t indices = 0;
    for (const Batch& batch : _batches) {
        indices += batch.indexCount;
    }
    return indices / 3;
}

// Only the last batch can be continued, or shapes would change their order: pages A, B and A again
// make three batches. The reference holds until another batch starts.
DrawList::Batch& DrawList::BatchFor(uint32_t page) {
    if (_batches.empty() || _batches.back().page != page) {
        StartBatch(page);
    }
    return _batches.back();
}

void DrawList::StartBatch(uint32_t page) {
    _batches.push_back({.page = page,
                        .firstVertex = static_cast<uint32_t>(_vertexCount),
                        .firstIndex = static_cast<uint32_t>(_indexCount)});
    // Once for each batch is enough, as all its shapes lie on the same page.
    _atlas.MarkUsed(page);
}

} // namespace solvarin
