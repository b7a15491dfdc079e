#pragma once

#include "engine/base/Color.hpp"
#include "engine/scene/Node.hpp"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace solvarin {

class DrawList;
class Layout;
class UiComponent;

/// Space round the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// "all", "horizontal vertical" or "left top right bottom".
    static Insets Read(const Element& element, std::string_view name);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
};

/// How one side of a widget gets its length.
struct Extent {
    enum class Mode {
        Unset,   ///< Stretches where there is room to fill, and otherwise fits the content.
        Fixed,   ///< `value` canvas units.
        Content, ///< As long as the content needs.
        Fill,    ///< All the room there is.
        Share,   ///< The fraction `value` of the room.
    };

    Mode mode = Mode::Unset;
    float value = 0;
};

/// What the pointer does at a widget.
enum class PointerMode {
    Auto,   ///< It is hit only if its node has a `PointerHandler`.
    Block,  ///< It is hit in any case, and so shields what lies behind.
    Ignore, ///< Neither it nor anything inside it is hit.
};

/// The rectangle of a node on a canvas; docs/UI.md explains how it is sized and placed.
/// The node's origin is the widget's pivot. Moving the node, by hand or with a tween, moves the widget.
class Widget final : public Component {
public:
    /// Everything that says where a widget goes, for code that moves one away and later puts it back.
    struct Placement {
        Extent width;
        Extent height;
        Vec2 anchor{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 offset;
        Insets margin;
        bool anchored = false; ///< It stands outside its parent's row, column or grid, and ignores the padding.
    };

    /// The node's widget, added if there is none.
    static Widget& Of(Node& node) { return node.GetOrAddComponent<Widget>(); }

    /// A new node with a widget that fills its parent or takes its turn in the parent's layout.
    static Widget& Create(std::string name, Node& parent) { return Of(Node::Create(std::move(name), &parent)); }

    /// The size as of the last layout.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetWidth(Extent width);
    void SetHeight(Extent height);

    /// The pivot's distance from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Ties the widget's `pivot` to the point `anchor` of its parent; both are fractions from the lower left corner.
    void SetAnchor(Vec2 anchor, Vec2 pivot);

    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);

    /// Moves the node under another parent while it stays where and as large as it is on the screen.
    void LiftTo(Node& parent);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

    /// Fades the widget and everything inside it.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Tints and nudges the picture of the widget and everything inside it: a control's pressed or disabled look.
    void SetEmphasis(Color tint, Vec2 shift = {});

    /// Whether children are cut off at the widget's edges.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    Rect ClipRect() const;

    PointerMode GetPointerMode() const { return _pointerMode; }
    void SetPointerMode(PointerMode mode) { _pointerMode = mode; }

    /// In the node's own coordinates, and the same without the padding.
    Rect LocalRect() const { return Rect::FromSize(-_size * _placement.pivot, _size); }
    Rect InnerRect() const { return _padding.Shrink(LocalRect()); }

    /// In canvas coordinates, which all canvases share: `Node::Position` is in them, and (0, 0) is the window's centre.
    Rect CanvasRect() const { return GetNode().WorldTransform().Bounds(LocalRect()); }
    Vec2 ToLocal(Vec2 canvasPoint) const { return GetNode().WorldTransform().Inverse().Point(canvasPoint); }

    /// Has the widget laid out again before the next frame is drawn. Setters and hierarchy changes do so themselves.
    void Invalidate();

    /// Brings the sizes and positions of the widget and all around it up to date at once, even if it is hidden.
    void LayoutNow();

    /// The size that the widget asks for, margins included. The height depends on the width where text wraps.
    float PreferredWidth();
    float PreferredHeight(float width);

    Widget* Parent() const;

    /// In painting order, hidden ones included. A child node without a widget is given one.
    std::span<Widget* const> Children();
    std::span<UiComponent* const> Parts() const { return _parts; }

    void Draw(DrawList& list);

    // For layouts. Lengths and rectangles here include the margins.

    /// Whether the widget takes a turn in its parent's layout.
    bool IsInFlow() const { return !_placement.anchored && GetNode().IsActiveSelf(); }
    Extent Width() const { return _placement.width; }
    Extent Height() const { return _placement.height; }
    float Grow() const { return _grow; }

    /// The length that the widget takes of `room`; `stretch` says whether an unset extent fills it.
    float WidthIn(float room, bool stretch);
    float HeightIn(float room, bool stretch, float width);

    /// Puts the widget on `slot`, in its parent's coordinates, and lays out what is inside it.
    void Place(const Rect& slot);

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnChildrenChanged() override;
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class Layout;
    friend class UiComponent;

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    void ReadAnchor(const Element& element);
    float ContentWidth();
    float ContentHeight(float innerWidth);
    bool IsPlacedByLayout() const;
    Rect FreeSlot(const Widget& parent);
    void MoveOnto(const Rect& slot);
    void Resize(Vec2 size);
    void Arrange();
    void ArrangeAsRoot();
    void DrawContents(DrawList& list);

    // What drawing reads in every frame comes first, on the three lines that begin with the engine's own fields: the
    // look, the parts and children, the size and the pivot (in the placement, third). Nothing else of a widget is read
    // by a frame of the interface that does not lay out anew (see `Draw`).
    float _alpha = 1;
    bool _clips = false;
    bool _childrenAreStale = true;
    bool _isCanvas = false;
    std::vector<UiComponent*> _parts;
    std::vector<Widget*> _children;
    Vec2 _shift;
    Vec2 _size;
    Color _tint;
    Placement _placement;

    Insets _padding;
    Vec2 _minSize;
    Vec2 _maxSize{Unlimited, Unlimited};
    float _grow = 0;
    PointerMode _pointerMode = PointerMode::Auto;
    /// Where layout last put the node; any difference from its position is somebody else's move.
    Vec2 _placedAt;
    bool _needsArranging = true;
    bool _isArranging = false;
    std::optional<float> _contentWidth;
    std::optional<Vec2> _contentSize; ///< The content's height, and the width at which it was measured.

    Layout* _layout = nullptr;
    mutable LastingRef<Widget> _parent;
};

} // namespace solvarin
