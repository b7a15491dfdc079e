#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <string_view>

namespace solvarin {

/// The layers of the world, from the back to the front.
enum class SortingLayer : uint8_t {
    Sky,
    Background,
    Backdrop, ///< Screen effects that cover the distance but not the map.
    Default,
    Ground,
    NPC,
    Boss,
    Enemy,
    Drop,
    Pet,
    RemotePlayer,
    LocalPlayer,
    Projectile,
    Foreground,
    Text,
    Overlay,
};

/// The layer spelt so; `Default` for any other name.
SortingLayer SortingLayerNamed(std::string_view name);

/// A place in the painting order: by layer, then by order, then by age, the newer in front.
/// Attributes: `sortingLayer`, `order`.
class Sorted : public Component {
public:
    Sorted();

    SortingLayer GetSortingLayer() const { return _layer; }
    int SortingOrder() const { return _order; }
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    void SetSortingOrder(int order) { _order = order; }
    void SetSorting(SortingLayer layer, int order);

    /// In front of all others of the same layer and order, as though just made.
    void BringToFront();

    /// Rises from the back to the front.
    uint64_t SortKey() const;

protected:
    void Configure(const Element& element) override;

private:
    SortingLayer _layer = SortingLayer::Default;
    int _order = 0;
    uint32_t _serial = 0;
};

/// Paints all drawables on and under its node as one, at its own place in the order; among themselves they keep
/// theirs. Of nested groups only the outermost counts.
class SortingGroup : public Sorted {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Something in the world. It is drawn while it runs and its bounds are in the camera's view; one that does not run
/// costs a frame nothing. It starts a cache line, so that the renderer fetches exactly the lines that it reads.
/// Attributes: `color`, `blend="normal|additive"`; an overriding `Configure` calls this one.
class alignas(64) Drawable : public Sorted {
public:
    Drawable();
    ~Drawable() override;

    Color GetColor() const { return _paint.color; }
    void SetColor(Color color) { _paint.color = color; }
    void SetBlend(Blend blend) { _paint.blend = blend; }
    const Paint& GetPaint() const { return _paint; }

    /// A label of the world, which is not drawn where a panel of the interface lies over it (`Renderer::SetScreens`).
    bool YieldsToPanels() const { return _yieldsToPanels; }
    void SetYieldsToPanels(bool yields) { _yieldsToPanels = yields; }
    /// Yields, and as `whole` does, so that the parts of one thing, such as a saying and its bubble, are drawn or
    /// left out together. `whole` yields as well.
    void YieldWith(Drawable& whole);
    /// What decides whether it yields: the whole that it yields with, or itself.
    const Drawable& YieldingWhole() const { return _yieldsWithWhole && _yieldsWith ? *_yieldsWith : *this; }

    /// A rectangle of the world that holds all that `Draw` paints. It is kept, and worked out again only when the
    /// node's transform or what the drawable paints has changed.
    Rect WorldBounds() const;

    /// How many times bounds have been worked out since the program began, for counting the work of a frame.
    static std::size_t Measurements();

    /// The list's view is the camera's: pass `Transform()` to draw in the node's coordinates.
    virtual void Draw(DrawList& list) = 0;

protected:
    void Configure(const Element& element) override;

    /// From the node's coordinates to the world's.
    const Affine& Transform() const;

    /// Works out `WorldBounds` from `Transform()` and the drawable's own fields; usually `Transform().Bounds(local)`.
    virtual Rect MeasureBounds() const = 0;

    /// To be called whenever a field that `MeasureBounds` reads changes; the node's transform is followed already.
    void BoundsChanged() { _boundsKnown = false; }

    /// For bounds that follow something else as well, such as the camera: they are worked out at every call.
    void MeasureBoundsAlways() { _keepsBounds = false; }

    /// For a drawable that has nothing to paint for a while, such as a particle system with no particles: the frames
    /// pass over it, without reading it or its node, until it has something again.
    void SetBlank(bool blank);

    /// How far into the object `Draw` reads, from its start to `end`, the first byte past what it reads: the renderer
    /// fetches that much of it some drawables ahead of drawing it (the second line aside, which drawing does not
    /// read). Four lines unless told otherwise.
    void SetDrawnUpTo(const void* end);

private:
    friend class Renderer;

    static constexpr std::uint32_t Unlisted = UINT32_MAX;

    void OnRunningChanged() final;
    void OnAncestryChanged() final { _groupKnown = false; }
    void OnTransformStampsReset() final { _boundsKnown = false; }

    /// Called by the renderer a few drawables ahead of drawing this one, once the lines of `SetDrawnUpTo` have
    /// arrived: fetches what `Draw` reads elsewhere, such as a text's letters or a system's particles.
    virtual void PrefetchDrawing() const {}

    // What the collection of the visible drawables reads lies on the third cache line, beside the paint and before
    // the kind's first fields, which drawing reads; the node and the sorting key are on the first. So collecting a
    // drawable and drawing it read the same lines. The second holds what a frame seldom reads, and keeps the kinds'
    // fields on the third.

    /// The whole that it yields with, when that is another drawable (`YieldWith`).
    LastingRef<Drawable> _yieldsWith;

    /// The outermost sorting group that is enabled on the node or above it, kept by the renderer.
    alignas(64) const SortingGroup* _group = nullptr;
    mutable Rect _bounds;
    /// The count of moves at which the node's transform had last changed when `_bounds` was worked out
    /// (`Node::TransformChangedAt`).
    mutable std::uint32_t _boundsAt = 0;
    Paint _paint;
    /// Its place among the drawables that run, which are all that a frame looks at.
    std::uint32_t _listIndex = Unlisted;
    // A bit each, so that all the collection reads fits on the line before the kind's fields.
    bool _groupKnown : 1 = false;
    mutable bool _boundsKnown : 1 = false;
    bool _keepsBounds : 1 = true;
    bool _yieldsToPanels : 1 = false;
    /// Whether `_yieldsWith` was set, which the collection then reads.
    bool _yieldsWithWhole : 1 = false;
    bool _blank : 1 = false;
    /// The cache lines that `Draw` reads of the object, from the first (`SetDrawnUpTo`).
    std::uint8_t _drawnLines = 4;
};

/// The sprite that an attribute names; null when it is absent or empty. One that doesn't exist is a `TemplateError`.
Asset<Sprite> SpriteAttribute(const Element& element, std::string_view name = "sprite");

} // namespace solvarin
