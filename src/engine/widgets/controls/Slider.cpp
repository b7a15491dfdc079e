/*
 * Maps a press or drag along a line to a number in a range, and maps that number back to draw the
 * bar and knob. Both ways use the same line of travel, so the knob's centre stands for the value.
 * Every new value is snapped and clamped in one place, and listeners are told only when the stored
 * number differs.
 */
#include "engine/widgets/controls/Slider.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {
namespace {

constexpr float KnobSize = 36;
constexpr float TrackHeight = 20;
constexpr float TrackRim = 3;

} // namespace

void Slider::Configure(const Element& element) {
    Control::Configure(element);
    _track = SpriteAttribute(element, "track");
    _bar = SpriteAttribute(element, "bar");
    _knob = SpriteAttribute(element, "knob");
    _color = element.Colour("color");
    _step = element.Float("step");
    // The step must be known by now, as this call and the next both snap to it.
    SetRange(element.Float("min"), element.Float("max", 1));
    SetValueSilently(element.Float("value"));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        ValueChanged.Invoke(_value);
    }
}

void Slider::SetValueSilently(float value) {
    if (_step > 0) {
        // Steps are counted from the minimum, before clamping: in 0 to 10 with step 4, a value of
        // 10 rounds to 12 and is cut back to 10, so the maximum stays reachable.
        value = _min + std::round((value - _min) / _step) * _step;
    }
    // `std::clamp` would let NaN through.
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
}

Rect Slider::Travel() const {
    const Rect room = GetWidget().InnerRect();
    return Rect::FromCenter(room.Center(), {std::max(room.Width() - KnobSize, 0.0f), 0});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) {
        const Rect travel = Travel();
        SetValue(Lerp(_min, _max, InverseLerp(travel.min.x, travel.max.x, GetWidget().ToLocal(event.position).x)));
    }
}

void Slider::Draw(DrawList& list, const Affine& transform, const Rect& /*rect*/) {
    if (!_track || !_bar || !_knob) {
        return;
    }
    const Rect travel = Travel();
    const Vec2 knob = Lerp(travel.min, travel.max, InverseLerp(_min, _max, _value));
    const Rect track = travel.Expanded(TrackHeight / 2);
    Rect bar = track.Expanded(-TrackRim);
    // The bar starts 7 left of the travel, so a little shows even at the minimum.
    bar.max.x = knob.x;
    list.DrawSliced(*_track, transform, track);
    list.DrawSliced(*_bar, transform, bar, {_color});
    list.DrawSprite(*_knob, transform, Rect::FromCenter(knob, {KnobSize, KnobSize}));
}

} // namespace solvarin
