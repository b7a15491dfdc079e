/*
 * Measures, places and paints a tree of widgets. `Invalidate` drops the cached sizes of a widget
 * and its ancestors and marks them; `LayoutNow` climbs to the root, from where `Arrange` works
 * down through what is marked. Measuring asks for the width first, because the height of wrapped
 * content depends on it, and both preferred sizes include the margin. A child gets its place from
 * its parent's layout or, when free, from `FreeSlot`. `_placedAt` records where placing put the
 * node, so a later move by other code shows as a difference and is taken into the offset.
 */
#include "engine/widgets/Widget.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/SlotStore.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/templates/Element.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/layout/Layout.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cstddef>

namespace solvarin {
namespace {

using Mode = Extent::Mode;

/// Layout may call code that changes the tree, as a list does to fill its cells; this bounds the repeats.
constexpr int MostLayoutPasses = 4;

/// A padded widget clips this far inside its edge, so that its content stays off the frame of its background.
constexpr float FrameWidth = 4;

Extent ParseExtent(const Element& element, std::string_view word) {
    if (word == "default") {
        return {};
    }
    if (word == "auto") {
        return {Mode::Content};
    }
    if (word == "fill") {
        return {Mode::Fill};
    }
    const bool isShare = word.ends_with('%');
    const char* end = word.end() - (isShare ? 1 : 0);
    float value = 0;
    const auto parsed = std::from_chars(word.begin(), end, value);
    // `from_chars` stops at the first character it cannot use and accepts "inf" and "nan", hence
    // the extra checks: "12px" and "-5" fail, "120" is a fixed length and "50%" a share of 0.5.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(value) || value < 0) {
        element.Fail(fmt::format("\"{}\" is not a length: write a number, a percentage, auto or fill", word));
    }
    return isShare ? Extent{Mode::Share, value / 100} : Extent{Mode::Fixed, value};
}

/// A named point of a rectangle, or two fractions.
Vec2 ReadPoint(const Element& element, std::string_view name, Vec2 fallback) {
    if (element.Words(name).size() > 1) {
        return element.Vector(name);
    }
    return element.Choice<Vec2>(name,
                                {{"top-left", {0, 1}},
                                 {"top", {0.5f, 1}},
                                 {"top-right", {1, 1}},
                                 {"left", {0, 0.5f}},
                                 {"center", {0.5f, 0.5f}},
                                 {"fill", {0.5f, 0.5f}},
                                 {"right", {1, 0.5f}},
                                 {"bottom-left", {0, 0}},
                                 {"bottom", {0.5f, 0}},
                                 {"bottom-right", {1, 0}}},
                                fallback);
}

/// The length that an extent takes of `room`; none when the content decides.
std::optional<float> LengthIn(Extent extent, float room, bool stretch) {
    // A fixed extent yields none here as well; the callers then turn to the preferred size, which
    // handles it. An unset one fills the room only if `stretch` is set.
    if (extent.mode == Mode::Fill || (extent.mode == Mode::Unset && stretch)) {
        return room;
    }
    if (extent.mode == Mode::Share) {
        return room * extent.value;
    }
    return std::nullopt;
}

/// The least length wins where the limits cross.
float Limit(float length, float least, float most) {
    // For example, a length of 50 with a least of 80 and a most of 60 gives max(min(50, 60), 80) =
    // 80.
    return std::max(std::min(length, most), least);
}

} // namespace

Insets Insets::Read(const Element& element, std::string_view name) {
    const std::vector<float> sides = element.Floats(name);
    switch (sides.size()) {
        case 0:
            return {};
        case 1:
        case 2:
            // One number serves all sides, as front and back are then the same. Two are the
            // horizontal and the vertical inset: "8 4" gives 8 left and right, 4 top and bottom.
            return {sides.front(), sides.back(), sides.front(), sides.back()};
        case 4:
            return {sides[0], sides[1], sides[2], sides[3]};
        default:
            element.Fail(fmt::format("\"{}\" needs one, two or four numbers", name));
    }
}

// The corner moves by left and bottom, as y points up. Insets larger than the rectangle leave a
// size of 0, not a negative one: a width of 10 less 8 on both sides gives 0.
Rect Insets::Shrink(const Rect& rect) const {
    const Vec2 size = rect.Size() - Total();
    return Rect::FromSize(rect.min + Vec2{left, bottom}, {std::max(size.x, 0.0f), std::max(size.y, 0.0f)});
}

