/*
 * Keeps one scroll offset and moves it by drag, wheel, glide or direct call. Pointer handlers
 * either move the offset or set `_goal`; `OnFrame` derives the drag speed and, after release, lets
 * `Coast` finish the movement. `MoveTo` invalidates the layout, and `Arrange` then measures the
 * content and places it at the new offset. Derived classes replace `MeasureContent` and
 * `PlaceContent` and position their parts with `Band`.
 */
#include "engine/widgets/layout/ScrollView.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {
namespace {

constexpr float WheelStep = 90;

/// Beyond either end the content follows this share of the pointer's move.
constexpr float OverscrollGive = 0.35f;

// Rates of exponential decay, per second.
constexpr float Friction = 3;
constexpr float GlideRate = 16;
constexpr float VelocitySmoothing = 20;

// Below this speed, or this distance from the goal, movement ends; exponential decay alone would
// never quite get there.
constexpr float RestingSpeed = 12;
constexpr float RestingDistance = 0.5f;

/// A released page goes where this many seconds of its speed would carry it.
constexpr float FlickSeconds = 0.2f;

constexpr float ThumbWidth = 5;
constexpr float ThumbInset = 2;
constexpr float ThumbEndInset = 8;
constexpr float ShortestThumb = 28;

// The share of the remaining way covered in this time. It does not depend on the frame rate: two
// steps of 1/60 s leave as much as one of 1/30 s. At rate 16, 1/60 s covers about 23 percent.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::OnAttach() {
    Layout::OnAttach();
    GetWidget().SetClips(true);
}

void ScrollView::Configure(const Element& element) {
    _horizontal = element.Choice("direction", {{"vertical", false}, {"horizontal", true}}, false);
    _thumb = SpriteAttribute(element, "thumb");
    _thumbColor = element.Colour("thumbColor");
}

// Jumps to where a glide was heading, or back inside the range if overscrolled, so the view is not
// left halfway.
void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = 0;
    MoveTo(Clamped(std::exchange(_goal, std::nullopt).value_or(_offset)));
}

void ScrollView::SetOffset(float offset) {
    GetWidget().LayoutNow();
    _goal.reset();
    _velocity = 0;
    MoveTo(Clamped(offset));
}

void ScrollView::SetValue(float value) {
    // Needed although `SetOffset` lays out too: `MaxOffset()` is evaluated before that call
    // begins.
    GetWidget().LayoutNow();
    SetOffset(Clamp01(value) * MaxOffset());
}

// `before` is how far the widget sticks out at the start of the view and `beyond` at the end;
// negative means there is room. Layout follows `Revealing`, since a listener may have moved
// things.
void ScrollView::Reveal(const Widget& widget) {
    Revealing.Invoke(widget);
    GetWidget().LayoutNow();
    const Rect room = GetWidget().InnerRect();
    const Rect target = GetNode().WorldTransform().Inverse().Bounds(widget.CanvasRect());
    const float before = _horizontal ? room.min.x - target.min.x : target.max.y - room.max.y;
    const float beyond = _horizontal ? target.max.x - room.max.x : room.min.y - target.min.y;
    if (before > 0) {
        SetOffset(_offset - before);
    } else if (beyond > 0) {
        // A widget longer than the view stops with its start at the view's start. If it sticks out
        // 150 at the end and has 20 of room before it, the view moves 20.
        SetOffset(_offset + std::min(beyond, -before));
    }
    GetWidget().LayoutNow();
}

// Does not clamp, because overscrolling has to pass through here. The offset is stored before
// `Scrolled` fires, so listeners read the new one.
void ScrollView::MoveTo(float offset) {
    if (std::exchange(_offset, offset) != offset) {
        GetWidget().Invalidate();
        Scrolled.Invoke();
    }
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 move = event.position - event.pressPosition;
    // A move of equal size on both axes counts as vertical.
    const bool isAlongAxis = (std::abs(move.x) > std::abs(move.y)) == _horizontal;
    if (_isDragged || !isAlongAxis || MaxOffset() == 0 || event.button != MouseButton::Left) {
        return false;
    }
    _isDragged = true;
    _goal.reset();
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float advance = Advance(event.delta) * (_offset == Clamped(_offset) ? 1 : OverscrollGive);
    _draggedThisFrame += advance;
    MoveTo(_coasts ? _offset + advance : Clamped(_offset + advance));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragged = false;
    if (_paged && _coasts) {
        // The flick adds at most half a page. In a view of 300, a release at offset 30 with speed
        // 1000 aims at 30 + 150 = 180, which rounds to page 1; speed 500 aims at 130 and returns
        // to page 0.
        GlideToPage(_offset + std::clamp(_velocity * FlickSeconds, -_viewLength / 2, _viewLength / 2));
    }
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    if (MaxOffset() == 0 || !_coasts) {
        return false;
    }
    const float notches = event.delta.x - event.delta.y;
    // Counting from the goal lets quick notches add up: a second one aims at 180 even if the view
    // has only reached 40.
    const float from = _goal.value_or(_offset);
    if (_paged) {
        GlideToPage(from + std::clamp(notches, -1.0f, 1.0f) * _viewLength);
    } else {
        _goal = Clamped(from + notches * WheelStep);
    }
    return true;
}

