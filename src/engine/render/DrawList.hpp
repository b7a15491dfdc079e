#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/UninitialisedAllocator.hpp"
#include "engine/render/Sprite.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace solvarin {

class Atlas;

enum class Blend : uint8_t { Normal, Additive };

/// How a shape is coloured. No choice here breaks a batch.
struct Paint {
    Color color; ///< Multiplies the picture.
    Blend blend = Blend::Normal;
    bool silhouette = false; ///< Only the picture's shape, in plain `color`: for outlines and flashes.
};

/// Which part of a picture shows, for bars and cooldowns.
struct Fill {
    enum class Method : uint8_t {
        Horizontal, ///< From the left.
        Vertical,   ///< From the bottom.
        Radial,     ///< Clockwise from the top.
    };

    Method method = Method::Horizontal;
    float amount = 1;
    bool reverse = false; ///< From the opposite side, or anticlockwise.
};

struct MeshVertex {
    Vec2 position;
    Vec2 uv; ///< (0, 0) is the lower left corner of the sprite, (1, 1) the upper right.
    Color color;
};

/// One frame's triangles in painting order. Every call takes `transform`, from the shape's own coordinates to those
/// of the current view: world units for a `Drawable`, whatever `SetView` says for the UI. y points up throughout.
class DrawList {
public:
    /// In window pixels from the top, with a premultiplied colour: as the device takes it.
    struct Vertex {
        float x, y;
        uint32_t color;
        float u, v;
    };

    /// A run of indices that one draw call paints.
    struct Batch {
        uint32_t page;
        uint32_t firstVertex;
        uint32_t vertexCount;
        /// Into `Indices`; meaningless while the batch holds quads alone.
        uint32_t firstIndex;
        uint32_t indexCount;
        /// Whether every shape of the batch is a quad. Its indices are then those that `WriteQuadIndices` writes from
        /// the first quad, the same for every batch of as many quads, and the list writes none for it.
        bool quads = true;
    };

    /// The indices of `count` quads from the `first`, six for each: two triangles that share its first corner, as a
    /// fan of four. `Index` must hold the last quad's corners.
    template <typename Index>
    static void WriteQuadIndices(uint32_t first, uint32_t count, Index* into) {
        for (uint32_t quad = first; quad < first + count; ++quad) {
            const uint32_t corner = 4 * quad;
            *into++ = static_cast<Index>(corner);
            *into++ = static_cast<Index>(corner + 1);
            *into++ = static_cast<Index>(corner + 2);
            *into++ = static_cast<Index>(corner);
            *into++ = static_cast<Index>(corner + 2);
            *into++ = static_cast<Index>(corner + 3);
        }
    }

    explicit DrawList(Atlas& atlas);

    /// Empties the list for a window of this many pixels.
    void Begin(Vec2 windowSize);

    /// From view coordinates to window pixels, whose origin is the lower left corner. It must not rotate.
    void SetView(const Affine& toWindow);
    const Affine& View() const { return _view; }

    /// Until the matching pop, nothing shows outside `rect` (in view coordinates). Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Whether anything of `rect` (in view coordinates) lies inside the window and the clip.
    bool IsVisible(const Rect& rect) const;

    /// Until the matching pop, every colour is multiplied by `tint`. Tints nest.
    void PushTint(Color tint);
    void PopTint();

    /// At its size in world units, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, const Affine& transform, const Paint& paint = {});