void Widget::Configure(const Element& element) {
    // A single word sets both sides, since front and back are the same word. The separate
    // attributes below override it.
    if (const std::vector<std::string_view> size = element.Words("size"); !size.empty()) {
        _placement.width = ParseExtent(element, size.front());
        _placement.height = ParseExtent(element, size.back());
    }
    if (element.Has("width")) {
        _placement.width = ParseExtent(element, element.Text("width"));
    }
    if (element.Has("height")) {
        _placement.height = ParseExtent(element, element.Text("height"));
    }
    // Must follow the reading of the sizes, because it replaces those that are still unset.
    ReadAnchor(element);
    _placement.margin = Insets::Read(element, "margin");
    _padding = Insets::Read(element, "padding");
    _minSize = {element.Float("minWidth"), element.Float("minHeight")};
    _maxSize = {element.Float("maxWidth", Unlimited), element.Float("maxHeight", Unlimited)};
    _grow = element.Float("grow");
    SetAlpha(element.Float("alpha", 1));
    // On a figure the same attribute names an animation.
    _clips = element.Text("clip", _clips ? "true" : "false") == "true";
    _pointerMode = element.Choice(
        "pointer", {{"auto", PointerMode::Auto}, {"block", PointerMode::Block}, {"ignore", PointerMode::Ignore}},
        _pointerMode);
    if (element.Has("sprite")) {
        Image::BackgroundOf(GetNode());
    }
    if (element.Bool("hidesLabels")) {
        Service<UiSystem>().AddScreen(*this);
    }
}

void Widget::ReadAnchor(const Element& element) {
    _placement.anchored = element.Has("anchor");
    _placement.anchor = ReadPoint(element, "anchor", _placement.anchor);
    // The pivot follows the anchor unless given, so a widget anchored "top-right" lies with its
    // own top right corner in that of its parent.
    _placement.pivot = ReadPoint(element, "pivot", _placement.anchor);
    // An anchored widget is as large as its content unless told otherwise. With "fill" the sides
    // stay unset, and `FreeSlot` stretches them.
    if (_placement.anchored && element.Text("anchor") != "fill") {
        for (Extent* extent : {&_placement.width, &_placement.height}) {
            if (extent->mode == Mode::Unset) {
                extent->mode = Mode::Content;
            }
        }
    }
}

void Widget::OnCreate() {
    // Placed at once, so that code which reads or moves a new widget starts from where the template put it.
    if (_isCanvas) {
        Resize(Service<UiSystem>().CanvasSize());
    } else if (Widget* parent = Parent()) {
        // The parent's list of children does not hold this widget yet.
        parent->OnChildrenChanged();
        // A widget in a layout waits for that layout to give it a slot. A free one gets its own
        // rectangle now, and its children follow at the next layout.
        if (!IsPlacedByLayout()) {
            MoveOnto(FreeSlot(*parent));
        }
    }
}

void Widget::OnChildrenChanged() {
    _childrenAreStale = true;
    Invalidate();
}

void Widget::OnParentChanged() {
    // Must be cleared before `Invalidate`, which would otherwise climb to the old parent.
    _parent = nullptr;
    Invalidate();
    if (!Parent() || IsPlacedByLayout()) {
        return;
    }
    const Vec2 position = GetNode().LocalPosition();
    // True when the node is not where placing last put it, be it moved by code or by the change of
    // parent. Its position is then restored after `MoveOnto`, and the difference from the new
    // `_placedAt` counts as offset, so later layouts keep it there.
    const bool keptItsPlace = position != _placedAt;
    MoveOnto(FreeSlot(*Parent()));
    if (keptItsPlace) {
        GetNode().SetLocalPosition(position);
    }
}

// Looked up on demand and cached; a null result is looked up again at each call. A canvas has no
// parent here, which ends the climbs of `Invalidate` and `LayoutNow`.
Widget* Widget::Parent() const {
    if (!_parent && !_isCanvas && GetNode().Parent()) {
        _parent = GetNode().Parent()->GetComponent<Widget>();
    }
    return _parent.Get();
}

std::span<Widget* const> Widget::Children() {
    if (_childrenAreStale) {
        _children.clear();
        for (int i = 0; i < GetNode().ChildCount(); ++i) {
            // A nested canvas is left out, as it is the root of a layout of its own.
            if (Widget& child = Of(GetNode().Child(i)); !child._isCanvas) {
                _children.push_back(&child);
            }
        }
        // Cleared only after the loop: if `Of` creates a widget there, its `OnCreate` marks this
        // list as stale again.
        _childrenAreStale = false;
    }
    return _children;
}