void ScrollView::GlideToPage(float offset) {
    _goal = _viewLength > 0 ? Clamped(std::round(offset / _viewLength) * _viewLength) : 0;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_isDragged && seconds > 0) {
        // Frames without movement pull the speed towards zero, so holding still before release
        // prevents a glide. A frame of zero length is left out to avoid dividing by zero.
        _velocity = Lerp(_velocity, dragged / seconds, Approach(VelocitySmoothing, seconds));
    } else if (!_isDragged && _coasts) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    // Outside the range with no goal, the nearest end becomes the goal, which makes the view
    // spring back.
    if (!_goal && _offset != Clamped(_offset)) {
        _goal = Clamped(_offset);
    }
    if (_goal) {
        _velocity = 0;
        // Clamped again, since the content may have shrunk after the goal was set.
        const float goal = Clamped(*_goal);
        const bool arrives = std::abs(goal - _offset) < RestingDistance;
        if (arrives) {
            _goal.reset();
        }
        MoveTo(arrives ? goal : Lerp(_offset, goal, Approach(GlideRate, seconds)));
    } else if (std::abs(_velocity) < RestingSpeed || Service<Input>().WentDown(MouseButton::Left)) {
        _velocity = 0;
    } else {
        _velocity *= 1 - Approach(Friction, seconds);
        // This may run past the end; the next frame then sets a goal and drops the speed.
        MoveTo(_offset + _velocity * seconds);
    }
}

float ScrollView::NaturalWidth() {
    const std::vector<Widget*>& flow = Flow();
    return flow.empty() ? 0 : flow.front()->PreferredWidth();
}

float ScrollView::NaturalHeight(float width) {
    const std::vector<Widget*>& flow = Flow();
    if (flow.empty()) {
        return 0;
    }
    return flow.front()->PreferredHeight(_horizontal ? flow.front()->PreferredWidth() : width);
}

void ScrollView::Arrange(const Rect& room) {
    const float previousMax = MaxOffset();
    _viewLength = _horizontal ? room.Width() : room.Height();
    _contentLength = MeasureContent(room.Size());
    // Clamps only when the range has shrunk. Doing it on every layout would cut off the overscroll
    // that `MoveTo` has just asked to be shown. `_offset` is set directly, so `Scrolled` does not
    // fire from within a layout.
    if (MaxOffset() < previousMax && !_isDragged) {
        _offset = Clamped(_offset);
    }
    PlaceContent(room);
}

float ScrollView::MeasureContent(Vec2 viewSize) {
    const std::vector<Widget*>& flow = Flow();
    if (flow.empty()) {
        return 0;
    }
    Widget& content = *flow.front();
    auto* pages = content.GetNode().GetComponent<Pages>();
    // Set only here, so a class that overrides this method is never paged.
    _paged = pages != nullptr;
    if (pages) {
        return viewSize.x * static_cast<float>(pages->Count());
    }
    return _horizontal ? content.PreferredWidth() : content.PreferredHeight(viewSize.x);
}

void ScrollView::PlaceContent(const Rect& room) {
    if (const std::vector<Widget*>& flow = Flow(); !flow.empty()) {
        flow.front()->Place(Band(room, 0, std::max(_contentLength, _viewLength)));
    }
}

// y grows upwards, so vertical content is measured down from `room.max.y`. With y from 0 to 100
// and an offset of 20, a start of 60 and length of 50 cover y from 10 to 60.
Rect ScrollView::Band(const Rect& room, float start, float length) const {
    const float inset = start - _offset;
    if (_horizontal) {
        return Rect::FromSize({room.min.x + inset, room.min.y}, {length, room.Height()});
    }
    return Rect::FromSize({room.min.x, room.max.y - inset - length}, {room.Width(), length});
}

void ScrollView::DrawAbove(DrawList& list, const Affine& transform, const Rect& rect) {
    if (!_thumb || _paged || MaxOffset() < 1) {
        return;
    }
    const float track = (_horizontal ? rect.Width() : rect.Height()) - 2 * ThumbEndInset;
    // A track of 200 with a view of 100 on content of 400 gives a thumb of 50. Its travel is the
    // track less its own length, so it ends flush even when held at the shortest length.
    const float length = std::max(track * _viewLength / _contentLength, ShortestThumb);
    const float start = ThumbEndInset + (track - length) * Value();
    const Rect thumb = _horizontal ? Rect::FromSize({rect.min.x + start, rect.min.y + ThumbInset}, {length, ThumbWidth})
                                   : Rect::FromSize({rect.max.x - ThumbInset - ThumbWidth, rect.max.y - start - length},
                                                    {ThumbWidth, length});
    list.DrawSliced(*_thumb, transform, thumb, {_thumbColor}, ThumbWidth / _thumb->Size().x);
}

} // namespace solvarin