    /// Stretched over `rect`.
    void DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint = {});

    /// A sprite to be drawn at several places with the same axes, as an outline draws a figure's parts around it. What
    /// does not depend on the place is worked out once: the transform's axes, the colour, and the level and slot on the
    /// first place that shows.
    struct Stamp {
        const Sprite* sprite = nullptr;
        Affine toWindow;
        Rect rect;
        Paint paint;
        uint32_t color = 0;
        bool placed = false;
        AtlasSlot slot;
    };

    /// The stamp of `sprite` at its size, with `transform`'s axes; its origin is given at each place.
    Stamp StampOf(const Sprite& sprite, const Affine& transform, const Paint& paint) const;

    /// As `DrawSprite` draws the stamp's sprite with its transform moved to `origin`, and the same vertices.
    void DrawStamp(Stamp& stamp, Vec2 origin);

    /// A nine-slice. `borderScale` is the length of one canvas unit of border; borders shrink when they don't fit.
    void DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& rect, const Paint& paint = {},
                    float borderScale = 1);

    /// Repeated over `rect`; one tile has its lower left corner at the rectangle's plus `offset`.
    void DrawTiled(const Sprite& sprite, const Affine& transform, const Rect& rect, Vec2 tileSize, Vec2 offset = {},
                   const Paint& paint = {});

    /// Stretched over `rect` and partly shown. Without a sprite it is plain colour.
    void DrawFilled(const Sprite* sprite, const Affine& transform, const Rect& rect, const Fill& fill,
                    const Paint& paint = {});

    /// Triangles, three indices each. The sprite repeats where `uv` leaves 0 to 1; without one it is plain colour.
    void DrawMesh(const Sprite* sprite, const Affine& transform, std::span<const MeshVertex> vertices,
                  std::span<const uint16_t> indices, const Paint& paint = {});

    void FillRect(const Affine& transform, const Rect& rect, const Paint& paint);
    void FillGradient(const Affine& transform, const Rect& rect, Color top, Color bottom);

    /// A smooth-edged line through `points`.
    void DrawLine(const Affine& transform, std::span<const Vec2> points, float width, const Paint& paint,
                  bool closed = false);

    /// A piece of the atlas over `rect`; `toWindow` already includes the view. Text is drawn with it.
    void DrawSlot(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, Color top, Color bottom);

    /// `color` as the buffers hold it, under the tints pushed now: for drawing many pieces in a few colours.
    uint32_t Packed(Color color) const { return Pack(color, Blend::Normal); }

    /// As `DrawSlot`, in colours that `Packed` gave.
    void DrawPackedSlot(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, uint32_t top,
                        uint32_t bottom) {
        AddQuad(slot, toWindow, rect, top, bottom);
    }

    Atlas& GetAtlas() const { return _atlas; }
    std::span<const Vertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    /// Of the batches that are not of quads alone.
    std::span<const uint32_t> Indices() const { return {_indices.data(), _indexCount}; }
    std::span<const Batch> Batches() const { return _batches; }
    /// Of all the batches.
    size_t TriangleCount() const;
    /// What building the list wrote into its buffers: the vertices and the indices.
    size_t BytesWritten() const { return _vertexCount * sizeof(Vertex) + _indexCount * sizeof(uint32_t); }

private:
    class Polygon;

    uint32_t Pack(Color color, Blend blend) const;
    bool Touches(const Affine& toWindow, const Rect& rect) const;

    /// The rendition that suits a sprite which covers `windowSize` pixels; white for none.
    AtlasSlot SlotFor(const Sprite* sprite, Vec2 windowSize, const Paint& paint);

    /// Culls the quad, or cuts it to the clip, or writes it straight into the buffers: most of what is drawn is quads.
    void AddQuad(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect, uint32_t top, uint32_t bottom);
    /// The same, written into the callers that draw the most quads, sprites and stamps, so that the transform and
    /// the rectangle stay in registers.
    [[gnu::always_inline]] void AddQuadInline(const AtlasSlot& slot, const Affine& toWindow, const Rect& rect,
                                              uint32_t top, uint32_t bottom);
    /// A quad that reaches out of the clip, out of line so that the common path saves no registers for it.
    [[gnu::noinline]] void AddCutQuad(const AtlasSlot& slot, const std::array<Vec2, 4>& positions, uint32_t top,
                                      uint32_t bottom);
    void AddRepeating(const Sprite& sprite, const Polygon& triangle, const Paint& paint);
    void AddConvex(uint32_t page, std::span<const Vertex> corners);
    /// Whether a shape of this extent, which touches the clip, may go to the card as it is.
    bool NeedsNoCut(const Rect& extent) const;
    /// Sets the clip and what follows from it, after a push or a pop.
    void ClipTo(const Rect& clip);
    /// Makes room for this many more vertices and indices.
    void Reserve(size_t vertexCount, size_t indexCount);
    /// Makes the buffers room for this many more, out of line so that the common path saves no registers for it.
    [[gnu::noinline]] void Grow(size_t vertexCount, size_t indexCount);
    /// Writes the indices of the last batch's quads, before a shape of another kind joins them.
    void GiveOwnIndices(Batch& batch);
    /// A quad's indices in a batch that has its own, out of line for the same reason.
    [[gnu::noinline]] void AddQuadIndices(Batch& batch);
    void Append(uint32_t page, std::span<const Vertex> corners);
    Batch& BatchFor(uint32_t page);
    /// Opens a batch for the page, out of line for the same reason.
    [[gnu::noinline]] void StartBatch(uint32_t page);

    Atlas& _atlas;
    Vec2 _windowSize;
    Affine _view;
    std::vector<Rect> _clips; ///< In window pixels; the first is the window.
    Rect _clip;               ///< The last of `_clips`, which every shape is tested against.
    Rect _uncut;              ///< Where a shape needs no cutting: within a clip pushed, or anywhere sane in the window.
    std::vector<Color> _tints;

    // The buffers only grow, so that a steady frame neither allocates nor clears them.
    std::vector<Vertex, UninitialisedAllocator<Vertex>> _vertices;
    std::vector<uint32_t, UninitialisedAllocator<uint32_t>> _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
    /// The buffers' sizes, kept so that checking for room needs no division.
    size_t _vertexRoom = 0;
    size_t _indexRoom = 0;
    std::vector<Batch> _batches;
};

} // namespace solvarin