void Widget::SetSize(Vec2 size) {
    SetWidth({Mode::Fixed, size.x});
    SetHeight({Mode::Fixed, size.y});
}

void Widget::SetWidth(Extent width) {
    _placement.width = width;
    // A fixed width shows at once to code that reads the size next; other modes take effect with
    // the next layout.
    if (width.mode == Mode::Fixed) {
        Resize({width.value, _size.y});
    }
    Invalidate();
}

void Widget::SetHeight(Extent height) {
    _placement.height = height;
    if (height.mode == Mode::Fixed) {
        Resize({_size.x, height.value});
    }
    Invalidate();
}

// Adds whatever other code has moved the node since it was placed. With an offset of 10, a node
// placed at 100 and now at 130 gives 40.
Vec2 Widget::AnchoredPosition() const {
    return _placement.offset + (GetNode().LocalPosition() - _placedAt);
}

void Widget::SetAnchoredPosition(Vec2 position) {
    // Moves the recorded place along with the offset, so that `AnchoredPosition` returns exactly
    // `position` afterwards: going from offset 10 to 25 turns a place of 100 into 115. The size
    // stays, so nothing is invalidated.
    _placedAt += position - _placement.offset;
    _placement.offset = position;
    GetNode().SetLocalPosition(_placedAt);
}

void Widget::SetAnchor(Vec2 anchor, Vec2 pivot) {
    Placement placement = GetPlacement();
    placement.anchored = true;
    placement.anchor = anchor;
    placement.pivot = pivot;
    SetPlacement(placement);
}

Widget::Placement Widget::GetPlacement() const {
    Placement placement = _placement;
    placement.offset = AnchoredPosition();
    return placement;
}

void Widget::SetPlacement(const Placement& placement) {
    _placement = placement;
    // Drops any earlier move of the node, as the new offset is the whole of it; `FreeSlot` would
    // otherwise add that move again.
    _placedAt = GetNode().LocalPosition();
    Invalidate();
    if (Parent() && !IsPlacedByLayout()) {
        MoveOnto(FreeSlot(*Parent()));
    }
}

void Widget::LiftTo(Node& parent) {
    // The size must be current, since it is frozen below as a fixed one.
    LayoutNow();
    const Vec2 position = GetNode().Position();
    const Vec2 size = _size;
    GetNode().SetParent(&parent);
    // Being anchored keeps the widget out of any layout of the new parent.
    SetPlacement(
        {.width = {Mode::Fixed, size.x}, .height = {Mode::Fixed, size.y}, .pivot = _placement.pivot, .anchored = true});
    // Comes last, because `SetPlacement` has just moved the node to its anchor. The difference
    // then counts as offset and survives later layouts.
    GetNode().SetPosition(position);
}

void Widget::SetPadding(const Insets& padding) {
    _padding = padding;
    Invalidate();
}

// Needs no `Invalidate`: both values are applied while painting and change no size.
void Widget::SetEmphasis(Color tint, Vec2 shift) {
    _tint = tint;
    _shift = shift;
}

Rect Widget::ClipRect() const {
    // A padding of 10 gives a frame of 4, one of 2 a frame of 2, and without padding the clip is
    // the widget's edge.
    const Insets frame{std::min(_padding.left, FrameWidth), std::min(_padding.top, FrameWidth),
                       std::min(_padding.right, FrameWidth), std::min(_padding.bottom, FrameWidth)};
    return frame.Shrink(LocalRect());
}

void Widget::Invalidate() {
    // Goes all the way up, since each ancestor's size may depend on this content. Children are not
    // marked; `Resize` marks them if their size changes.
    for (Widget* widget = this; widget; widget = widget->Parent()) {
        widget->_needsArranging = true;
        widget->_contentWidth.reset();
        widget->_contentSize.reset();
    }
}

void Widget::LayoutNow() {
    Widget* parent = Parent();
    if (!parent) {
        ArrangeAsRoot();
        return;
    }
    // The ancestors come first, because this widget's room depends on their sizes.
    parent->LayoutNow();
    // An active widget has been handled by its parent's `Arrange`. An inactive one is skipped
    // there, so it is laid out here on request.
    if (GetNode().IsActiveSelf()) {
        return;
    }
    if (IsPlacedByLayout()) {
        // The layout has no slot for an inactive widget, so it is measured against the parent's
        // whole inner width.
        const float width = WidthIn(parent->InnerRect().Width(), true);
        Resize(Vec2{width, PreferredHeight(width)} - _placement.margin.Total());
        Arrange();
    } else {
        Place(FreeSlot(*parent));
    }
}

void Widget::ArrangeAsRoot() {
    if (_isCanvas) {
        Resize(Service<UiSystem>().CanvasSize());
        GetNode().SetPosition({});
    } else {
        const float width = PreferredWidth();
        Resize({width, PreferredHeight(width)});
    }
    // `Arrange` clears the mark before it starts, so a mark found here was set by code that ran
    // during the pass.
    for (int pass = 0; pass < MostLayoutPasses && _needsArranging; ++pass) {
        Arrange();
    }
}

float Widget::PreferredWidth() {
    const float margin = _placement.margin.Total().x;
    // A fixed length is taken as it stands, without the limits.
    if (_placement.width.mode == Mode::Fixed) {
        return _placement.width.value + margin;
    }
    return Limit(ContentWidth() + _padding.Total().x, _minSize.x, _maxSize.x) + margin;
}

float Widget::PreferredHeight(float width) {
    const float margin = _placement.margin.Total().y;
    if (_placement.height.mode == Mode::Fixed) {
        return _placement.height.value + margin;
    }
    // `width` includes the margin. With 200, a total margin of 10 and a total padding of 20, the
    // content gets 170.
    const float innerWidth = std::max(width - _placement.margin.Total().x - _padding.Total().x, 0.0f);
    return Limit(ContentHeight(innerWidth) + _padding.Total().y, _minSize.y, _maxSize.y) + margin;
}

float Widget::ContentWidth() {
    if (!_contentWidth) {
        float width = 0;
        for (UiComponent* part : _parts) {
            width = std::max(width, part->NaturalWidth());
        }
        for (Widget* child : Children()) {
            // With a layout, the children are not measured here, only the parts are.
            if (!_layout && child->IsInFlow()) {
                width = std::max(width, child->PreferredWidth());
            }
        }
        _contentWidth = width;
    }
    return *_contentWidth;
}

float Widget::ContentHeight(float innerWidth) {
    // The cache holds the height for one width; another width measures again and replaces it.
    if (!_contentSize || _contentSize->x != innerWidth) {
        float height = 0;
        for (UiComponent* part : _parts) {
            height = std::max(height, part->NaturalHeight(innerWidth));
        }
        for (Widget* child : Children()) {
            if (!_layout && child->IsInFlow()) {
                height = std::max(height, child->PreferredHeight(child->WidthIn(innerWidth, true)));
            }
        }
        _contentSize = Vec2{innerWidth, height};
    }
    return _contentSize->y;
}

float Widget::WidthIn(float room, bool stretch) {
    if (const std::optional<float> width = LengthIn(_placement.width, room, stretch)) {
        const float margin = _placement.margin.Total().x;
        // The limits apply without the margin, so it is taken off and put back. Half of a room of
        // 300 is 150; less a margin of 20 that is 130, a least width of 140 raises it, and the
        // result is 160.
        return Limit(*width - margin, _minSize.x, _maxSize.x) + margin;
    }
    // Content in the flow wraps or shrinks rather than spill over its parent.
    const bool yields = _placement.width.mode != Mode::Fixed && !_placement.anchored;
    return yields ? std::min(PreferredWidth(), room) : PreferredWidth();
}

float Widget::HeightIn(float room, bool stretch, float width) {
    if (const std::optional<float> height = LengthIn(_placement.height, room, stretch)) {
        const float margin = _placement.margin.Total().y;
        return Limit(*height - margin, _minSize.y, _maxSize.y) + margin;
    }
    return PreferredHeight(width);
}

bool Widget::IsPlacedByLayout() const {
    return !_placement.anchored && Parent() && Parent()->_layout;
}

Rect Widget::FreeSlot(const Widget& parent) {
    // The offset must be read before `_placedAt` is overwritten, or a move by other code would be
    // lost.
    _placement.offset = AnchoredPosition();
    _placedAt = GetNode().LocalPosition();

    // An anchored widget is placed against the parent's full rectangle, so the parent's padding
    // does not hold it back.
    const Rect room = _placement.anchored ? parent.LocalRect() : parent.InnerRect();
    const float width = WidthIn(room.Width(), true);
    const Vec2 size{width, HeightIn(room.Height(), true, width)};

    // A side that fills its room has nowhere else to go, whatever the anchor and the pivot are.
    const auto start = [](Extent extent, float roomLength, float length, float anchor, float pivot) {
        const bool fills = extent.mode == Mode::Fill || extent.mode == Mode::Unset;
        // In a room of 200 with anchor 1, a filling side of 200 starts at 200 - 200 = 0, whereas a
        // pivot of 0.5 would push it to 100. If a limit cuts it to 120, it starts at 80 and still
        // touches the anchored edge.
        return roomLength * anchor - length * (fills ? anchor : pivot);
    };
    const Vec2 corner{start(_placement.width, room.Width(), size.x, _placement.anchor.x, _placement.pivot.x),
                      start(_placement.height, room.Height(), size.y, _placement.anchor.y, _placement.pivot.y)};
    return Rect::FromSize(room.min + corner + _placement.offset, size);
}

void Widget::Place(const Rect& slot) {
    MoveOnto(slot);
    Arrange();
}

void Widget::MoveOnto(const Rect& slot) {
    const Rect rect = _placement.margin.Shrink(slot);
    Resize(rect.Size());
    // A node's position is that of its pivot: a rectangle from 10 with a width of 100 and a pivot
    // of 0.5 puts it at 60.
    _placedAt = rect.min + _size * _placement.pivot;
    GetNode().SetLocalPosition(_placedAt);
}

void Widget::Resize(Vec2 size) {
    // A slot that only moves still changes size by a rounding error, which must not lay its content out again.
    constexpr float Noise = 0.01f;
    // Small differences are measured against the last accepted size, so they cannot add up
    // unnoticed.
    if (std::abs(size.x - _size.x) > Noise || std::abs(size.y - _size.y) > Noise) {
        _size = size;
        _needsArranging = true;
    }
}

void Widget::Arrange() {
    // The second test stops a nested call, as when code run by the layout asks for `LayoutNow`.
    if (!_needsArranging || _isArranging) {
        return;
    }
    // Cleared before the work, so that an `Invalidate` during it is kept for the next pass of
    // `ArrangeAsRoot`.
    _needsArranging = false;
    _isArranging = true;

    if (_layout && _layout->IsEnabled()) {
        Guarded("layout", [this] { _layout->Arrange(InnerRect()); });
    }
    // Asks for the children anew at each step, because arranging one may change the list; the call
    // also refreshes `_children` for the line below.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        Widget& child = *_children[i];
        if (!child.GetNode().IsActiveSelf()) {
            continue;
        }
        if (child.IsPlacedByLayout()) {
            // Its rectangle is the layout's business, so only its contents are arranged.
            child.Arrange();
        } else {
            child.Place(child.FreeSlot(*this));
        }
    }
    _isArranging = false;
}

void Widget::Draw(DrawList& list) {
    // A widget begins a cache line, as every component does, so the offsets say which line a field lies on.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Widget, _alpha) < CacheLine && offsetof(Widget, _clips) < CacheLine &&
                      offsetof(Widget, _childrenAreStale) < CacheLine,
                  "what decides whether and how a widget is drawn lies on the line of its node");
    static_assert(offsetof(Widget, _placement) + offsetof(Placement, pivot) + sizeof(Vec2) <= 3 * CacheLine &&
                      offsetof(Widget, _tint) + sizeof(_tint) <= 3 * CacheLine,
                  "what drawing reads lies on the first three lines");
#pragma clang diagnostic pop
    // Leaves out the children too, as they are painted from here.
    if (!GetNode().IsActiveSelf() || _alpha == 0) {
        return;
    }
    const Color tint = _tint.WithAlpha(_tint.a * _alpha);
    // The plain case needs no change of view or tint.
    if (tint == Colors::White && _shift == Vec2{}) {
        DrawContents(list);
        return;
    }
    const Affine view = list.View();
    // Shifts the children along with the widget, since they are painted under the same view.
    list.SetView(view * Affine{.origin = _shift});
    list.PushTint(tint);
    DrawContents(list);
    list.PopTint();
    // Puts the old view back, so that the siblings painted next are not shifted.
    list.SetView(view);
}

void Widget::DrawContents(DrawList& list) {
    const Affine& transform = GetNode().WorldTransform();
    const Rect rect = LocalRect();
    for (UiComponent* part : _parts) {
        if (part->IsRunning()) {
            part->Draw(list, transform, rect);
        }
    }
    if (_clips) {
        // The clip spans only the children: the widget's own parts are painted before it begins
        // and after it ends.
        list.PushClip(transform.Bounds(ClipRect()));
    }
    for (Widget* child : Children()) {
        child->Draw(list);
    }
    if (_clips) {
        list.PopClip();
    }
    for (UiComponent* part : _parts) {
        if (part->IsRunning()) {
            part->DrawAbove(list, transform, rect);
        }
    }
}

} // namespace solvarin
